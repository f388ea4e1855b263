// The chance screen (action): its background with the goal, the keeper at
// rest and catching the ball at each group of zones, the goal and the miss,
// the power bar and the pointer over the goal zones. The goal's net and zone
// lines are drawn from the numbers the game hit-tests with
// (src/chance/goal_zones.h).
'use strict';
const fs = require('fs');
const path = require('path');
const S = require('./svg');
const { C, rect } = S;
const SCR = require('./screens');

const { W, H } = SCR;
const TW = 15;  // twips to a pixel

// --- the goal zones, read from the game's own header -------------------------------
function zones() {
    const src = fs.readFileSync(path.join(__dirname, '..', '..', 'src', 'chance', 'goal_zones.h'), 'utf8');
    const arr = (name) => src.match(new RegExp(`${name}\\[\\d\\] = \\{([^}]*)\\}`))[1].split(',').map(Number);
    const num = (name) => Number(src.match(new RegExp(`${name} = (\\d+);`))[1]);
    const left = arr('kColumnLeft'), width = arr('kColumnWidth'), top = arr('kRowTop');
    const rowH = num('kRowHeight'), wide = num('kWideZone'), wideW = num('kWideZoneWidth');
    const out = [];
    for (let k = 0; k < 12; k++) {
        const col = Math.floor(k / 3);
        const w = k === wide ? wideW : width[col];
        let right = left[col] + w;
        if (col < 3 && left[col + 1] < right) right = left[col + 1];
        const l = Math.floor(left[col] / TW), t = Math.floor(top[k % 3] / TW);
        out.push({ x: l, y: t, w: Math.floor(right / TW) - l, h: Math.floor((top[k % 3] + rowH) / TW) - t });
    }
    return out;
}

// A light panel behind the screen's dark grey texts.
function panel(x, y, w, h, rx = 10) {
    return `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="${rx}" fill="#f4f6f8" fill-opacity="0.94" stroke="${C.line}" filter="url(#drop)"/>`;
}

// The answers' panel, shown only while the chance offers a choice, and the
// texts' panel, shown while the chance tells something, each with room for
// its shadow around it.
const PANEL_MARGIN = 8;
function panelPicture(x, y, w, h, rx) {
    return S.piece(x, y, w, h, PANEL_MARGIN, panel(x, y, w, h, rx), SCR.gradDefs());
}
const choicePanel = () => panelPicture(104, 398, 460, 58);
const textsPanel = () => panelPicture(44, 474, 620, 274, 14);

function ball(cx, cy, r) {
    let s = `<circle cx="${cx}" cy="${cy}" r="${r}" fill="#ffffff" stroke="#1b1b1b" stroke-width="${(r * 0.08).toFixed(3)}"/>`;
    s += `<polygon points="${[0, 1, 2, 3, 4].map((i) => {
        const a = -Math.PI / 2 + i * 2 * Math.PI / 5;
        return `${(cx + Math.cos(a) * r * 0.38).toFixed(2)},${(cy + Math.sin(a) * r * 0.38).toFixed(2)}`;
    }).join(' ')}" fill="#1b1b1b"/>`;
    for (let i = 0; i < 5; i++) {
        const a = -Math.PI / 2 + (i + 0.5) * 2 * Math.PI / 5;
        s += `<circle cx="${(cx + Math.cos(a) * r * 0.86).toFixed(2)}" cy="${(cy + Math.sin(a) * r * 0.86).toFixed(2)}" r="${(r * 0.2).toFixed(2)}" fill="#1b1b1b"/>`;
    }
    return s;
}

// The keeper: yellow kit, long sleeves, gloves.
const KEEPER = { kit: C.away, longSleeves: true, skin: C.skin[3], hair: C.hair[1] };
function keeperFigure(pose) {
    return S.figure(S.standing(pose), KEEPER);
}
const POSES = {
    rest: { elL: [-0.16, -0.62], haL: [-0.2, -0.5], elR: [0.16, -0.62], haR: [0.2, -0.5],
        knL: [-0.08, -0.25], knR: [0.08, -0.25], ftL: [-0.1, -0.03], ftR: [0.1, -0.03] },
    reach: { elL: [-0.12, -0.92], haL: [-0.14, -1.06], elR: [0.1, -0.93], haR: [0.1, -1.07],
        knL: [-0.05, -0.25], knR: [0.06, -0.24], ftL: [-0.06, -0.03], ftR: [0.08, -0.05] },
    low: { elL: [-0.14, -0.5], haL: [-0.12, -0.36], elR: [0.14, -0.5], haR: [0.1, -0.36],
        knL: [-0.1, -0.28], knR: [0.1, -0.28], ftL: [-0.08, -0.03], ftR: [0.08, -0.03] },
    hold: { elL: [-0.13, -0.62], haL: [-0.03, -0.66], elR: [0.13, -0.62], haR: [0.03, -0.66],
        knL: [-0.06, -0.25], knR: [0.06, -0.25], ftL: [-0.07, -0.03], ftR: [0.07, -0.03] },
};

// A keeper in a w x h picture: the pose, turned by angle (degrees), scaled
// to fill the box; the ball at the gloves when `ball` is set.
function keeperPicture(w, h, pose, angle, flip, withBall, ballAt) {
    const fig = keeperFigure(POSES[pose]);
    // the figure spans about -0.25..0.25 across and -1.1..0 up; turned, its
    // long side follows the angle
    const rad = Math.abs(angle) * Math.PI / 180;
    const span = 1.15;
    const across = 0.5;
    const bw = Math.abs(Math.sin(rad)) * span + Math.abs(Math.cos(rad)) * across;
    const bh = Math.abs(Math.cos(rad)) * span + Math.abs(Math.sin(rad)) * across;
    const scale = Math.min(w / bw, h / bh) * 0.96;
    let body = `<g transform="translate(${w / 2},${h / 2}) scale(${flip ? -1 : 1},1) rotate(${angle}) scale(${scale}) translate(0,0.55)">${fig}`;
    if (withBall) body += ball(ballAt[0], ballAt[1], 0.07);
    body += '</g>';
    return S.doc(w, h, body);
}

// --- the background -----------------------------------------------------------------
function background() {
    const Z = zones();
    const gx = Z[0].x, gy = Z[0].y;
    const gr = Z[9].x + Z[9].w, gb = Z[2].y + Z[2].h;
    const defs = SCR.gradDefs() +
        `<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${C.navyDark}"/><stop offset="1" stop-color="${C.navyLight}"/></linearGradient>` +
        `<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff8d8" stop-opacity="0.45"/><stop offset="1" stop-color="#fff8d8" stop-opacity="0"/></radialGradient>`;
    let s = rect(0, 0, W, H, 'url(#sky)');
    // floodlight glow and the stand behind the goal
    s += rect(0, 40, W, 200, C.navy);
    let k = 7;
    for (let y = 46; y < 236; y += 8) {
        for (let x = 4 + ((y / 8) % 2) * 4; x < W; x += 8) {
            k = (k * 1103515245 + 12345) % 2147483648;
            const c = ['#3a5a8a', '#2c4a78', '#4a6a9a', '#f4f6f8', '#2c4a78', '#d7263d', '#3a5a8a', '#f2b632'][(k >> 8) % 8];
            s += `<circle cx="${x}" cy="${y}" r="2.3" fill="${c}" opacity="0.75"/>`;
        }
    }
    // advertising boards and grass
    s += rect(0, 240, W, 22, C.navyDark);
    for (let x = 0; x < W; x += 128) s += rect(x + 4, 243, 120, 16, x % 256 ? C.green : C.navyLight, 'rx="3"');
    s += rect(0, 262, W, H - 262, 'url(#pitchv)');
    for (let i = 0; i < 10; i += 2) s += rect(0, 262 + i * 52, W, 52, '#ffffff', 'opacity="0.04"');
    const line = 'stroke="#ffffff" stroke-width="3" fill="none" opacity="0.75"';
    s += `<path d="M0,${gb + 1} H${W}" ${line}/>`;
    s += `<path d="M${gx - 30},${gb + 1} L${gx - 50},${gb + 24} H${gr + 50} L${gr + 30},${gb + 1}" ${line}/>`;
    // the net behind the goal mouth
    s += rect(gx, gy, gr - gx, gb - gy, '#16284a', 'opacity="0.82"');
    let net = '';
    for (let x = gx; x <= gr; x += 12) net += `M${x},${gy} V${gb} `;
    for (let y = gy; y <= gb; y += 12) net += `M${gx},${y} H${gr} `;
    s += `<path d="${net}" stroke="#ffffff" stroke-width="1" opacity="0.22"/>`;
    // the twelve zones: faint aiming lines where one zone meets the next
    let zl = '';
    for (const z of Z) zl += `M${z.x + 0.5},${z.y + 0.5} h${z.w - 1} v${z.h - 1} h${-(z.w - 1)} Z `;
    s += `<path d="${zl}" stroke="#ffffff" stroke-width="1" stroke-dasharray="4 4" fill="none" opacity="0.45"/>`;
    // posts and crossbar
    s += `<path d="M${gx - 5},${gb + 2} V${gy - 5} H${gr + 5} V${gb + 2}" stroke="#ffffff" stroke-width="10" fill="none"/>`;
    s += `<path d="M${gx - 10},${gb + 2} V${gy - 10} H${gr + 10} V${gb + 2}" stroke="#000" stroke-opacity="0.2" stroke-width="1.5" fill="none"/>`;
    // the skill panel, the power bar's place, the answers and the texts
    s += panel(738, 78, 192, 230);
    s += rect(746, 86, 176, 2, C.gold, 'opacity="0.9"');
    s += panel(104, 302, 460, 80);
    // the answers' and the texts' panels are pictures of their own
    // (choicePanel, textsPanel)
    s += panel(740, 340, 188, 52, 12);
    // right of the texts: the penalty spot and a ball waiting on it
    s += `<ellipse cx="835" cy="560" rx="60" ry="14" fill="#000" opacity="0.18"/>`;
    s += ball(835, 520, 40);
    s += `<path d="M690,640 Q835,600 990,640" stroke="#ffffff" stroke-width="3" fill="none" opacity="0.5"/>`;
    return S.doc(W, H, s, defs);
}

// --- the power bar --------------------------------------------------------------------
function barFrame() {
    const w = 417, h = 18;
    let s = rect(0, 0, w, h, C.navyDark, 'rx="4"');
    s += rect(1, 1, w - 2, h - 2, '#34507a', 'rx="3"');
    // a tick every five power units, 125 twips a unit
    for (let p = 5; p < 50; p += 5) {
        const x = Math.round(p * 125 / TW);
        s += rect(x, p % 10 ? 11 : 7, 1, h, '#ffffff', 'opacity="0.35"');
    }
    return S.doc(w, h, s);
}

function bar() {
    const w = 417, h = 18;
    const defs = `<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffe08a"/><stop offset="0.45" stop-color="${C.gold}"/><stop offset="1" stop-color="#c77f12"/></linearGradient>`;
    return S.doc(w, h, rect(0, 1, w, h - 2, 'url(#g)', 'rx="3"') + rect(0, 3, w, 3, '#ffffff', 'opacity="0.35"'), defs);
}

// --- goal and miss --------------------------------------------------------------------
function goalPicture() {
    const w = 151, h = 98;
    let s = rect(0, 0, w, h, '#ffffff', 'opacity="0"');
    let net = '';
    for (let x = 4; x < w; x += 10) net += `M${x},4 Q${x + (x - 75) * 0.15},${h / 2} ${x},${h - 4} `;
    for (let y = 4; y < h; y += 10) net += `M4,${y} Q75,${y + 10} ${w - 4},${y} `;
    s += `<path d="${net}" stroke="#ffffff" stroke-width="1.2" fill="none" opacity="0.85"/>`;
    s += ball(75, 58, 17);
    for (let i = 0; i < 8; i++) {
        const a = i * Math.PI / 4;
        s += `<path d="M${75 + Math.cos(a) * 22},${58 + Math.sin(a) * 22} L${75 + Math.cos(a) * 30},${58 + Math.sin(a) * 30}" stroke="${C.gold}" stroke-width="3" stroke-linecap="round"/>`;
    }
    s += S.text('GOL', 75, 26, 24, C.red, { bold: true, anchor: 'middle' });
    return S.doc(w, h, s);
}

function missPicture() {
    const w = 35, h = 100;
    let s = '';
    for (let i = 0; i < 4; i++) s += `<circle cx="${17 - i * 2}" cy="${88 - i * 18}" r="${3 + i}" fill="#ffffff" opacity="${0.15 + i * 0.12}"/>`;
    s += ball(14, 16, 13);
    return S.doc(w, h, s);
}

// --- the pointer over the goal zones ---------------------------------------------------
function cursor() {
    let s = `<circle cx="16" cy="16" r="11" fill="none" stroke="#000" stroke-width="4" opacity="0.45"/>`;
    s += `<circle cx="16" cy="16" r="11" fill="none" stroke="${C.red}" stroke-width="2.5"/>`;
    s += `<path d="M16,1 V9 M16,23 V31 M1,16 H9 M23,16 H31" stroke="${C.red}" stroke-width="2.5" stroke-linecap="round"/>`;
    s += `<circle cx="16" cy="16" r="2.5" fill="${C.red}"/>`;
    return S.doc(32, 32, s);
}


// --- the scenes beside the texts: the wall, the bicycle kick, the wing ---------------
const SCENE_W = 316, SCENE_H = 226;
const OPPONENT = { shirt: C.red, sleeve: C.red, trim: '#ffffff', shorts: '#ffffff', socks: C.red, boots: '#111111' };

// A night stadium with a framed edge, the scene drawn on top.
function scene(idp, horizon, body) {
    const st = S.stadium(SCENE_W, SCENE_H, horizon, idp);
    const edge = `<rect x="1.5" y="1.5" width="${SCENE_W - 3}" height="${SCENE_H - 3}" fill="none" stroke="${C.white}" stroke-width="3"/>` +
        `<rect x="4.5" y="4.5" width="${SCENE_W - 9}" height="${SCENE_H - 9}" fill="none" stroke="${C.navyDark}" stroke-width="1.5" opacity="0.7"/>`;
    // the scenes are drawn for 300 x 220, centred
    const inner = `<g transform="translate(${(SCENE_W - 300) / 2},${(SCENE_H - 220) / 2})">${body}</g>`;
    return S.doc(SCENE_W, SCENE_H, st.body + inner + edge, st.defs);
}

// A goal seen from the front: posts, bar and net, x, y its top left.
function farGoal(x, y, w, h) {
    let net = '';
    for (let xx = x + 5; xx < x + w; xx += 5) net += `M${xx},${y} V${y + h} `;
    for (let yy = y + 5; yy < y + h; yy += 5) net += `M${x},${yy} H${x + w} `;
    return `<rect x="${x}" y="${y}" width="${w}" height="${h}" fill="#16284a" opacity="0.6"/>` +
        `<path d="${net}" stroke="#ffffff" stroke-width="0.6" opacity="0.35"/>` +
        `<path d="M${x},${y + h} V${y} H${x + w} V${y + h}" stroke="#ffffff" stroke-width="3" fill="none"/>`;
}

// Hands crossed low in front, ready for the ball: a player in the wall.
function wallPose(lean) {
    return S.standing({
        head: [lean, -0.905], neck: [lean * 0.8, -0.8],
        shL: [-0.08 + lean * 0.5, -0.765], shR: [0.08 + lean * 0.5, -0.765],
        elL: [-0.1, -0.6], elR: [0.1, -0.6], haL: [0.02, -0.5], haR: [-0.02, -0.5],
        knL: [-0.045, -0.245], knR: [0.045, -0.245], ftL: [-0.05, -0.035], ftR: [0.05, -0.035],
    });
}

// The free kick: the wall of four, the keeper behind it, the ball in front.
function wallScene() {
    let s = farGoal(96, 54, 128, 44);
    s += S.place(keeperFigure(POSES.rest), 168, 99, 40);
    const faces = [[0, 1, 0], [2, 0, 1], [1, 3, 2], [3, 1, 0]];
    for (let i = 0; i < 4; i++) {
        const x = 112 + i * 27;
        const [skin, hair, lean] = faces[i];
        s += S.shadowUnder(x, 166, 14);
        s += S.place(S.figure(wallPose((lean - 1) * 0.01), { kit: OPPONENT, skin: C.skin[skin], hair: C.hair[hair], mouth: i === 2 ? 'open' : 'neutral', armsFront: true }), x, 168, 92);
    }
    // the ten paces, chalked on the grass
    s += `<path d="M60,180 Q150,170 240,180" stroke="#ffffff" stroke-width="2" stroke-dasharray="6 5" fill="none" opacity="0.55"/>`;
    s += `<ellipse cx="150" cy="204" rx="18" ry="4" fill="#000" opacity="0.3"/>`;
    s += ball(150, 193, 12);
    return scene('w', 100, s);
}

// The bicycle kick: the player upside down in the air, the ball leaving his
// boot over his head towards the goal behind him.
function bicycleScene() {
    let s = farGoal(22, 60, 104, 38);
    s += S.place(keeperFigure(POSES.reach), 84, 99, 36);
    const kicker = S.figure({
        view: 'back', head: [-0.4, -0.2], neck: [-0.31, -0.26],
        shL: [-0.29, -0.31], shR: [-0.26, -0.22], hip: [0, -0.47], hiL: [-0.01, -0.5], hiR: [0.01, -0.44],
        elL: [-0.38, -0.46], haL: [-0.5, -0.52], elR: [-0.24, -0.07], haR: [-0.19, 0.04],
        knL: [0.2, -0.42], ftL: [0.3, -0.23], toeL: [0.34, -0.19],
        knR: [0.1, -0.74], ftR: [0.06, -1.0], toeR: [0.02, -1.04],
    }, { skin: C.skin[1], hair: C.hair[1], number: '9' });
    s += S.shadowUnder(196, 200, 34);
    s += S.place(kicker, 196, 168, 120);
    // the ball's flight back over his head, towards the goal
    s += `<path d="M190,40 Q130,14 84,70" stroke="#ffffff" stroke-width="2" stroke-dasharray="5 4" fill="none" opacity="0.7"/>`;
    s += `<path d="M200,34 l10,-8 M204,44 l12,-2 M196,26 l4,-11" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" opacity="0.7"/>`;
    s += ball(192, 40, 10);
    // a defender too late, watching it go
    const defender = S.figure(S.standing({
        view: 'left', head: [-0.02, -0.92], neck: [0, -0.81],
        elL: [-0.14, -0.84], haL: [-0.12, -1.0], elR: [0.12, -0.66], haR: [0.16, -0.54],
        knL: [-0.05, -0.25], knR: [0.08, -0.26], ftL: [-0.08, -0.03], ftR: [0.12, -0.06],
    }), { kit: OPPONENT, skin: C.skin[0], hair: C.hair[2] });
    s += S.shadowUnder(262, 206, 18);
    s += S.place(defender, 262, 208, 104);
    return scene('b', 100, s);
}

// The wing: past the defender on the ground, the player runs along the
// touchline with the ball towards the corner flag.
function wingScene() {
    let s = '';
    // the touchline and the corner flag
    s += `<path d="M-8,196 L308,186" stroke="#ffffff" stroke-width="3" opacity="0.8"/>`;
    s += `<path d="M268,188 V128" stroke="#dddddd" stroke-width="2.5"/>`;
    s += `<path d="M269,128 L292,134 L269,141 Z" fill="${C.gold}"/>`;
    // the beaten defender, slid in from behind and on the ground
    const defender = S.figure({
        view: 'left', head: [0.16, -0.5], neck: [0.13, -0.42],
        shL: [0.11, -0.4], shR: [0.13, -0.39], hip: [0, -0.1], hiL: [0.0, -0.11], hiR: [0.01, -0.1],
        elL: [0.02, -0.5], haL: [-0.07, -0.56], elR: [0.2, -0.24], haR: [0.24, -0.07],
        knL: [-0.12, -0.22], ftL: [0.02, -0.06], toeL: [-0.03, -0.05],
        knR: [-0.2, -0.07], ftR: [-0.38, -0.05], toeR: [-0.4, -0.11],
    }, { kit: OPPONENT, skin: C.skin[2], hair: C.hair[1] });
    s += S.shadowUnder(72, 190, 40);
    s += S.place(defender, 78, 192, 96, true);
    const dust = [[100, 188, 6], [112, 186, 4], [90, 190, 4]]
        .map(([x, y, r]) => `<circle cx="${x}" cy="${y}" r="${r}" fill="#d9e8c8" opacity="0.45"/>`).join('');
    s += dust;
    // the player running away with the ball
    const runner = S.figure({
        view: 'right', head: [0.08, -0.9], neck: [0.06, -0.8],
        shL: [0.02, -0.77], shR: [0.07, -0.76], hip: [0, -0.47], hiL: [-0.01, -0.47], hiR: [0.01, -0.46],
        elL: [-0.1, -0.66], haL: [-0.15, -0.55], elR: [0.15, -0.63], haR: [0.21, -0.73],
        knL: [-0.07, -0.26], ftL: [-0.22, -0.17], toeL: [-0.18, -0.13],
        knR: [0.15, -0.3], ftR: [0.12, -0.04], toeR: [0.18, -0.03],
    }, { skin: C.skin[0], hair: C.hair[0] });
    s += S.shadowUnder(176, 190, 26);
    s += S.place(runner, 176, 190, 132);
    s += `<path d="M146,120 h-16 M150,134 h-20 M146,148 h-16" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" opacity="0.55"/>`;
    s += ball(206, 180, 9);
    return scene('f', 96, s);
}

const pictures = {
    'action.png': background,
    'action_choice.png': choicePanel,
    'action_texts.png': textsPanel,
    'action_barframe.png': barFrame,
    'action_bar.png': bar,
    'action_keeper.png': () => keeperPicture(51, 143, 'rest', 0, false, false),
    'action_zone01.png': () => keeperPicture(61, 145, 'reach', -18, false, true, [-0.15, -1.12]),
    'action_zone2.png': () => keeperPicture(155, 66, 'reach', -80, false, true, [-0.15, -1.12]),
    'action_zone34.png': () => keeperPicture(104, 167, 'reach', -12, false, true, [-0.15, -1.12]),
    'action_zone5.png': () => keeperPicture(60, 80, 'low', 0, false, true, [-0.13, -0.3]),
    'action_zone67.png': () => keeperPicture(104, 167, 'reach', -12, true, true, [-0.15, -1.12]),
    'action_zone8.png': () => keeperPicture(60, 80, 'low', 0, true, true, [-0.13, -0.3]),
    'action_zone9.png': () => keeperPicture(104, 167, 'reach', -30, true, true, [-0.15, -1.12]),
    'action_zone10.png': () => keeperPicture(65, 140, 'reach', -22, true, true, [-0.15, -1.12]),
    'action_zone11.png': () => keeperPicture(155, 66, 'reach', -80, true, true, [-0.15, -1.12]),
    'action_goal.png': goalPicture,
    'action_miss.png': missPicture,
    'action_holds.png': () => keeperPicture(103, 145, 'hold', 0, false, true, [0, -0.7]),
    'action_cursor.png': cursor,
    'action_wall.png': wallScene,
    'action_bicycle.png': bicycleScene,
    'action_wing.png': wingScene,
};

const opaque = ['action.png', 'action_barframe.png', 'action_bar.png', 'action_wall.png', 'action_bicycle.png', 'action_wing.png'];
const keepAlpha = Object.keys(pictures).filter((n) => !opaque.includes(n));

module.exports = { pictures, keepAlpha };
