// Full-screen backgrounds of the screens without the navigation bar: the
// season break, the casino, shot practice, the share depot, the TV studio, the paid actions and the
// tournament board. Each keeps calm panels where its screen writes.
'use strict';
const S = require('./svg');
const { C, rect, lcg } = S;
const SCR = require('./screens');
const F = require('./faces');

const { W, H } = SCR;

function defs(extra = '') {
    return SCR.gradDefs() +
        `<linearGradient id="nightsky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${C.navyDark}"/><stop offset="1" stop-color="${C.navyLight}"/></linearGradient>` +
        `<linearGradient id="daysky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b9d3ea"/><stop offset="1" stop-color="#eef4f9"/></linearGradient>` +
        `<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff8d8" stop-opacity="0.45"/><stop offset="1" stop-color="#fff8d8" stop-opacity="0"/></radialGradient>` +
        extra;
}

// A panel: light behind dark text, dark (translucent navy) behind white text.
function panel(x, y, w, h, opts = {}) {
    const dark = opts.dark;
    const fill = opts.fill || (dark ? C.navyDark : '#ffffff');
    const op = opts.opacity !== undefined ? opts.opacity : (dark ? 0.72 : 1);
    let s = `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="${opts.rx || 10}" fill="${fill}" fill-opacity="${op}" ` +
        `stroke="${dark ? '#ffffff' : C.line}" stroke-opacity="${dark ? 0.18 : 1}" ${opts.flat ? '' : 'filter="url(#drop)"'}/>`;
    if (opts.accent) s += rect(x, y, 6, h, opts.accent, 'rx="3"');
    return s;
}

function crowd(y0, y1, seed, r = 2.4, step = 8) {
    const rnd = lcg(seed);
    const cols = ['#3a5a8a', '#2c4a78', '#4a6a9a', '#f4f6f8', '#2c4a78', '#d7263d', '#3a5a8a', '#f2b632', '#4a6a9a', '#2c4a78'];
    let s = '';
    for (let y = y0 + step / 2; y < y1 - 2; y += step) {
        for (let x = 4 + ((y / step) % 2) * (step / 2); x < W; x += step) {
            s += `<circle cx="${x}" cy="${y}" r="${r}" fill="${cols[Math.floor(rnd() * 10)]}" opacity="0.8"/>`;
        }
    }
    return s;
}

function floodlight(x, y, pole) {
    let s = rect(x - 3, y + 20, 6, pole, C.navy);
    s += `<circle cx="${x}" cy="${y + 15}" r="70" fill="url(#glow)"/>`;
    s += rect(x - 30, y, 60, 30, C.navy, 'rx="3"');
    for (let r = 0; r < 2; r++) for (let c = 0; c < 4; c++) s += `<circle cx="${x - 21 + c * 14}" cy="${y + 8 + r * 13}" r="4.8" fill="#fff8d8"/>`;
    return s;
}

function bottomBar() {
    return SCR.footer();
}

// --- the season break (saison) ----------------------------------------------------
// Left, on a navy column under the crest and the screen's title (130, 30):
// four calm panels for the newspaper (16, 120 x 588 x 156), the break
// training (16, 286 x 588 x 124) with the coach's picture at 330, 300, the
// finances (16, 420 x 588 x 108) and the transfer news (16, 538 x 588 x
// 136) with the ten flags at 28..472 x 626..656; the button at
// 60, 694 stands on a dark band. Right: the stadium at dusk, which the
// season end covers with the scorers (624, 46 x 390 x 120) and the table
// (624, 206 x 390 x 546), their white headings on the sky above.
function seasonBreak() {
    const d = defs(`<linearGradient id="dusk" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#142a52"/><stop offset="0.45" stop-color="#4b4a7c"/><stop offset="0.75" stop-color="#c9738a"/><stop offset="1" stop-color="#f3b36b"/></linearGradient>` +
        `<linearGradient id="column" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${C.navyDark}"/><stop offset="1" stop-color="${C.navy}"/></linearGradient>`);
    const X0 = 612;  // the stadium's left edge
    const cx = X0 + (W - X0) / 2;
    let s = `<rect width="${W}" height="${H}" fill="${C.navyDark}"/>`;
    // the stadium at dusk on the right
    s += `<rect x="${X0}" y="0" width="${W - X0}" height="470" fill="url(#dusk)"/>`;
    const rnd = lcg(17);
    for (let i = 0; i < 24; i++) s += `<circle cx="${X0 + Math.round(rnd() * (W - X0))}" cy="${Math.round(rnd() * 170)}" r="${(0.8 + rnd()).toFixed(2)}" fill="#ffffff" opacity="${(0.3 + rnd() * 0.5).toFixed(2)}"/>`;
    s += `<path d="M${X0},470 L${X0},360 Q${cx},312 ${W},360 L${W},470 Z" fill="${C.navy}"/>`;
    s += `<path d="M${X0},360 Q${cx},312 ${W},360" stroke="${C.navyLight}" stroke-width="10" fill="none"/>`;
    for (let x = X0 + 14; x < W - 20; x += 40) s += rect(x, 380 + Math.abs(cx - x) / 24, 24, 7, '#fff1c4', 'rx="2" opacity="0.75"');
    s += floodlight(X0 + 70, 96, 264) + floodlight(W - 70, 96, 264);
    s += rect(X0, 470, W - X0, H - 470, 'url(#pitchv)');
    for (let i = -4; i < 4; i += 2) {
        s += `<path d="M${cx + i * 50},470 L${cx + (i + 1) * 50},470 L${cx + (i + 1) * 150},${H} L${cx + i * 150},${H} Z" fill="#ffffff" opacity="0.05"/>`;
    }
    s += `<path d="M${X0},470 H${W}" stroke="#ffffff" stroke-width="3" opacity="0.75"/>`;
    s += `<ellipse cx="${cx}" cy="560" rx="130" ry="34" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.6"/>`;
    s += `<path d="M${cx},470 V${H}" stroke="#ffffff" stroke-width="3" opacity="0.6"/>`;
    s += S.ball(cx + 60, 640, 16);
    // the left column
    s += rect(0, 0, X0, H, 'url(#column)');
    s += rect(X0 - 3, 0, 3, H, C.gold, 'opacity="0.8"');
    s += SCR.crest(24, 14, 92);
    s += rect(130, 96, 460, 2, C.gold, 'opacity="0.6"');
    // the newspaper: a paper sheet with the masthead's double rule
    s += panel(16, 120, 588, 156, { fill: '#fbf8f1', rx: 6 });
    s += rect(28, 154, 564, 2, C.navy, 'opacity="0.7"') + rect(28, 158, 564, 1, C.navy, 'opacity="0.7"');
    s += S.icon('game-icons', 'newspaper', 552, 124, 28, 28, C.navy, 'opacity="0.25"');
    // break training, finances, transfers
    s += panel(16, 286, 588, 124, { fill: C.paper, accent: C.green });
    s += panel(16, 420, 588, 108, { fill: C.paper, accent: C.gold });
    s += S.icon('game-icons', 'coins', 540, 462, 48, 48, C.gold, 'opacity="0.35"');
    s += panel(16, 538, 588, 136, { fill: C.paper, accent: C.navyLight });
    s += S.icon('game-icons', 'flying-flag', 560, 548, 32, 32, C.navy, 'opacity="0.2"');
    // the button's band
    s += rect(44, 684, 552, 64, '#000000', 'rx="12" opacity="0.35"');
    return S.doc(W, H, s, d);
}

// --- the casino (frmcasino) -------------------------------------------------------
// Above the table: the stake (white text at 60, 40; box at 164, 38) and
// "regresar" (824, 34). On the table: the red field (70, 130, 280 x 200)
// above the black one (70, 350, 280 x 200) on the left, exactly where the
// click areas lie; the wheel in the middle with the game's name below it
// (380..680, 520); the result block on a light panel at the right (744,
// 170..434). Below the table the strip where the ball comes out (caption at
// 60, 668; the ball 300..720 x 660..704).
const CASINO_FIELDS = [[70, 130, 280, 200, '#c0392b'], [70, 350, 280, 200, '#141414']];

function casino() {
    const d = defs(`<radialGradient id="felt" cx="0.5" cy="0.45" r="0.75"><stop offset="0" stop-color="#1f7a3a"/><stop offset="1" stop-color="#0a3d1c"/></radialGradient>` +
        `<linearGradient id="wood" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7a4a26"/><stop offset="1" stop-color="#4a2a14"/></linearGradient>`);
    let s = rect(0, 0, W, H, 'url(#wood)');
    // the top rail with the stake and the way out
    s += panel(40, 24, 300, 54, { dark: true, fill: '#1b0f07', opacity: 0.55 });
    s += panel(812, 26, 184, 54, { dark: true, fill: '#1b0f07', opacity: 0.55 });
    // the table
    s += rect(22, 98, W - 44, 540, 'url(#felt)', 'rx="40"');
    s += rect(34, 110, W - 68, 516, 'none', `rx="32" stroke="${C.gold}" stroke-width="2" opacity="0.6"`);
    // the two fields
    for (const [x, y, w, h, col] of CASINO_FIELDS) {
        s += rect(x, y, w, h, col, `rx="14" stroke="${C.gold}" stroke-width="3"`);
        s += rect(x + 8, y + 8, w - 16, h - 16, 'none', `rx="10" stroke="#ffffff" stroke-opacity="0.3"`);
        const cx = x + w / 2, cy = y + h / 2;
        s += `<path d="M${cx},${cy - 46} L${cx + 70},${cy} L${cx},${cy + 46} L${cx - 70},${cy} Z" fill="#ffffff" opacity="0.12"/>`;
    }
    // the wheel
    const cx = 530, cy = 300, R = 140;
    s += `<circle cx="${cx}" cy="${cy + 8}" r="${R + 16}" fill="#000" opacity="0.3"/>`;
    s += `<circle cx="${cx}" cy="${cy}" r="${R + 14}" fill="url(#wood)" stroke="${C.gold}" stroke-width="3"/>`;
    for (let i = 0; i < 37; i++) {
        const a0 = (i / 37) * 2 * Math.PI, a1 = ((i + 1) / 37) * 2 * Math.PI;
        const col = i === 0 ? '#207364' : i % 2 ? '#c0392b' : '#141414';
        const p = (a, r) => `${(cx + r * Math.sin(a)).toFixed(2)},${(cy - r * Math.cos(a)).toFixed(2)}`;
        s += `<path d="M${p(a0, R)} A${R},${R} 0 0 1 ${p(a1, R)} L${p(a1, 86)} A86,86 0 0 0 ${p(a0, 86)} Z" fill="${col}" stroke="${C.gold}" stroke-width="1"/>`;
    }
    s += `<circle cx="${cx}" cy="${cy}" r="86" fill="#6b3f1f" stroke="${C.gold}" stroke-width="3"/>`;
    s += `<circle cx="${cx}" cy="${cy}" r="22" fill="${C.gold}"/>`;
    for (let i = 0; i < 4; i++) {
        const a = (i / 4) * 2 * Math.PI + 0.4;
        s += `<path d="M${cx},${cy} L${(cx + 72 * Math.cos(a)).toFixed(2)},${(cy + 72 * Math.sin(a)).toFixed(2)}" stroke="${C.gold}" stroke-width="7" stroke-linecap="round"/>`;
    }
    s += `<circle cx="${cx + 96}" cy="${cy - 72}" r="8" fill="#ffffff"/>`;
    // a plaque for the game's name
    s += rect(380, 514, 300, 56, '#0a3d1c', `rx="12" stroke="${C.gold}" stroke-width="2" opacity="0.9"`);
    // chips on the felt
    const chip = (x, y, col) => `<circle cx="${x}" cy="${y + 3}" r="16" fill="#000" opacity="0.3"/><circle cx="${x}" cy="${y}" r="16" fill="${col}"/>` +
        `<circle cx="${x}" cy="${y}" r="11" fill="none" stroke="#ffffff" stroke-width="3" stroke-dasharray="4 4"/>`;
    s += chip(400, 470, C.gold) + chip(412, 458, C.gold) + chip(424, 446, '#2a6fd1') + chip(650, 470, C.red) + chip(668, 480, C.gold);
    // the result block
    s += panel(728, 150, 248, 316, { fill: '#f4f1e6', opacity: 0.92 });
    for (const y of [240, 350]) s += rect(744, y, 216, 1.5, C.line);
    s += S.icon('game-icons', 'poker-hand', 790, 226, 124, 124, C.navy, 'opacity="0.07"');
    s += S.icon('game-icons', 'rolling-dices', 820, 476, 100, 100, '#ffffff', 'opacity="0.12"');
    // the strip where the ball comes out
    s += rect(22, 646, W - 44, 76, '#1b0f07', 'rx="14" opacity="0.6"');
    s += rect(294, 654, 432, 56, '#6b4a2a', `rx="28" stroke="${C.gold}" stroke-width="2"`);
    s += `<path d="M326,682 H694" stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-dasharray="2 18" opacity="0.35"/>`;
    s += `<circle cx="318" cy="682" r="10" fill="#ffffff" opacity="0.85"/><circle cx="315" cy="679" r="3" fill="#ffffff"/>`;
    return S.doc(W, H, s, d);
}

// --- shot practice (Tor) ----------------------------------------------------------
// White texts at 40, 30..150 on a dark panel; a training wall with a painted
// goal and target rings; the button at 744, 690.
function shotPractice() {
    let s = rect(0, 0, W, 540, 'url(#daysky)');
    // trees behind the wall
    const rnd = lcg(41);
    for (let x = -20; x < W + 40; x += 46) {
        const h = 50 + Math.round(rnd() * 40);
        s += `<ellipse cx="${x}" cy="${170 - h / 3}" rx="40" ry="${h}" fill="${C.greenDark}" opacity="${(0.55 + rnd() * 0.25).toFixed(2)}"/>`;
    }
    // the wall: concrete blocks
    s += rect(0, 170, W, 370, '#c9d3de');
    for (let y = 170; y < 540; y += 37) {
        const off = ((y - 170) / 37) % 2 ? 60 : 0;
        s += `<path d="M0,${y} H${W}" stroke="#aab6c4" stroke-width="2"/>`;
        for (let x = off; x < W; x += 120) s += `<path d="M${x},${y} V${y + 37}" stroke="#aab6c4" stroke-width="2"/>`;
    }
    s += rect(0, 160, W, 14, C.navy);
    // painted goal; the targets are the screen's own pictures
    s += `<path d="M252,540 V250 H772 V540" stroke="#ffffff" stroke-width="14" fill="none"/>`;
    s += rect(259, 257, 506, 283, C.navy, 'opacity="0.12"');
    // grass
    s += rect(0, 540, W, H - 540, 'url(#pitchv)');
    for (let i = 0; i < 8; i += 2) s += rect(0, 540 + i * 30, W, 30, '#ffffff', 'opacity="0.04"');
    s += `<path d="M0,544 H${W}" stroke="#ffffff" stroke-width="3" opacity="0.7"/>`;
    s += `<path d="M512,560 V${H}" stroke="#ffffff" stroke-width="2.5" stroke-dasharray="10 10" opacity="0.5"/>`;
    s += S.ball(512, 650, 22);
    for (let i = 0; i < 5; i++) s += S.ball(80 + i * 30, 600 + (i % 2) * 12, 12);
    s += S.icon('game-icons', 'whistle', 600, 600, 70, 70, '#ffffff', 'opacity="0.25"');
    // dark panel for the white texts
    s += panel(22, 18, 448, 140, { dark: true, rx: 12, opacity: 0.85 });
    s += rect(40, 74, 400, 2, C.gold, 'opacity="0.8"');
    s += bottomBar();
    return S.doc(W, H, s, defs());
}

// --- the share depot (depot) ------------------------------------------------------
// Header 40, 18..114 (dark text, figures right-aligned up to 350); "Regresar"
// at 824, 44; four share columns at 260 + 180 i, 160 wide (name 148, the
// share's picture 178..226, sector 228, amount box 258, buttons 292 and
// 326, value rows 372, 402, 432, 462); the row names at 40 on the same
// rows; a price board below.
function depot() {
    let s = rect(0, 0, W, H, C.paper);
    s += panel(20, 10, 360, 112, { accent: C.green });
    s += rect(40, 56, 310, 2, C.green, 'opacity="0.7"');
    // ticker in the header
    s += panel(400, 14, 400, 104, { dark: true, fill: C.navy, opacity: 1 });
    const rnd = lcg(77);
    let px = 412, py = 70, pathUp = `M${px},${py}`;
    for (let i = 0; i < 23; i++) { px += 16; py = Math.max(30, Math.min(104, py + Math.round((rnd() - 0.5) * 20))); pathUp += ` L${px},${py}`; }
    s += `<path d="${pathUp}" stroke="${C.gold}" stroke-width="2.5" fill="none"/>`;
    s += S.icon('fluent-emoji-flat', 'chart-increasing', 736, 26, 54, 54, '', 'opacity="0.9"');
    // the way back
    s += panel(812, 30, 184, 68, {});
    // share columns
    const rows = (x, w) => [368, 428].map((ry) => rect(x, ry, w, 28, C.panel, 'rx="4" opacity="0.75"')).join('');
    for (let i = 0; i < 4; i++) {
        const x = 252 + 180 * i;
        s += panel(x, 138, 176, 358, {});
        s += rect(x, 138, 176, 6, [C.green, C.navy, C.gold, C.red][i], 'rx="3"');
        s += `<circle cx="${x + 88}" cy="202" r="34" fill="${C.panel}"/>`;
        s += rect(x + 10, 360, 156, 1.5, C.line);
        s += rows(x + 6, 164);
    }
    s += panel(20, 356, 224, 140, {});
    s += rows(26, 212);
    s += S.icon('game-icons', 'coins', 92, 200, 90, 90, C.gold, 'opacity="0.35"');
    // the price board
    s += panel(20, 512, 984, 224, { dark: true, fill: C.navyDark, opacity: 1 });
    let grid = '';
    for (let x = 60; x < 1000; x += 60) grid += `M${x},526 V724 `;
    for (let y = 540; y < 730; y += 40) grid += `M36,${y} H988 `;
    s += `<path d="${grid}" stroke="#ffffff" stroke-width="1" opacity="0.08"/>`;
    let cy = 640;
    for (let x = 50; x < 990; x += 22) {
        const o = cy, c = Math.max(548, Math.min(712, cy + Math.round((rnd() - 0.45) * 40)));
        const hi = Math.min(o, c) - Math.round(rnd() * 12), lo = Math.max(o, c) + Math.round(rnd() * 12);
        const col = c <= o ? C.greenLight : C.red;
        s += `<path d="M${x + 6},${hi} V${lo}" stroke="${col}" stroke-width="1.5"/>`;
        s += rect(x, Math.min(o, c), 12, Math.max(2, Math.abs(c - o)), col);
        cy = c;
    }
    return S.doc(W, H, s, defs());
}

// --- the four shares' small pictures (48 x 48): web, real estate, finance, cars
const SHARE_ICONS = [['globe-with-meridians', C.green], ['office-building', C.navy], ['bank', C.gold], ['automobile', C.red]];

function sharePicture(i) {
    const [name, col] = SHARE_ICONS[i];
    let s = rect(0, 0, 48, 48, '#ffffff', `rx="8"`);
    s += rect(0, 0, 48, 48, col, `rx="8" opacity="0.16"`);
    s += rect(1, 1, 46, 46, 'none', `rx="7" stroke="${col}" stroke-width="2"`);
    s += S.icon('fluent-emoji-flat', name, 7, 7, 34, 34);
    return S.doc(48, 48, s);
}

// --- the TV studio (ferns) --------------------------------------------------------
// The guest's picture at 700, 160 x 260 x 360 in a lit frame; the two
// answer buttons 60..620 x 560..650 on the desk; "Regresar" at 744, 690.
function studio() {
    const d = defs(`<linearGradient id="wallv" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0a1a3a"/><stop offset="1" stop-color="#1c3466"/></linearGradient>` +
        `<linearGradient id="desk" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${C.navyLight}"/><stop offset="1" stop-color="${C.navyDark}"/></linearGradient>`);
    let s = rect(0, 0, W, H, 'url(#wallv)');
    // truss with lamps
    s += rect(0, 30, W, 10, '#3a4a66');
    for (let x = 60; x < W; x += 130) {
        s += `<path d="M${x - 10},40 L${x + 10},40 L${x + 120},520 L${x - 120},520 Z" fill="#ffffff" opacity="0.035"/>`;
        s += rect(x - 14, 40, 28, 22, '#1b1b1b', 'rx="4"') + `<ellipse cx="${x}" cy="62" rx="12" ry="4" fill="#fff8d8"/>`;
    }
    // wall panels of light
    for (let i = 0; i < 6; i++) s += rect(40 + i * 100, 110, 80, 360, '#3a6bc4', 'rx="6" opacity="0.12"');
    // the big screen with the crest
    s += panel(90, 130, 500, 300, { dark: true, fill: '#06122a', opacity: 1, rx: 8 });
    s += rect(100, 140, 480, 280, 'url(#pitchv)', 'opacity="0.85"');
    s += `<ellipse cx="340" cy="280" rx="80" ry="80" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.5"/><path d="M340,140 V420" stroke="#ffffff" stroke-width="3" opacity="0.5"/>`;
    s += SCR.crest(290, 226, 100);
    // on-air lamp
    s += `<circle cx="570" cy="100" r="10" fill="${C.red}"/><circle cx="570" cy="100" r="22" fill="${C.red}" opacity="0.25"/>`;
    // the guest's frame is a picture of its own (guestFrame): the shooting
    // wall takes its place
    // floor and desk
    s += rect(0, 530, W, H - 530, '#081430');
    s += `<path d="M40,540 H640 L620,680 H60 Z" fill="url(#desk)" stroke="${C.gold}" stroke-width="2"/>`;
    s += S.icon('fluent-emoji-flat', 'studio-microphone', 560, 480, 60, 60);
    s += S.icon('game-icons', 'video-camera', 850, 560, 120, 120, '#ffffff', 'opacity="0.12"');
    return S.doc(W, H, s, d);
}

// The lit frame for the guest, 682, 142 on the studio's wall.
function guestFrame() {
    return S.piece(682, 142, 296, 396, 0,
        `<rect x="682" y="142" width="296" height="396" rx="12" fill="#ffffff" opacity="0.06"/>` +
        `<rect x="692" y="152" width="276" height="376" rx="8" fill="${C.navyDark}" stroke="${C.gold}" stroke-width="3"/>`);
}

// --- the studio's journalist (260 x 360) ------------------------------------------
// A man in a dark suit on the studio's blue ground, a hand microphone with
// the channel's cube raised in his right hand; drawn into the frame at 700, 160.
function journalist() {
    const w = 260, h = 360;
    const skin = C.skin[0], suit = '#2b3340';
    const d = `<linearGradient id="jground" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1c3f8a"/><stop offset="1" stop-color="#0d2454"/></linearGradient>` +
        `<radialGradient id="jlight" cx="0.5" cy="0.3" r="0.6"><stop offset="0" stop-color="#6fa0ff" stop-opacity="0.45"/><stop offset="1" stop-color="#6fa0ff" stop-opacity="0"/></radialGradient>`;
    let s = rect(0, 0, w, h, 'url(#jground)') + rect(0, 0, w, h, 'url(#jlight)');
    // faint studio lines behind him
    for (let x = 20; x < w; x += 44) s += rect(x, 0, 2, h, '#ffffff', 'opacity="0.05"');
    const cx = 130, cy = 118, r = 50;
    // the suit runs on below the bust to the picture's foot
    s += F.shoulders(cx, cy, r, skin, { color: suit, collar: 'suit', tie: C.red });
    s += rect(cx - r * 1.75, cy + r * 3.2 - 1, r * 3.5, h - (cy + r * 3.2) + 1, suit);
    s += `<path d="M${cx},${cy + r * 2.4} V${h}" stroke="${S.shade(suit, 0.75)}" stroke-width="2"/>`;
    for (const y of [cy + r * 2.9, cy + r * 3.5]) s += `<circle cx="${cx + 6}" cy="${y}" r="3" fill="#15181d"/>`;
    // a press card on the lapel
    s += rect(cx - r * 1.3, cy + r * 1.9, 26, 18, '#f4f6f8', 'rx="2"') + rect(cx - r * 1.3, cy + r * 1.9, 26, 5, C.red, 'rx="2"');
    s += F.face(cx, cy, r, { skin, hair: '#3a2a1e', style: 'short', expr: 'smile' });
    // the right arm raising the microphone towards the guest
    const hx = cx + r * 1.85, hy = cy + r * 1.9;
    s += `<path d="M${cx + r * 1.55},${h} L${cx + r * 1.65},${cy + r * 2.6} Q${cx + r * 1.6},${hy + 12} ${hx},${hy + 6}" stroke="#3a4454" stroke-width="${r * 0.55}" fill="none" stroke-linecap="round"/>`;
    s += `<path d="M${hx - 4},${hy - 8} L${hx - 10},${hy - 70}" stroke="#1b1b1b" stroke-width="9" stroke-linecap="round"/>`;
    s += rect(hx - 24, hy - 64, 26, 22, C.gold, 'rx="3" transform="rotate(-6 ' + (hx - 11) + ' ' + (hy - 53) + ')"');
    s += `<circle cx="${hx - 11}" cy="${hy - 80}" r="14" fill="#6b7177"/><circle cx="${hx - 11}" cy="${hy - 80}" r="14" fill="none" stroke="#b0b6be" stroke-width="2"/>`;
    s += `<path d="M${hx - 21},${hy - 84} h20 M${hx - 23},${hy - 78} h24 M${hx - 21},${hy - 72} h20" stroke="#9aa0a6" stroke-width="1.5"/>`;
    s += `<circle cx="${hx - 2}" cy="${hy - 4}" r="${r * 0.24}" fill="${skin}" stroke="${S.shade(skin, 0.75)}" stroke-width="1"/>`;
    return S.doc(w, h, s, d);
}

// --- the paid actions (geldpunkt) -------------------------------------------------
// Name and balance at 40, 30..92; what the last purchase brought at 548,
// 24..108; the popularity column at 40..480 (heading 130, buttons 180..464);
// the advice column at 540..980 (buttons 212..460); "Fin" at 824, 690.
function paidActions() {
    let s = rect(0, 0, W, H, C.paper);
    s += `<circle cx="${W / 2}" cy="460" r="140" fill="none" stroke="${C.navy}" stroke-opacity="0.03" stroke-width="10"/>`;
    s += panel(20, 14, 500, 100, { accent: C.green });
    s += panel(524, 14, 480, 100, { accent: C.gold });
    s += S.icon('game-icons', 'light-bulb', 930, 30, 64, 64, C.gold, 'opacity="0.35"');
    s += panel(20, 122, 484, 360, {});
    s += rect(40, 164, 440, 2, C.green, 'opacity="0.7"');
    s += panel(524, 122, 480, 360, {});
    // the heading takes two lines here
    s += rect(540, 196, 440, 2, C.green, 'opacity="0.7"');
    // the desk
    s += rect(0, 560, W, 180, '#d6dee8');
    s += rect(0, 556, W, 8, C.navy);
    s += `<path d="M60,640 L120,520 H380 L440,640 Z" fill="#ffffff" stroke="${C.line}" stroke-width="2"/>`;
    s += S.icon('fluent-emoji-flat', 'newspaper', 150, 540, 90, 90);
    s += S.icon('fluent-emoji-flat', 'money-bag', 480, 560, 100, 100);
    s += S.icon('fluent-emoji-flat', 'briefcase', 610, 580, 90, 90);
    s += S.icon('fluent-emoji-flat', 'studio-microphone', 260, 520, 110, 110);
    s += S.icon('fluent-emoji-flat', 'telephone', 720, 590, 70, 70);
    s += bottomBar();
    return S.doc(W, H, s, defs());
}

// --- the tournament board (wm, uicup) ----------------------------------------------
// Title across the top (20, 10..50); the own side's column at 30..370 x
// 64..340; the matches at 400..990 from y 64 (three first-round rows at 92,
// 118, 144; knock-out rows from 210, 56 apart); the newspaper box 30..994 x
// 556..666; the button at 744, 690. All texts are dark.
function tournament() {
    let s = rect(0, 0, W, H, C.paper);
    s += rect(0, 0, W, 56, 'url(#paperv)') + rect(0, 54, W, 3, C.gold);
    s += SCR.crest(4, 4, 48);
    s += panel(16, 62, 368, 290, { accent: C.green });
    s += rect(30, 180, 340, 1.5, C.line);
    s += rect(30, 282, 340, 1.5, C.line);
    s += panel(392, 62, 616, 480, {});
    s += rect(400, 84, 600, 2, C.green, 'opacity="0.7"');
    for (const y of [90, 142]) s += rect(400, y - 2, 600, 26, C.panel, 'rx="4" opacity="0.6"');
    s += rect(400, 178, 600, 1.5, C.line);
    // a bracket in the free space under the side's column
    const b = `stroke="${C.navy}" stroke-width="3" fill="none" opacity="0.18"`;
    const x0 = 40, y0 = 372;
    let p = '';
    for (let i = 0; i < 8; i++) p += `M${x0},${y0 + i * 20} h40 `;
    for (let i = 0; i < 4; i++) p += `M${x0 + 40},${y0 + i * 40} v20 M${x0 + 40},${y0 + i * 40 + 10} h40 `;
    for (let i = 0; i < 2; i++) p += `M${x0 + 80},${y0 + 10 + i * 80} v40 M${x0 + 80},${y0 + 30 + i * 80} h40 `;
    p += `M${x0 + 120},${y0 + 30} v80 M${x0 + 120},${y0 + 70} h40 `;
    s += `<path d="${p}" ${b}/>`;
    s += S.icon('game-icons', 'trophy-cup', x0 + 170, y0 + 26, 80, 80, C.gold, 'opacity="0.8"');
    s += S.icon('game-icons', 'soccer-ball', 300, 380, 70, 70, C.navy, 'opacity="0.06"');
    // newspaper box
    s += panel(16, 548, 992, 126, {});
    s += rect(30, 552, 964, 2, C.navy, 'opacity="0.5"') + rect(30, 556, 964, 1, C.navy, 'opacity="0.5"');
    s += S.icon('game-icons', 'newspaper', 960, 636, 32, 32, C.navy, 'opacity="0.15"');
    s += bottomBar();
    return S.doc(W, H, s, defs());
}

const pictures = {
    'saison.png': seasonBreak,
    'frmcasino.png': casino,
    'tor.png': shotPractice,
    'depot.png': depot,
    'ferns.png': studio,
    'ferns_journalist.png': journalist,
    'ferns_frame.png': guestFrame,
    'geldpunkt.png': paidActions,
    'wm.png': tournament,
};
for (let i = 0; i < 4; i++) pictures[`depot_share${i + 1}.png`] = () => sharePicture(i);

module.exports = { pictures, keepAlpha: ['ferns_frame.png'] };
