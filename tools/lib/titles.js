// The season's titles (titel) with the league flags and the up and down
// marks, the awards gala (Form8) with its award, and the club cup's board
// (uicup) with its newspaper picture. Every field gets a calm panel.
'use strict';
const S = require('./svg');
const { C, rect, lcg } = S;
const SCR = require('./screens');

const { W, H } = SCR;

function defs(extra = '') {
    return SCR.gradDefs() +
        `<linearGradient id="nightsky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${C.navyDark}"/><stop offset="1" stop-color="${C.navyLight}"/></linearGradient>` +
        `<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff8d8" stop-opacity="0.5"/><stop offset="1" stop-color="#fff8d8" stop-opacity="0"/></radialGradient>` +
        extra;
}

function panel(x, y, w, h, opts = {}) {
    let s = `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="${opts.rx || 10}" fill="${opts.fill || '#ffffff'}" ` +
        `fill-opacity="${opts.opacity !== undefined ? opts.opacity : 1}" stroke="${C.line}" filter="url(#drop)"/>`;
    if (opts.accent) s += rect(x, y + 8, 6, h - 16, opts.accent, 'rx="3"');
    return s;
}

function stars(seed, n, x0, y0, w, h) {
    const rnd = lcg(seed);
    let s = '';
    for (let i = 0; i < n; i++) {
        s += `<circle cx="${Math.round(x0 + rnd() * w)}" cy="${Math.round(y0 + rnd() * h)}" r="${(0.8 + rnd()).toFixed(2)}" fill="#ffffff" opacity="${(0.3 + rnd() * 0.4).toFixed(2)}"/>`;
    }
    return s;
}

// --- the season's titles (titel) ---------------------------------------------------
// Left panel 20..500 x 16..528: the player's league and the cups (captions
// from y 32, 54 apart; promoted and relegated names from 380 with their
// marks at 36 and 266; the tournament at 466). Right: the ten flags at
// 522 + 48 i, 28 on a strip, the country panel 516..1008 x 74..300 (names
// from 220 with marks at 530 and 770). Cups on the stage below, the button
// at 744, 690 on the light band.
const LEAGUE_FLAGS = ['de', 'gb-eng', 'fr', 'es', 'it', 'nl', 'at', 'ch', 'us', 'ar'];

function titles() {
    let s = rect(0, 0, W, 610, 'url(#nightsky)');
    s += stars(3, 60, 0, 0, W, 600);
    s += rect(0, 610, W, H - 610, C.panel);
    s += rect(0, 606, W, 4, C.gold);
    // the stage under the country panel: three cups in spotlights
    for (const x of [600, 762, 924]) {
        s += `<path d="M${x - 16},310 L${x + 16},310 L${x + 80},590 L${x - 80},590 Z" fill="#ffffff" opacity="0.06"/>`;
        s += `<ellipse cx="${x}" cy="590" rx="80" ry="12" fill="#ffffff" opacity="0.08"/>`;
    }
    for (const [x, y, w] of [[600, 520, 110], [762, 486, 124], [924, 520, 110]]) {
        s += rect(x - w / 2, y, w, 606 - y, '#ffffff', 'opacity="0.92"');
        s += rect(x - w / 2, y, w, 8, C.gold);
        s += rect(x + w / 2 - 12, y + 8, 12, 598 - y, C.panel);
    }
    s += S.icon('game-icons', 'laurels-trophy', 550, 416, 100, 100, C.gold);
    s += S.icon('fluent-emoji-flat', 'trophy', 702, 356, 120, 120);
    s += S.icon('game-icons', 'diamond-trophy', 880, 432, 88, 88, '#d9e1ea');
    // the player's league and the cups
    s += panel(20, 16, 480, 512, { accent: C.green });
    for (let k = 0; k < 6; k++) s += rect(36, 78 + 54 * k, 450, 1, C.line);
    s += rect(36, 456, 450, 1, C.line);
    s += rect(254, 382, 1, 66, C.line);
    // the flags' strip and the country panel
    s += panel(512, 16, 496, 50, { fill: C.paper });
    s += panel(516, 74, 492, 226, {});
    s += rect(530, 134, 466, 1, C.line) + rect(530, 190, 466, 1, C.line);
    s += rect(762, 218, 1, 72, C.line);
    // the button's band
    s += S.icon('game-icons', 'laurel-crown', 40, 640, 96, 96, C.navy, 'opacity="0.12"');
    s += SCR.footer();
    return S.doc(W, H, s, defs());
}

function leagueFlag(code) {
    return S.doc(44, 30, S.flag(code, 0, 0, 44, 30) +
        `<rect x="0.5" y="0.5" width="43" height="29" fill="none" stroke="${C.navyDark}" stroke-opacity="0.45"/>`);
}

// A promoted or relegated club's mark on a white panel.
function mark(up) {
    const col = up ? C.green : C.red;
    const arrow = up ? 'M8,3.5 L12.5,9.5 L9.6,9.5 L9.6,12.5 L6.4,12.5 L6.4,9.5 L3.5,9.5 Z'
        : 'M8,12.5 L12.5,6.5 L9.6,6.5 L9.6,3.5 L6.4,3.5 L6.4,6.5 L3.5,6.5 Z';
    return S.doc(16, 16, rect(0, 0, 16, 16, '#ffffff') + `<circle cx="8" cy="8" r="7.5" fill="${col}"/>` +
        `<path d="${arrow}" fill="#ffffff"/>`);
}

// --- the awards gala (Form8) -------------------------------------------------------
// The title at 0..1024 x 40 on the valance's edge, the award at 402, 110, the
// card 212..812 x 350..556 (the "1" in the gold disc at 244, 370; the name
// at 318, 372; the champion at 300, 456 and the cup winner at 300, 502,
// each beside its icon), the button at 412, 600 on the stage.
function gala() {
    const d = defs(`<linearGradient id="curtain" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#5a0f1c"/><stop offset="0.5" stop-color="#a51d32"/><stop offset="1" stop-color="#5a0f1c"/></linearGradient>` +
        `<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3a2a22"/><stop offset="1" stop-color="#1c1410"/></linearGradient>`);
    let s = rect(0, 0, W, H, 'url(#nightsky)');
    const rnd = lcg(29);
    for (let i = 0; i < 80; i++) s += `<circle cx="${Math.round(120 + rnd() * 784)}" cy="${Math.round(90 + rnd() * 460)}" r="${(1 + rnd() * 2).toFixed(2)}" fill="#fff1c4" opacity="${(0.15 + rnd() * 0.4).toFixed(2)}"/>`;
    for (let i = 0; i < 5; i++) {
        s += rect(i * 28, 0, 30, 640, 'url(#curtain)');
        s += rect(W - 30 - i * 28, 0, 30, 640, 'url(#curtain)');
    }
    s += `<path d="M0,0 H${W} V30 Q${W * 0.75},66 ${W / 2},30 Q${W * 0.25},66 0,30 Z" fill="#8c1a2c"/>`;
    s += `<path d="M0,28 Q${W * 0.25},64 ${W / 2},28 Q${W * 0.75},64 ${W},28" stroke="${C.gold}" stroke-width="4" fill="none"/>`;
    // the spotlight on the award
    s += `<path d="M490,40 L534,40 L700,600 L324,600 Z" fill="#ffffff" opacity="0.07"/>`;
    s += `<circle cx="512" cy="220" r="170" fill="url(#glow)"/>`;
    // stage
    s += rect(0, 580, W, H - 580, 'url(#floor)');
    s += rect(0, 576, W, 6, C.gold);
    s += `<ellipse cx="512" cy="624" rx="260" ry="30" fill="#ffffff" opacity="0.1"/>`;
    // confetti
    const cols = [C.gold, '#ffffff', C.greenLight, C.red, '#7fb2e5'];
    for (let i = 0; i < 90; i++) {
        const x = Math.round(150 + rnd() * 724), y = Math.round(70 + rnd() * 270);
        if (x > 380 && x < 644 && y > 96) continue;
        s += `<rect x="${x}" y="${y}" width="7" height="3" fill="${cols[i % 5]}" transform="rotate(${Math.round(rnd() * 180)},${x},${y})" opacity="0.85"/>`;
    }
    // the card with the name, the champion and the cup winner
    s += panel(212, 350, 600, 206, { fill: C.paper });
    s += `<circle cx="268" cy="394" r="26" fill="${C.gold}" stroke="#ffffff" stroke-width="3"/>`;
    s += rect(232, 436, 560, 2, C.gold);
    s += S.icon('game-icons', 'trophy-cup', 254, 452, 30, 30, C.navy);
    s += S.icon('game-icons', 'laurels-trophy', 254, 498, 30, 30, C.navy);
    s += rect(0, H - 26, W, 26, C.navyDark);
    return S.doc(W, H, s, d);
}

// The award: a golden ball in a laurel wreath on a star.
function award() {
    let s = `<circle cx="110" cy="110" r="104" fill="${C.navy}" stroke="${C.gold}" stroke-width="6"/>`;
    s += `<circle cx="110" cy="110" r="92" fill="none" stroke="${C.gold}" stroke-width="1.5" stroke-dasharray="3 5"/>`;
    s += S.icon('game-icons', 'laurels', 22, 26, 176, 176, C.gold);
    s += `<circle cx="110" cy="104" r="44" fill="#ffd96a" stroke="#b8860b" stroke-width="3"/>`;
    s += S.icon('fluent-emoji-flat', 'soccer-ball', 72, 66, 76, 76, '#fff', 'opacity="0.55"');
    s += `<circle cx="96" cy="88" r="12" fill="#ffffff" opacity="0.35"/>`;
    s += S.icon('fluent-emoji-flat', 'glowing-star', 92, 160, 36, 36);
    return S.doc(220, 220, s);
}

// --- the club cup's board (uicup) --------------------------------------------------
// Title band 0..56; the club's column 16..384 x 62..352; the rows 392..1008 x
// 62..396 (first round 90..166, knock-out rows from 210, 56 apart); the
// training line 16..1008 x 408..500 (its frame drawn by the screen) with the
// button at 744, 432; the newspaper 16..1008 x 516..690 with its picture at
// 872, 532.
function interCup() {
    let s = rect(0, 0, W, H, C.paper);
    s += rect(0, 0, W, 56, 'url(#paperv)') + rect(0, 54, W, 3, C.gold);
    s += SCR.crest(4, 4, 48);
    s += S.icon('fluent-emoji-flat', 'globe-showing-europe-africa', 972, 10, 36, 36);
    s += panel(16, 62, 368, 290, { accent: C.green });
    s += rect(30, 180, 340, 1.5, C.line);
    s += rect(30, 282, 340, 1.5, C.line);
    s += panel(392, 62, 616, 334, {});
    s += rect(400, 84, 600, 2, C.green, 'opacity="0.7"');
    for (const y of [90, 142]) s += rect(400, y - 2, 600, 26, C.panel, 'rx="4" opacity="0.6"');
    s += rect(400, 178, 600, 1.5, C.line);
    // the training line is a picture of its own (trainingPanel), gone once the cup is over
    // the newspaper
    s += panel(16, 516, 992, 174, {});
    s += rect(30, 558, 830, 2, C.navy, 'opacity="0.5"') + rect(30, 562, 830, 1, C.navy, 'opacity="0.5"');
    s += rect(866, 526, 132, 108, C.panel, 'rx="3"');
    s += SCR.footer();
    return S.doc(W, H, s, defs());
}

// The training line's card, with its shadow around it.
const TRAINING = { x: 16, y: 408, w: 992, h: 92 };
const TRAINING_MARGIN = 8;
function trainingPanel() {
    const t = TRAINING;
    return S.piece(t.x, t.y, t.w, t.h, TRAINING_MARGIN,
        panel(t.x, t.y, t.w, t.h, { fill: '#ffffff' }) + rect(440, 420, 1, 68, C.line), defs());
}

// The newspaper's picture: the cup under the lights.
function cupPicture() {
    const st = S.stadium(120, 96, 58, 'uc');
    let s = st.body;
    s += S.shadowUnder(60, 86, 26);
    s += S.icon('fluent-emoji-flat', 'trophy', 34, 28, 52, 58);
    s += S.icon('fluent-emoji-flat', 'globe-showing-europe-africa', 6, 6, 22, 22);
    return S.doc(120, 96, s, st.defs);
}

const pictures = {
    'titel.png': titles,
    'form8.png': gala,
    'form8_award.png': award,
    'titel_up.png': () => mark(true),
    'titel_down.png': () => mark(false),
    'uicup.png': interCup,
    'uicup_news.png': cupPicture,
    'uicup_training.png': trainingPanel,
};
LEAGUE_FLAGS.forEach((code, i) => { pictures[`titel_flag${i}.png`] = () => leagueFlag(code); });

module.exports = { pictures, keepAlpha: ['form8_award.png', 'uicup_training.png'] };
