// The message box: its background and the nine message pictures.
'use strict';
const S = require('./svg');
const { C } = S;

const H = 194;

// Rectangles of the message box background (pixels of the 888 x 260 picture).
const BOX = {
    panel: { x: 0, y: 0, w: 280, h: 204 },     // shaded panel behind the pictures
    picture: { x: 43, y: 8, w: 194, h: 194 },   // pictures sit centred on x = 140, top 8
    title: { x: 288, y: 8, w: 590, h: 42 },    // title band
    text: { x: 288, y: 56, w: 590, h: 196 },   // text area
    buttons: { x: 6, y: 206, w: 268, h: 46 },  // light box behind the buttons
};

function frame(w, body, idp, horizon = 120) {
    const st = S.stadium(w, H, horizon, idp);
    return S.doc(w, H, st.body + body, st.defs);
}

// Head bowed, shoulders dropped, arms hanging: a player looking down.
function lookingDown() {
    return S.standing({
        view: 'down', head: [0.02, -0.855], neck: [0.01, -0.78],
        shL: [-0.07, -0.75], shR: [0.08, -0.75],
        elL: [-0.11, -0.59], elR: [0.125, -0.59], haL: [-0.105, -0.44], haR: [0.12, -0.44],
    });
}

// 1 and 3: a player looking down while the referee's card goes up.
function cardDown(color) {
    const w = 110;
    const fig = S.figure(lookingDown(), { skin: C.skin[0], hair: C.hair[0] });
    const body = S.shadowUnder(44, 182, 26) + S.place(fig, 44, 186, 150) +
        S.refCard(84, 56, color, 8, w + 10, 118, 1.0);
    return frame(w, body, color === C.red ? 'a' : 'c');
}

// 2: a player protesting against a red card: arms thrown out, mouth open.
function protest() {
    const w = 148;
    const pose = S.standing({
        head: [0, -0.9],
        elL: [-0.2, -0.72], haL: [-0.25, -0.86], elR: [0.2, -0.72], haR: [0.26, -0.86],
        knL: [-0.07, -0.24], ftL: [-0.09, -0.03],
    });
    const fig = S.figure(pose, { skin: C.skin[1], hair: C.hair[1], mouth: 'open', brows: 'angry', badge: true });
    const marks = S.text('!?', 22, 50, 26, C.gold, { bold: true, stroke: C.navyDark, strokeWidth: 3 });
    const body = S.shadowUnder(56, 182, 30) + S.place(fig, 56, 186, 150) + marks +
        S.refCard(120, 52, C.red, 10, w + 12, 120, 1.05);
    return frame(w, body, 'b');
}

// 4: two players walking away, seen from behind, heads low.
function fromBehind() {
    const w = 104;
    const back = (dx) => S.standing({
        view: 'back', head: [0, -0.88], neck: [0, -0.79],
        shL: [-0.08, -0.755], shR: [0.08, -0.755],
        elL: [-0.12, -0.6], elR: [0.12, -0.6], haL: [-0.115, -0.45], haR: [0.115, -0.45],
        knL: [-0.055, -0.25], knR: [0.06 + dx, -0.23], ftL: [-0.06, -0.03], ftR: [0.07 + dx, -0.05],
        toeL: [-0.06, -0.01], toeR: [0.07 + dx, -0.03],
    });
    const a = S.figure(back(0.0), { number: '7', skin: C.skin[0], hair: C.hair[0], longSleeves: false });
    const b = S.figure(back(0.01), { number: '10', skin: C.skin[2], hair: C.hair[1] });
    // goal frame far away on the horizon
    const goal = `<rect x="30" y="100" width="44" height="20" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.7"/>` +
        `<path d="M31,101 h42 M31,106 h42 M31,111 h42 M31,116 h42 M36,101 v19 M44,101 v19 M52,101 v19 M60,101 v19 M68,101 v19" stroke="#ffffff" stroke-width="0.6" opacity="0.35"/>`;
    const body = goal + S.shadowUnder(30, 184, 20) + S.shadowUnder(74, 184, 20) +
        S.place(b, 74, 188, 140) + S.place(a, 30, 188, 146);
    return frame(w, body, 'd');
}

// 5: a sliding tackle: the defender slides in from the right and wins the
// ball at the attacker's feet; the attacker is tipped over.
function tackle() {
    const w = 131;
    const attacker = S.figure({
        view: 'right', head: [0.2, -0.8], neck: [0.15, -0.72],
        shL: [0.12, -0.7], shR: [0.15, -0.69], hip: [0, -0.44], hiL: [-0.01, -0.44], hiR: [0.01, -0.43],
        elL: [0.02, -0.86], haL: [-0.06, -0.97], elR: [0.27, -0.62], haR: [0.37, -0.69],
        knL: [0.09, -0.23], ftL: [0.1, -0.02], toeL: [0.16, -0.02],
        knR: [-0.15, -0.3], ftR: [-0.25, -0.44], toeR: [-0.25, -0.5],
    }, { skin: C.skin[0], hair: C.hair[2] });
    const defender = S.figure({
        view: 'left', head: [0.16, -0.5], neck: [0.13, -0.42],
        shL: [0.11, -0.4], shR: [0.13, -0.39], hip: [0, -0.1], hiL: [0.0, -0.11], hiR: [0.01, -0.1],
        elL: [0.02, -0.5], haL: [-0.07, -0.56], elR: [0.2, -0.24], haR: [0.24, -0.07],
        knL: [-0.12, -0.22], ftL: [0.02, -0.06], toeL: [-0.03, -0.05],
        knR: [-0.2, -0.07], ftR: [-0.38, -0.05], toeR: [-0.4, -0.11],
    }, { kit: C.away, skin: C.skin[2], hair: C.hair[1] });
    const dust = [[104, 184, 7], [116, 182, 5], [94, 186, 5], [124, 185, 4]]
        .map(([x, y, r]) => `<circle cx="${x}" cy="${y}" r="${r}" fill="#d9e8c8" opacity="0.45"/>`).join('');
    const body = S.shadowUnder(62, 184, 52) + dust +
        S.place(attacker, 46, 184, 126) +
        S.place(defender, 94, 187, 118) +
        S.ball(54, 168, 9) +
        `<path d="M38,160 l-8,-3 M36,168 h-9 M38,176 l-8,3" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity="0.6"/>`;
    return frame(w, body, 'e', 112);
}

// 6: a ball covered with the national flags.
function flagBall() {
    const w = 193, cx = 96.5, cy = 100, r = 78;
    const codes = ['de', 'es', 'it', 'fr', 'gb-eng', 'nl', 'at', 'ch', 'pt', 'us', 'br', 'ar'];
    // flags as patches on the ball, a ring of hexagons around a centre patch
    const hexPts = (x, y, s) => Array.from({ length: 6 }, (_, i) => {
        const a = Math.PI / 180 * (60 * i - 30);
        return `${(x + s * Math.cos(a)).toFixed(2)},${(y + s * Math.sin(a)).toFixed(2)}`;
    }).join(' ');
    const cells = [[cx, cy]];
    for (let ring = 1; ring <= 3; ring++) {
        for (let i = 0; i < 6 * ring; i++) {
            const a = (2 * Math.PI * i) / (6 * ring) + ring * 0.4;
            cells.push([cx + Math.cos(a) * ring * 33, cy + Math.sin(a) * ring * 33]);
        }
    }
    let defs = `<clipPath id="ballclip"><circle cx="${cx}" cy="${cy}" r="${r}"/></clipPath>` +
        `<radialGradient id="ballshade" cx="0.38" cy="0.32" r="0.75"><stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/><stop offset="0.55" stop-color="#ffffff" stop-opacity="0"/><stop offset="1" stop-color="#000000" stop-opacity="0.55"/></radialGradient>`;
    let patches = '';
    cells.forEach(([x, y], i) => {
        const s = 20;
        defs += `<clipPath id="hx${i}"><polygon points="${hexPts(x, y, s)}"/></clipPath>`;
        patches += `<g clip-path="url(#hx${i})">${S.flag(codes[(i * 5) % codes.length], x - s * 1.2, y - s, s * 2.4, s * 2)}</g>`;
        patches += `<polygon points="${hexPts(x, y, s)}" fill="none" stroke="#1b1b1b" stroke-width="2.2" stroke-linejoin="round"/>`;
    });
    const st = S.stadium(w, H, 128, 'f');
    const body = st.body + S.shadowUnder(cx + 6, 184, 64) +
        `<circle cx="${cx}" cy="${cy}" r="${r + 2}" fill="#1b1b1b"/>` +
        `<g clip-path="url(#ballclip)"><rect x="${cx - r}" y="${cy - r}" width="${2 * r}" height="${2 * r}" fill="#ffffff"/>${patches}</g>` +
        `<circle cx="${cx}" cy="${cy}" r="${r}" fill="url(#ballshade)"/>` +
        `<ellipse cx="${cx - 28}" cy="${cy - 40}" rx="18" ry="9" fill="#ffffff" opacity="0.35" transform="rotate(-30 ${cx - 28} ${cy - 40})"/>`;
    return S.doc(w, H, body, st.defs + defs);
}

// 7: a man in a suit looking into his empty wallet.
function emptyWallet() {
    const w = 181;
    const suit = { shirt: '#2b3340', sleeve: '#2b3340', trim: '#f4f6f8', shorts: '#2b3340', socks: '#2b3340', boots: '#15181d' };
    const pose = S.standing({
        view: 'down', head: [0.03, -0.86], neck: [0.015, -0.785],
        shL: [-0.085, -0.76], shR: [0.09, -0.76],
        elL: [-0.1, -0.6], elR: [0.12, -0.6], haL: [0.0, -0.57], haR: [0.08, -0.56],
        knL: [-0.045, -0.24], knR: [0.045, -0.24], ftL: [-0.05, -0.03], ftR: [0.05, -0.03],
    });
    let fig = S.figure(pose, { kit: suit, skin: C.skin[3], hair: '#4a3b30', longSleeves: true, armsFront: true, trousers: true });
    // shirt, tie and lapels over the jacket
    const tie = `<path d="M-0.03,-0.775 L0.03,-0.775 L0.06,-0.62 L-0.05,-0.62 Z" fill="#f4f6f8"/>` +
        `<path d="M0,-0.77 L0.02,-0.74 L0.012,-0.64 L0,-0.62 L-0.012,-0.64 L-0.02,-0.74 Z" fill="${C.red}"/>` +
        `<path d="M-0.035,-0.775 L0.0,-0.66 L-0.06,-0.6 M0.035,-0.775 L0.0,-0.66 L0.065,-0.6" stroke="#1d232d" stroke-width="0.012" fill="none"/>`;
    fig = fig.replace(/<circle cx="0.03"/, `${tie}<circle cx="0.03"`);
    const man = S.place(fig, 62, 188, 170);
    // the open, empty wallet in his hands: two leather halves, nothing inside
    const wallet = `<g transform="translate(67,95) rotate(-4)">` +
        `<path d="M-17,-9 L0,-6 L0,6 L-17,3 Z" fill="#8a5428" stroke="#4d2e15" stroke-width="1.2" stroke-linejoin="round"/>` +
        `<path d="M17,-9 L0,-6 L0,6 L17,3 Z" fill="#9c6231" stroke="#4d2e15" stroke-width="1.2" stroke-linejoin="round"/>` +
        `<path d="M-14,-6 L-1,-3.6 L-1,1.5 L-14,-0.5 Z M14,-6 L1,-3.6 L1,1.5 L14,-0.5 Z" fill="#2a170a"/>` +
        `<path d="M-14,-1 L-1,1.2 M14,-1 L1,1.2" stroke="#6b3f1c" stroke-width="1"/></g>`;
    // a few specks of dust drifting out of it
    const dust = [[84, 80, 2.2], [92, 70, 1.6], [100, 62, 2.4], [90, 56, 1.4], [108, 50, 1.8]]
        .map(([x, y, r]) => `<circle cx="${x}" cy="${y}" r="${r}" fill="#c9c9c9" opacity="0.8"/>`).join('');
    const fly = `<g transform="translate(140,34)"><ellipse cx="0" cy="0" rx="4" ry="2.6" fill="#9aa3ad"/>` +
        `<ellipse cx="-3" cy="-4" rx="4.5" ry="3" fill="#dfe6ee" opacity="0.85" transform="rotate(-25 -3 -4)"/>` +
        `<ellipse cx="3" cy="-4" rx="4.5" ry="3" fill="#dfe6ee" opacity="0.85" transform="rotate(25 3 -4)"/></g>` +
        `<path d="M96,74 q14,-18 30,-28 q8,-5 10,-10" stroke="#c9c9c9" stroke-width="1.2" fill="none" stroke-dasharray="2 3"/>`;
    // an office wall instead of the stands: calm navy with a window light
    const bg = `<rect width="${w}" height="${H}" fill="${C.navy}"/>` +
        `<rect x="112" y="14" width="56" height="70" rx="3" fill="${C.navyLight}"/>` +
        `<path d="M140,14 v70 M112,49 h56" stroke="${C.navy}" stroke-width="3"/>` +
        `<rect x="0" y="150" width="${w}" height="${H - 150}" fill="#2f4a72"/>` +
        `<rect x="0" y="150" width="${w}" height="2" fill="#4a6a9a"/>`;
    return S.doc(w, H, bg + S.shadowUnder(64, 186, 30) + man + wallet + dust + fly, '');
}

// 8: three players, each with a ball.
function threeWithBalls() {
    const w = 167;
    const juggler = S.figure(S.standing({
        view: 'front', elL: [-0.16, -0.62], haL: [-0.2, -0.5], elR: [0.16, -0.62], haR: [0.2, -0.5],
        knR: [0.11, -0.36], ftR: [0.09, -0.18], toeR: [0.14, -0.2],
    }), { skin: C.skin[1], hair: C.hair[1], mouth: 'smile' });
    const holder = S.figure(S.standing({
        elL: [-0.16, -0.9], haL: [-0.1, -1.02], elR: [0.16, -0.9], haR: [0.1, -1.02],
    }), { skin: C.skin[0], hair: C.hair[3], mouth: 'smile', badge: true });
    const dribbler = S.figure(S.standing({
        view: 'left', head: [-0.02, -0.9], elL: [-0.1, -0.62], haL: [-0.04, -0.5], elR: [0.06, -0.6], haR: [0.16, -0.55],
        knL: [-0.1, -0.27], ftL: [-0.14, -0.06], knR: [0.07, -0.25], ftR: [0.11, -0.04],
    }), { skin: C.skin[2], hair: C.hair[0] });
    const body = S.shadowUnder(30, 184, 18) + S.shadowUnder(84, 184, 20) + S.shadowUnder(138, 184, 20) +
        S.place(juggler, 30, 186, 118) + S.ball(43, 140, 9) +
        S.place(dribbler, 142, 186, 120) + S.ball(124, 178, 9) +
        S.place(holder, 84, 186, 128) + S.ball(84, 46, 11);
    return frame(w, body, 'h');
}

// 9: one player, hands on hips, foot on the ball.
function onePlayer() {
    const w = 100;
    const fig = S.figure(S.standing({
        elL: [-0.17, -0.58], haL: [-0.07, -0.5], elR: [0.17, -0.58], haR: [0.07, -0.5],
        knR: [0.09, -0.25], ftR: [0.13, -0.1], toeR: [0.16, -0.11],
    }), { skin: C.skin[3], hair: C.hair[2], mouth: 'smile', badge: true });
    const body = S.shadowUnder(50, 184, 26) + S.ball(70, 176, 11) + S.place(fig, 46, 186, 160);
    return frame(w, body, 'i');
}

// The message box background.
function background() {
    const W = 888, Hh = 260, b = BOX;
    const defs = `<linearGradient id="pan" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="${C.navyLight}"/><stop offset="1" stop-color="${C.navyDark}"/></linearGradient>` +
        `<linearGradient id="band" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="${C.panel}"/></linearGradient>` +
        `<linearGradient id="frameg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${C.navy}"/><stop offset="1" stop-color="${C.navyDark}"/></linearGradient>` +
        `<filter id="sh" x="-5%" y="-5%" width="110%" height="120%"><feGaussianBlur in="SourceAlpha" stdDeviation="1.5"/><feOffset dx="0" dy="1.5" result="o"/><feComponentTransfer><feFuncA type="linear" slope="0.35"/></feComponentTransfer><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>`;
    let s = `<rect width="${W}" height="${Hh}" fill="url(#frameg)"/>`;
    // green accent along the top and the bottom
    s += `<rect x="0" y="0" width="${W}" height="3" fill="${C.green}"/><rect x="0" y="${Hh - 3}" width="${W}" height="3" fill="${C.green}"/>`;
    // left panel: shaded, with faint pitch lines
    s += `<rect x="${b.panel.x}" y="${b.panel.y + 3}" width="${b.panel.w}" height="${b.panel.h - 3}" fill="url(#pan)"/>`;
    s += `<circle cx="${b.panel.w / 2}" cy="${b.panel.h / 2 + 10}" r="60" fill="none" stroke="#ffffff" stroke-opacity="0.07" stroke-width="3"/>`;
    s += `<path d="M${b.panel.w / 2},3 V${b.panel.h}" stroke="#ffffff" stroke-opacity="0.07" stroke-width="3"/>`;
    // title band
    s += `<rect x="${b.title.x}" y="${b.title.y}" width="${b.title.w}" height="${b.title.h}" rx="6" fill="url(#band)" filter="url(#sh)"/>`;
    s += `<rect x="${b.title.x}" y="${b.title.y}" width="8" height="${b.title.h}" rx="3" fill="${C.green}"/>`;
    s += `<rect x="${b.title.x + 4}" y="${b.title.y}" width="6" height="${b.title.h}" fill="${C.green}"/>`;
    // text area
    s += `<rect x="${b.text.x}" y="${b.text.y}" width="${b.text.w}" height="${b.text.h}" rx="6" fill="${C.paper}" filter="url(#sh)"/>`;
    // button box
    s += `<rect x="${b.buttons.x}" y="${b.buttons.y}" width="${b.buttons.w}" height="${b.buttons.h}" rx="6" fill="${C.paper}" filter="url(#sh)"/>`;
    s += `<rect x="${b.buttons.x}" y="${b.buttons.y + b.buttons.h - 4}" width="${b.buttons.w}" height="4" rx="2" fill="${C.gold}"/>`;
    return S.doc(W, Hh, s, defs);
}

module.exports = {
    BOX,
    pictures: {
        'form17.png': background,
        'form17_1.png': () => cardDown(C.red),
        'form17_2.png': protest,
        'form17_3.png': () => cardDown(C.yellow),
        'form17_4.png': fromBehind,
        'form17_5.png': tackle,
        'form17_6.png': flagBall,
        'form17_7.png': emptyWallet,
        'form17_8.png': threeWithBalls,
        'form17_9.png': onePlayer,
    },
};
