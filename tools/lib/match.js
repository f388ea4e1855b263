// The match screen: its background with calm panels for the header, the
// score, the minute bar, the chance lines and the buttons; the cheerleader
// whose mood follows the score; the between-periods screen.
'use strict';
const S = require('./svg');
const F = require('./faces');
const { C } = S;
const SCR = require('./screens');

const W = 1024, H = 768;

// Areas of the match screen's background (pixels), for the screen's fields.
const AREA = {
    header: { x: 0, y: 0, w: W, h: 56 },            // navy band: title x 70..700, round box below
    round: { x: 880, y: 10, w: 128, h: 36 },        // box for the round / matchday
    board: { x: 96, y: 68, w: 832, h: 170 },        // scoreboard
    ownName: { x: 112, y: 92, w: 328, h: 40 },
    ownScore: { x: 448, y: 84, w: 56, h: 56 },
    oppScore: { x: 520, y: 84, w: 56, h: 56 },
    oppName: { x: 584, y: 92, w: 328, h: 40 },
    strengths: { y: 146, h: 26 },                   // own right-aligned to x 440, opponent from x 584
    venue: { x: 312, y: 190, w: 400, h: 34 },
    status: { x: 96, y: 250, w: 424, h: 40 },       // "Tu posición es" + line-up status
    minutes: { x: 96, y: 302, w: 832, h: 72 },      // panel of the minute bar
    bar: { x: 144, y: 316, w: 737, h: 20 },         // 90 minutes, 8.2 px a minute
    chance: { x: 96, y: 388, w: 504, h: 84 },       // two lines: y 398..426 and 436..464
    buttons: { x: 96, y: 618, w: 504, h: 74 },
    cheer: { x: 616, y: 420, w: 312, h: 240 },      // the cheerleader stands here, feet near y 625
};

function defs() {
    return SCR.gradDefs() +
        `<linearGradient id="msky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b9d3ea"/><stop offset="1" stop-color="#eef4f9"/></linearGradient>` +
        `<linearGradient id="board" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${C.navy}"/><stop offset="1" stop-color="${C.navyDark}"/></linearGradient>` +
        `<linearGradient id="bar" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d5dde7"/><stop offset="1" stop-color="#e9eef4"/></linearGradient>` +
        `<radialGradient id="spot" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff" stop-opacity="0.22"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>` +
        `<clipPath id="mpitch"><rect x="0" y="430" width="${W}" height="${H - 430}"/></clipPath>`;
}

// Sky, floodlights, stands and the pitch in perspective, as on the splash.
function stadiumScene(horizon) {
    let s = `<rect width="${W}" height="${H}" fill="url(#msky)"/>`;
    for (const x of [48, 976]) {
        s += `<rect x="${x - 3}" y="70" width="6" height="${horizon - 150}" fill="${C.navy}"/>`;
        s += `<rect x="${x - 30}" y="60" width="60" height="30" rx="3" fill="${C.navy}"/>`;
        for (let r = 0; r < 2; r++) for (let c = 0; c < 4; c++) s += `<circle cx="${x - 21 + c * 14}" cy="${68 + r * 13}" r="4.8" fill="#fff8d8"/>`;
    }
    const top = horizon - 80;
    s += `<rect x="0" y="${top - 8}" width="${W}" height="10" fill="${C.navyLight}"/>`;
    s += `<rect x="0" y="${top}" width="${W}" height="80" fill="${C.navy}"/>`;
    let k = 11;
    for (let y = top + 8; y < horizon - 4; y += 8) {
        for (let x = 4 + ((y / 8) % 2) * 4; x < W; x += 8) {
            k = (k * 1103515245 + 12345) % 2147483648;
            const c = ['#3a5a8a', '#2c4a78', '#4a6a9a', '#f4f6f8', '#2c4a78', '#d7263d', '#3a5a8a', '#f2b632', '#4a6a9a', '#2c4a78'][(k >> 16) % 10];
            s += `<circle cx="${x}" cy="${y}" r="2.4" fill="${c}" opacity="0.85"/>`;
        }
    }
    s += `<rect x="0" y="${horizon}" width="${W}" height="${H - horizon}" fill="url(#pitchv)"/>`;
    s += `<g clip-path="url(#mpitch)">`;
    for (let i = -8; i < 8; i += 2) {
        s += `<path d="M${512 + i * 90},${horizon} L${512 + (i + 1) * 90},${horizon} L${512 + (i + 1) * 260},${H} L${512 + i * 260},${H} Z" fill="#ffffff" opacity="0.05"/>`;
    }
    s += `</g>`;
    s += `<path d="M0,${horizon} H${W}" stroke="#ffffff" stroke-width="3" opacity="0.8"/>`;
    return s;
}

function panel(a, opts = {}) {
    const fill = opts.fill || '#ffffff';
    let s = `<rect x="${a.x}" y="${a.y}" width="${a.w}" height="${a.h}" rx="${opts.rx || 10}" fill="${fill}" ${opts.opacity ? `fill-opacity="${opts.opacity}"` : ''} stroke="${opts.stroke || C.line}" filter="url(#drop)"/>`;
    if (opts.accent) s += `<rect x="${a.x}" y="${a.y}" width="6" height="${a.h}" rx="3" fill="${opts.accent}"/>`;
    return s;
}

// The screen of a week with a match has the score boxes and the line under
// the names; a week without one shows only the board and its message, in
// the board's middle.
function matchBack(withMatch = true) {
    const A = AREA;
    let s = stadiumScene(430);
    // header band with the crest; the title stands on it in white
    s += `<rect x="0" y="0" width="${W}" height="56" fill="url(#navyv)"/><rect x="0" y="56" width="${W}" height="3" fill="${C.gold}"/>`;
    s += SCR.crest(16, 5, 46);
    // the round's box is a picture of its own (roundPanel), drawn only with a round in it
    // scoreboard
    const b = A.board;
    s += `<rect x="${b.x}" y="${b.y}" width="${b.w}" height="${b.h}" rx="14" fill="url(#board)" stroke="${C.gold}" stroke-width="2" filter="url(#drop)"/>`;
    s += `<rect x="${b.x + 10}" y="${b.y + 8}" width="${b.w - 20}" height="3" rx="1.5" fill="${C.green}"/>`;
    if (withMatch) {
        for (const a of [A.ownScore, A.oppScore]) {
            s += `<rect x="${a.x}" y="${a.y}" width="${a.w}" height="${a.h}" rx="8" fill="#ffffff" stroke="${C.gold}" stroke-width="2"/>`;
        }
        s += `<rect x="${b.x + 20}" y="180" width="${b.w - 40}" height="1" fill="#ffffff" opacity="0.25"/>`;
    }
    // the venue under the board's line; the message of a week without a
    // match alone in the board's middle
    const v = withMatch ? A.venue : { ...A.venue, y: b.y + (b.h - A.venue.h) / 2 };
    s += `<rect x="${v.x}" y="${v.y}" width="${v.w}" height="${v.h}" rx="17" fill="${C.navyLight}"/>`;
    // the line-up status, the chance lines and the buttons stand on panels
    // of their own (statusPanel, chancePanel, buttonsPanel)
    // minute bar: track, quarter-hour ticks, marks at 0, 45 and 90
    // (a week without a match has none)
    const m = A.minutes, bar = A.bar;
    if (withMatch) {
        s += panel(m);
        s += `<rect x="${bar.x - 2}" y="${bar.y - 2}" width="${bar.w + 4}" height="${bar.h + 4}" rx="4" fill="${C.navy}" opacity="0.85"/>`;
        s += `<rect x="${bar.x}" y="${bar.y}" width="${bar.w}" height="${bar.h}" fill="url(#bar)"/>`;
        for (let min = 0; min <= 90; min += 15) {
            const x = bar.x + (bar.w * min) / 90;
            const big = min % 45 === 0;
            s += `<rect x="${x - 1}" y="${bar.y + bar.h + 2}" width="2" height="${big ? 8 : 5}" fill="${C.navy}" opacity="${big ? 0.8 : 0.45}"/>`;
        }
    }
    // a soft light on the grass where the cheerleader stands
    s += `<ellipse cx="772" cy="628" rx="170" ry="44" fill="url(#spot)"/>`;
    // touchline in front of her
    s += `<path d="M600,690 L${W},676" stroke="#ffffff" stroke-width="3" opacity="0.6"/>`;
    // footer as on the other screens
    s += SCR.footer();
    return S.doc(W, H, s, defs());
}

// The panels the screen shows only while something stands on them, each
// with room for its shadow around the area.
const PANEL_MARGIN = 8;
function panelPicture(a, body) {
    return S.piece(a.x, a.y, a.w, a.h, PANEL_MARGIN, body, defs());
}
// The box of the round or matchday at the header's right; 1 pixel around
// it for its edge.
function roundPanel() {
    const r = AREA.round;
    return S.piece(r.x, r.y, r.w, r.h, 1,
        `<rect x="${r.x}" y="${r.y}" width="${r.w}" height="${r.h}" rx="8" fill="#ffffff" opacity="0.12" stroke="#ffffff" stroke-opacity="0.35"/>`);
}
function statusPanel() {
    return panelPicture(AREA.status, panel(AREA.status, { accent: C.green, rx: 8 }));
}
function chancePanel() {
    const ch = AREA.chance;
    return panelPicture(ch, panel(ch, { accent: C.gold }) +
        `<rect x="${ch.x + 16}" y="${ch.y + 42}" width="${ch.w - 32}" height="1" fill="${C.line}"/>`);
}
function buttonsPanel() {
    const b = AREA.buttons;
    return panelPicture(b, panel(b, { fill: C.paper, opacity: 0.9 }) +
        `<rect x="${b.x}" y="${b.y + b.h - 4}" width="${b.w}" height="4" rx="2" fill="${C.gold}"/>`);
}

// ---------------------------------------------------------------------------
// The cheerleader: a flat figure like the footballer, with a white top, a
// navy pleated skirt, white shoes and gold pom-poms. Units: about 1 tall,
// feet at y = 0. Pose fields as for the footballer (L far side, R near).

const CH = { top: '#f4f6f8', trim: C.navy, skirt: C.navy, pleat: C.gold, shoe: '#f4f6f8', skin: C.skin[3], hair: '#6b3a1e' };

function pompom(cx, cy, r, seed = 1) {
    let s = `<circle cx="${cx}" cy="${cy}" r="${r}" fill="#d99a1e"/>`;
    let k = seed * 7919;
    for (let i = 0; i < 26; i++) {
        k = (k * 1103515245 + 12345) % 2147483648;
        const a = (i / 26) * Math.PI * 2 + ((k >> 8) % 100) / 100;
        const d = r * (0.25 + (((k >> 16) % 100) / 100) * 0.6);
        const rr = r * (0.3 + (((k >> 4) % 100) / 100) * 0.18);
        const col = [C.gold, '#ffd25e', '#e8a823', '#ffe08a'][i % 4];
        s += `<circle cx="${(cx + Math.cos(a) * d).toFixed(4)}" cy="${(cy + Math.sin(a) * d).toFixed(4)}" r="${rr.toFixed(4)}" fill="${col}"/>`;
    }
    return s;
}

function cheerleader(p, o = {}) {
    const skin = CH.skin;
    const out = [];
    const leg = (side, far) => {
        const f = far ? 0.85 : 1;
        const hip = p['hi' + side], kn = p['kn' + side], ft = p['ft' + side];
        out.push(S.seg(hip, kn, 0.062, S.shade(skin, f)));
        out.push(S.seg(kn, ft, 0.052, S.shade(skin, f)));
        out.push(S.seg(S.lerp(kn, ft, 0.82), ft, 0.058, S.shade(CH.top, f)));
        const toe = p['toe' + side] || [ft[0] + (side === 'L' ? -0.02 : 0.02), ft[1] + 0.006];
        out.push(S.seg([ft[0], ft[1] - 0.004], toe, 0.056, S.shade(CH.shoe, f * 0.97)));
        out.push(`<circle cx="${toe[0]}" cy="${toe[1]}" r="0.02" fill="${S.shade(CH.shoe, f * 0.9)}"/>`);
    };
    const arm = (side, far) => {
        const f = far ? 0.85 : 1;
        const sh = p['sh' + side], el = p['el' + side], ha = p['ha' + side];
        out.push(S.seg(sh, el, 0.048, S.shade(skin, f)));
        out.push(S.seg(el, ha, 0.042, S.shade(skin, f)));
        out.push(`<circle cx="${ha[0]}" cy="${ha[1]}" r="0.028" fill="${S.shade(skin, f)}"/>`);
        out.push(S.seg(sh, S.lerp(sh, el, 0.25), 0.06, S.shade(CH.top, f)));
        if (o.pompoms !== false && !(o.noPompom || []).includes(side)) {
            const pp = p['pp' + side] || ha;
            out.push(pompom(pp[0], pp[1], o.pomR || 0.085, side === 'L' ? 3 : 5));
        }
    };
    if (!p.legsFront) leg('L', true);
    if (!p.legRFront && !p.legsFront) leg('R', false);
    arm('L', true);
    // torso: white top with a navy V and a gold letter
    const wl = [p.hiL[0] - 0.005, p.hiL[1] - 0.05], wr = [p.hiR[0] + 0.005, p.hiR[1] - 0.05];
    out.push(`<path d="M${p.shL[0]},${p.shL[1]} L${p.shR[0]},${p.shR[1]} L${wr[0]},${wr[1]} L${wl[0]},${wl[1]} Z" fill="${CH.top}" stroke="${CH.top}" stroke-width="0.05" stroke-linejoin="round"/>`);
    const nc = S.lerp(p.shL, p.shR, 0.5);
    out.push(`<path d="M${nc[0] - 0.035},${nc[1] - 0.005} L${nc[0]},${nc[1] + 0.07} L${nc[0] + 0.035},${nc[1] - 0.005}" stroke="${CH.trim}" stroke-width="0.018" fill="none" stroke-linejoin="round"/>`);
    const chest = S.lerp(nc, S.lerp(wl, wr, 0.5), 0.5);
    out.push(`<text x="${chest[0]}" y="${chest[1] + 0.035}" ${S.FONT} font-size="0.1" font-weight="bold" text-anchor="middle" fill="${C.gold}">Q</text>`);
    // pleated skirt
    const sk = p.skirt || [[wl[0] - 0.01, wl[1] + 0.01], [wr[0] + 0.01, wr[1] + 0.01], [p.hiR[0] + 0.075, p.hiR[1] + 0.12], [p.hiL[0] - 0.075, p.hiL[1] + 0.12]];
    out.push(`<path d="M${sk[0][0]},${sk[0][1]} L${sk[1][0]},${sk[1][1]} L${sk[2][0]},${sk[2][1]} L${sk[3][0]},${sk[3][1]} Z" fill="${CH.skirt}" stroke="${CH.skirt}" stroke-width="0.02" stroke-linejoin="round"/>`);
    for (const t of [0.33, 0.66]) {
        const a = S.lerp(sk[0], sk[1], t), b2 = S.lerp(sk[3], sk[2], t);
        out.push(S.seg(S.lerp(a, b2, 0.3), b2, 0.012, CH.pleat));
    }
    out.push(S.seg(sk[3], sk[2], 0.022, CH.pleat));
    out.push(S.seg(sk[0], sk[1], 0.025, C.gold));
    if (p.legsFront) leg('L', true);
    if (p.legRFront || p.legsFront) leg('R', false);
    arm('R', false);
    // neck and head
    out.push(S.seg(p.neck, S.lerp(p.neck, p.head, 0.5), 0.045, S.shade(skin, 0.9)));
    out.push(F.face(p.head[0], p.head[1], 0.078, { skin, hair: CH.hair, style: 'ponytail', ribbon: C.red, expr: o.expr, lashes: true, lip: '#b23a48' }));
    return out.join('');
}

function standingPose(over) {
    return Object.assign({
        head: [0, -0.9], neck: [0, -0.8],
        shL: [-0.068, -0.765], shR: [0.068, -0.765], hip: [0, -0.49],
        hiL: [-0.042, -0.49], hiR: [0.042, -0.49],
        elL: [-0.11, -0.61], elR: [0.11, -0.61], haL: [-0.12, -0.47], haR: [0.12, -0.47],
        knL: [-0.05, -0.25], knR: [0.05, -0.25], ftL: [-0.055, -0.035], ftR: [0.055, -0.035],
    }, over);
}

function moodDoc(w, body) { return S.doc(w, 180, body); }

// 1: level score: both pom-poms raised above the head.
function mood1() {
    const p = standingPose({ elL: [-0.17, -0.86], haL: [-0.22, -1.0], elR: [0.17, -0.86], haR: [0.22, -1.0] });
    const h = 146, x = 59;
    return moodDoc(118, S.shadowUnder(x, 174, 30) + S.place(cheerleader(p, { expr: 'happy' }), x, 176, h));
}

// 2: two behind: hands with the pom-poms on her hips.
function mood2() {
    const p = standingPose({
        head: [0.005, -0.9], elL: [-0.2, -0.62], haL: [-0.085, -0.52], elR: [0.2, -0.62], haR: [0.085, -0.52],
        ftL: [-0.075, -0.035], ftR: [0.075, -0.035], knL: [-0.06, -0.25], knR: [0.06, -0.25],
    });
    const h = 160, x = 52;
    return moodDoc(104, S.shadowUnder(x, 174, 30) + S.place(cheerleader(p, { expr: 'annoyed', pomR: 0.06 }), x, 176, h));
}

// 3: one behind: pom-poms hanging at her sides, head a little down.
function mood3() {
    const p = standingPose({
        head: [0.01, -0.885], neck: [0.005, -0.79],
        elL: [-0.1, -0.6], haL: [-0.105, -0.44], elR: [0.1, -0.6], haR: [0.105, -0.44],
        ppL: [-0.11, -0.4], ppR: [0.11, -0.4],
    });
    const h = 160, x = 46;
    return moodDoc(92, S.shadowUnder(x, 174, 26) + S.place(cheerleader(p, { expr: 'sad', pomR: 0.075 }), x, 176, h));
}

// 4: three or more behind: sitting on the ground, chin in her hands,
// the pom-poms dropped beside her.
function mood4() {
    const p = {
        head: [0, -0.6], neck: [0, -0.51],
        shL: [-0.068, -0.48], shR: [0.068, -0.48], hip: [0, -0.12],
        hiL: [-0.045, -0.13], hiR: [0.045, -0.13],
        elL: [-0.15, -0.31], elR: [0.15, -0.31], haL: [-0.035, -0.5], haR: [0.035, -0.5],
        knL: [-0.17, -0.28], knR: [0.17, -0.28], ftL: [-0.08, -0.03], ftR: [0.08, -0.03],
        toeL: [-0.06, -0.01], toeR: [0.06, -0.01],
        skirt: [[-0.05, -0.17], [0.05, -0.17], [0.19, -0.03], [-0.19, -0.03]],
        legsFront: true,
    };
    const h = 255, x = 100;
    const body = S.shadowUnder(x, 174, 70) +
        pompom(34, 160, 15, 3) + pompom(168, 162, 15, 5) +
        S.place(cheerleader(p, { expr: 'crying', pompoms: false }), x, 176, h);
    return moodDoc(200, body);
}

// 5: one ahead: close view, smiling behind both pom-poms; the close-up
// sits in a rounded frame like the stadium screen.
function mood5() {
    const w = 163, hgt = 180;
    const st = S.stadium(w, hgt, 118, 'm5');
    const cx = 82, cy = 78, r = 40;
    let body = `<clipPath id="m5clip"><rect x="3" y="3" width="${w - 6}" height="${hgt - 6}" rx="14"/></clipPath>`;
    body += `<rect x="0" y="0" width="${w}" height="${hgt}" rx="16" fill="${C.navyDark}"/>`;
    body += `<g clip-path="url(#m5clip)">${st.body}`;
    body += F.shoulders(cx, cy, r, CH.skin, { color: CH.top, collar: 'blouse', trim: C.navy });
    body += `<text x="${cx}" y="${cy + r * 2.55}" ${S.FONT} font-size="${r * 0.7}" font-weight="bold" text-anchor="middle" fill="${C.gold}">Q</text>`;
    body += F.face(cx, cy, r, { skin: CH.skin, hair: CH.hair, style: 'ponytail', ribbon: C.red, expr: 'delight', lashes: true });
    body += S.seg([cx - 58, hgt + 10], [cx - 52, cy + 62], 12, S.shade(CH.skin, 0.95)) + S.seg([cx + 58, hgt + 10], [cx + 52, cy + 62], 12, CH.skin);
    body += pompom(cx - 56, cy + 50, 30, 3) + pompom(cx + 56, cy + 50, 30, 5);
    body += `</g>`;
    body += `<rect x="1.5" y="1.5" width="${w - 3}" height="${hgt - 3}" rx="15" fill="none" stroke="${C.gold}" stroke-width="3"/>`;
    return S.doc(w, hgt, body, st.defs);
}

// 6: two ahead: a high kick, one pom-pom up, the other out to the side.
function mood6() {
    const p = standingPose({
        head: [-0.02, -0.9], neck: [-0.015, -0.8],
        shL: [-0.085, -0.765], shR: [0.05, -0.765],
        elL: [-0.17, -0.86], haL: [-0.23, -1.0], elR: [0.14, -0.88], haR: [0.2, -1.02],
        hiL: [-0.05, -0.49], hiR: [0.035, -0.5],
        knL: [-0.055, -0.25], ftL: [-0.06, -0.035],
        knR: [0.17, -0.67], ftR: [0.3, -0.86], toeR: [0.33, -0.91],
        skirt: [[-0.06, -0.54], [0.045, -0.55], [0.13, -0.47], [-0.12, -0.39]],
        legRFront: true,
    });
    const h = 146, x = 62;
    return moodDoc(150, S.shadowUnder(x, 174, 26) + S.place(cheerleader(p, { expr: 'happy' }), x, 176, h));
}

// 7: three or more ahead: the splits, one pom-pom raised high.
function mood7() {
    const p = {
        head: [0, -0.66], neck: [0, -0.56],
        shL: [-0.068, -0.53], shR: [0.068, -0.53], hip: [0, -0.1],
        hiL: [-0.04, -0.1], hiR: [0.04, -0.1],
        elL: [-0.2, -0.42], haL: [-0.33, -0.38], elR: [0.13, -0.72], haR: [0.18, -0.88],
        knL: [-0.28, -0.05], ftL: [-0.52, -0.035], toeL: [-0.57, -0.06],
        knR: [0.28, -0.05], ftR: [0.52, -0.035], toeR: [0.57, -0.06],
        skirt: [[-0.045, -0.15], [0.045, -0.15], [0.16, -0.06], [-0.16, -0.06]],
    };
    const h = 170, x = 126;
    return moodDoc(251, S.shadowUnder(x, 172, 110) + S.place(cheerleader(p, { expr: 'delight' }), x, 176, h));
}

// ---------------------------------------------------------------------------
// Between-periods screen (full screen): a light card in the middle holds the
// phase, the score and the message; a chalk board and the stopwatch beside it.

const HZ = {
    card: { x: 262, y: 40, w: 460, h: 624 },
    phase: { x: 278, y: 52, w: 428, h: 48 },     // phase text, white on green
    verdict: { x: 278, y: 104, w: 428, h: 60 },  // shoot-out verdict
    score: { x: 340, y: 166, w: 320, h: 140 },   // "Marcador", the names and goals
    cells: [{ x: 590, y: 200, w: 52, h: 38 }, { x: 590, y: 263, w: 52, h: 38 }],
    message: { x: 290, y: 410, w: 404, h: 140 }, // break message / shoot-out totals
    button: { x: 410, y: 596, w: 164, h: 56 },   // behind the continue button 424..561 x 608..641
};

// The panel of the break's message, shown only while there is one, with
// 2 pixels around it for its edge.
function messagePanel() {
    const m = HZ.message;
    return S.piece(m.x, m.y, m.w, m.h, 2,
        `<rect x="${m.x}" y="${m.y}" width="${m.w}" height="${m.h}" rx="10" fill="${C.paper}" stroke="${C.line}"/>` +
        `<rect x="${m.x}" y="${m.y}" width="6" height="${m.h}" rx="3" fill="${C.gold}"/>`);
}

function breakBack() {
    const d = defs() + `<linearGradient id="chalk" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2f5a3c"/><stop offset="1" stop-color="#1f3f2a"/></linearGradient>`;
    let s = stadiumScene(430);
    s += `<rect width="${W}" height="${H}" fill="${C.navyDark}" opacity="0.55"/>`;
    s += SCR.footer();
    const c = HZ.card;
    s += `<rect x="${c.x}" y="${c.y}" width="${c.w}" height="${c.h}" rx="14" fill="url(#paperv)" stroke="${C.gold}" stroke-width="2" filter="url(#drop)"/>`;
    const ph = HZ.phase;
    s += `<rect x="${ph.x}" y="${ph.y}" width="${ph.w}" height="${ph.h}" rx="8" fill="url(#pitchv)"/>`;
    s += `<rect x="${ph.x}" y="${ph.y + ph.h - 3}" width="${ph.w}" height="3" fill="${C.gold}"/>`;
    const sc = HZ.score;
    s += `<rect x="${sc.x}" y="${sc.y}" width="${sc.w}" height="${sc.h}" rx="10" fill="#ffffff" stroke="${C.line}"/>`;
    s += `<rect x="${sc.x + 16}" y="${sc.y + 30}" width="${sc.w - 32}" height="2" fill="${C.green}" opacity="0.7"/>`;
    for (const cell of HZ.cells) s += `<rect x="${cell.x}" y="${cell.y}" width="${cell.w}" height="${cell.h}" rx="6" fill="${C.panel}" stroke="${C.navy}" stroke-opacity="0.5"/>`;
    // the message's panel is a picture of its own (messagePanel)
    const bt = HZ.button;
    s += `<rect x="${bt.x}" y="${bt.y}" width="${bt.w}" height="${bt.h}" rx="10" fill="${C.panel}"/>`;
    s += `<rect x="${bt.x}" y="${bt.y + bt.h - 4}" width="${bt.w}" height="4" rx="2" fill="${C.gold}"/>`;
    // chalk board with a move drawn on it, left of the card
    s += `<g transform="translate(40,150)">` +
        `<rect x="0" y="0" width="196" height="150" rx="6" fill="#7a5230"/>` +
        `<rect x="7" y="7" width="182" height="136" rx="3" fill="url(#chalk)"/>` +
        `<g stroke="#e8efe6" stroke-width="2.2" fill="none" stroke-linecap="round" opacity="0.85">` +
        `<rect x="18" y="18" width="160" height="114"/><path d="M98,18 V132"/><circle cx="98" cy="75" r="16"/>` +
        `<path d="M36,46 l10,10 M46,46 l-10,10 M36,94 l10,10 M46,94 l-10,10 M128,60 l10,10 M138,60 l-10,10"/>` +
        `<circle cx="74" cy="52" r="6"/><circle cx="74" cy="100" r="6"/><circle cx="150" cy="92" r="6"/>` +
        `<path d="M48,58 Q80,30 120,58" stroke-dasharray="5 5"/><path d="M114,52 l8,6 l-9,4"/>` +
        `<path d="M80,100 Q120,118 146,96" stroke-dasharray="5 5"/><path d="M140,94 l7,1 l-2,7"/></g>` +
        `<rect x="-6" y="150" width="208" height="8" rx="3" fill="#5e3d22"/>` +
        `<rect x="40" y="158" width="8" height="160" fill="#5e3d22"/><rect x="148" y="158" width="8" height="160" fill="#5e3d22"/></g>`;
    // the stopwatch on the right
    s += `<circle cx="872" cy="262" r="118" fill="#ffffff" opacity="0.06"/>`;
    s += S.icon('fluent-emoji-flat', 'stopwatch', 782, 170, 180, 180);
    s += S.icon('game-icons', 'whistle', 820, 420, 110, 110, '#ffffff', 'opacity="0.18"');
    return S.doc(W, H, s, d);
}

const pictures = {
    'form2.png': () => matchBack(true),
    'form2_nomatch.png': () => matchBack(false),
    'form2_round.png': roundPanel,
    'form2_status.png': statusPanel,
    'form2_chance.png': chancePanel,
    'form2_buttons.png': buttonsPanel,
    'form2_mood1.png': mood1,
    'form2_mood2.png': mood2,
    'form2_mood3.png': mood3,
    'form2_mood4.png': mood4,
    'form2_mood5.png': mood5,
    'form2_mood6.png': mood6,
    'form2_mood7.png': mood7,
    'hz.png': breakBack,
    'hz_message.png': messagePanel,
};

// drawn over the match screen: they keep their transparency
const keepAlpha = ['hz_message.png', 'form2_round.png', 'form2_status.png', 'form2_chance.png', 'form2_buttons.png', 'form2_mood1.png', 'form2_mood2.png', 'form2_mood3.png', 'form2_mood4.png',
    'form2_mood5.png', 'form2_mood6.png', 'form2_mood7.png'];

module.exports = { pictures, keepAlpha, AREA, HZ };
