// Backgrounds of the framed screens that have their own picture (training,
// private life, career score, press, news page, national team), the
// national coach's five attitudes and the pictures of the private life.
'use strict';
const S = require('./svg');
const F = require('./faces');
const { C } = S;
const SCR = require('./screens');

const { W, H, NAV_Y, NAV_H } = SCR;
const TOP = NAV_Y + NAV_H; // first row below the navigation bar

// Paper body without the pitch marks of the season screen.
function paper() {
    return `<rect x="0" y="${TOP}" width="${W}" height="${H - TOP}" fill="${C.paper}"/>`;
}

function card(x, y, w, h, opts = {}) {
    let s = `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="10" fill="${opts.fill || '#ffffff'}" stroke="${C.line}" filter="url(#drop)"/>`;
    if (opts.accent) s += `<rect x="${x}" y="${y}" width="6" height="${h}" rx="3" fill="${opts.accent}"/>`;
    return s;
}

function underline(x, y, w) {
    return `<rect x="${x}" y="${y}" width="${w}" height="2" fill="${C.green}" opacity="0.7"/>`;
}

// Light stripes behind rows of figures: every other row.
function rows(x, y0, w, h, step, n) {
    let s = '';
    for (let i = 0; i < n; i += 2) s += `<rect x="${x}" y="${y0 + i * step}" width="${w}" height="${h}" rx="4" fill="${C.panel}" opacity="0.55"/>`;
    return s;
}

function framedDoc(content, extraDefs = '') {
    return S.doc(W, H, SCR.topStrip(true) + SCR.navBand(0) + paper() + content + SCR.footer(), SCR.gradDefs() + extraDefs);
}

// --- training (Form1) -----------------------------------------------------------
// Skills and allotment on the left card (rows from y 220, 32 apart; headings
// "Marcadores" at 60 and "Entrenamiento" ending at 608, the after-training
// heading ending over its column at 436), the points on the right card, the
// start button at 660, 334; below it the coach's card: his picture at 660,
// 410 (120 x 120), his word in the bubble from 792, the dive option at 660,
// 556 and a tactics board at the foot. A practice pitch with cones fills the
// lower left.
function training() {
    let s = card(36, 168, 584, 284);
    s += underline(52, 211, 384) + underline(444, 211, 164);
    s += rows(48, 218, 560, 26, 32, 7);
    s += `<rect x="52" y="${220 + 32 * 6 - 5}" width="548" height="1.5" fill="${C.navy}" opacity="0.35"/>`;
    s += card(640, 168, 360, 150);
    s += rows(652, 218, 336, 26, 32, 3);
    s += card(640, 392, 360, 334, { accent: C.green });
    // frame behind the coach and the speech bubble beside him
    s += `<rect x="654" y="404" width="132" height="132" rx="8" fill="${C.panel}" stroke="${C.gold}" stroke-width="2"/>`;
    s += S.icon('game-icons', 'whistle', 680, 430, 80, 80, C.navy, 'opacity="0.12"');
    s += `<path d="M800,406 H976 Q988,406 988,418 V524 Q988,536 976,536 H800 Q788,536 788,524 V478 L774,466 L788,460 V418 Q788,406 800,406 Z" fill="${C.paper}" stroke="${C.line}" stroke-width="1.5"/>`;
    s += `<rect x="656" y="552" width="328" height="72" rx="8" fill="${C.paper}"/>`;
    // tactics board: two lines of crosses and circles with an arrow
    s += `<rect x="660" y="636" width="320" height="78" rx="6" fill="${C.greenDark}" opacity="0.9"/>`;
    s += `<rect x="668" y="644" width="304" height="62" fill="none" stroke="#ffffff" stroke-width="1.5" opacity="0.6"/>`;
    s += `<path d="M820,644 V706" stroke="#ffffff" stroke-width="1.5" opacity="0.6"/><circle cx="820" cy="675" r="12" fill="none" stroke="#ffffff" stroke-width="1.5" opacity="0.6"/>`;
    for (const [x, y] of [[700, 660], [700, 690], [748, 675], [790, 660]]) {
        s += `<circle cx="${x}" cy="${y}" r="6" fill="none" stroke="${C.gold}" stroke-width="2.2"/>`;
    }
    for (const [x, y] of [[868, 662], [868, 690], [920, 676], [950, 656]]) {
        s += `<path d="M${x - 5},${y - 5} l10,10 M${x + 5},${y - 5} l-10,10" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round"/>`;
    }
    s += `<path d="M756,675 Q800,640 850,668" stroke="${C.gold}" stroke-width="2" fill="none" stroke-dasharray="5 4"/><path d="M850,668 l-9,-1 l5,-7 Z" fill="${C.gold}"/>`;
    // practice pitch: slalom cones and the ball's path
    s += SCR.pitchStripes(36, 470, 584, 256, 10);
    s += `<rect x="36" y="470" width="584" height="256" fill="none" stroke="${C.line}"/>`;
    s += `<rect x="52" y="486" width="552" height="224" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.8"/>`;
    s += `<rect x="52" y="548" width="60" height="100" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.8"/>`;
    s += `<path d="M130,598 C170,540 200,540 230,598 S290,656 330,598 S390,540 430,598 S490,656 520,598" stroke="#ffffff" stroke-width="2.5" fill="none" stroke-dasharray="8 7" opacity="0.75"/>`;
    for (const x of [180, 280, 380, 480]) {
        s += `<ellipse cx="${x}" cy="${612}" rx="13" ry="4" fill="#000" opacity="0.25"/>`;
        s += `<path d="M${x - 11},610 L${x - 4},580 L${x + 4},580 L${x + 11},610 Z" fill="${C.gold}" stroke="#c98a12" stroke-width="1"/>`;
        s += `<rect x="${x - 8}" y="592" width="16" height="5" fill="#ffffff" opacity="0.85"/>`;
        s += `<rect x="${x - 14}" y="608" width="28" height="5" rx="2" fill="#e0a11f"/>`;
    }
    s += S.ball(130, 598, 14);
    s += S.icon('game-icons', 'whistle', 548, 652, 52, 52, '#ffffff', 'opacity="0.55"');
    return framedDoc(s);
}

// --- private life (Form5) --------------------------------------------------------
// Left card: the money rows (captions from x 36, figures right-aligned up to
// 336, rows at y 230, 258 (two lines), 298, 326, 354, 382), the button
// column at 350..510 from y 206, and below the figures five frames for the
// possessions (92 x 92 at 35/139/243, 432 and 87/191, 540). Middle card:
// the condition (y 214, 244). Right card: the private rows (y 212..322) and
// two frames for the partner (798, 362) and the children (798, 540), 160 x
// 160 each.
const POSSESSION_SLOTS = [[35, 432, 'car-key'], [139, 432, 'house'], [243, 432, 'airplane'], [87, 540, 'gem-necklace'], [191, 540, 'pocket-watch']];
const FAMILY_SLOTS = [[798, 362, 'hearts'], [798, 540, 'baby-face']];

function privateLife() {
    let s = card(24, 162, 496, 564);
    s += underline(40, 201, 300);
    // the money rows: stripes under each row, the fortune as the sum
    const ROWS = [[226, 24], [254, 38], [294, 24], [322, 24], [350, 24]];
    ROWS.forEach(([y, h], i) => {
        s += `<rect x="32" y="${y}" width="306" height="${h}" rx="4" fill="${C.panel}" opacity="${i % 2 ? 0.35 : 0.7}"/>`;
    });
    s += `<rect x="32" y="376" width="306" height="2" fill="${C.navy}" opacity="0.5"/>`;
    s += `<rect x="32" y="379" width="306" height="26" rx="4" fill="${C.gold}" opacity="0.22"/>`;
    // the buttons' column
    s += `<rect x="342" y="198" width="176" height="520" rx="8" fill="${C.panel}" opacity="0.5"/>`;
    s += `<rect x="350" y="365" width="160" height="1.5" fill="${C.navy}" opacity="0.3"/>`;
    // the possessions: a frame for each, a faint sign while it is empty
    s += `<rect x="32" y="420" width="306" height="2" fill="${C.green}" opacity="0.5"/>`;
    for (const [x, y, ic] of POSSESSION_SLOTS) {
        s += `<rect x="${x - 3}" y="${y - 3}" width="98" height="98" rx="10" fill="${C.panel}" stroke="${C.gold}" stroke-width="1.5"/>`;
        s += S.icon('game-icons', ic, x + 21, y + 21, 50, 50, C.navy, 'opacity="0.12"');
    }
    s += S.icon('fluent-emoji-flat', 'money-bag', 60, 656, 52, 52, '', 'opacity="0.9"');
    s += S.icon('fluent-emoji-flat', 'key', 128, 668, 36, 36, '', 'opacity="0.9"');
    s += S.icon('game-icons', 'coins', 250, 650, 64, 64, C.gold, 'opacity="0.45"');
    // condition
    s += card(532, 162, 212, 120);
    s += underline(548, 201, 180);
    s += `<rect x="542" y="210" width="192" height="26" rx="4" fill="${C.panel}" opacity="0.7"/>`;
    s += `<rect x="542" y="240" width="192" height="26" rx="4" fill="${C.panel}" opacity="0.35"/>`;
    // the middle below: a house with its garden, drawn softly
    s += `<circle cx="638" cy="480" r="92" fill="${C.green}" opacity="0.06"/>`;
    s += S.icon('game-icons', 'family-house', 568, 406, 140, 140, C.navy, 'opacity="0.09"');
    s += S.icon('fluent-emoji-flat', 'house-with-garden', 590, 600, 96, 96);
    // private
    s += card(756, 162, 244, 564);
    s += underline(772, 201, 212);
    // its five rows' stripes are pictures of their own (privateRow): the
    // screen shows a stripe only under a row that holds something
    for (const [x, y, ic] of FAMILY_SLOTS) {
        s += `<rect x="${x - 6}" y="${y - 6}" width="172" height="172" rx="12" fill="${C.panel}" stroke="${C.gold}" stroke-width="2"/>`;
        s += S.icon('game-icons', ic, x + 40, y + 40, 80, 80, ic === 'hearts' ? C.red : C.navy, 'opacity="0.12"');
    }
    return framedDoc(s);
}

// A stripe of the private card's rows, darker for the first, third and
// fifth row.
function privateRow(dark) {
    return S.doc(226, 26, `<rect width="226" height="26" rx="4" fill="${C.panel}" opacity="${dark ? 0.7 : 0.35}"/>`);
}

// --- career score (Form6) -------------------------------------------------------
// The score sheet on the left (rows 170..640), the all-time best on the
// right, the clubs below it; medals at the foot of the page.
function careerScore() {
    let s = card(40, 160, 448, 490);
    s += `<rect x="52" y="166" width="424" height="32" rx="6" fill="${C.gold}" opacity="0.18"/>`;
    s += rows(52, 220, 424, 22, 22, 4);
    s += rows(52, 312, 424, 22, 22, 4);
    s += rows(52, 426, 424, 22, 22, 8);
    for (const y of [197, 289, 403]) s += `<rect x="52" y="${y}" width="424" height="1" fill="${C.line}"/>`;
    s += `<rect x="52" y="608" width="424" height="32" rx="6" fill="${C.red}" opacity="0.08"/>`;
    s += card(540, 160, 460, 384);
    s += underline(556, 198, 428);
    s += S.icon('game-icons', 'laurels-trophy', 820, 360, 170, 170, C.navy, 'opacity="0.05"');
    s += card(540, 552, 460, 100);
    s += S.icon('fluent-emoji-flat', '1st-place-medal', 44, 662, 60, 60);
    s += S.icon('fluent-emoji-flat', '2nd-place-medal', 100, 668, 54, 54);
    s += S.icon('fluent-emoji-flat', '3rd-place-medal', 150, 672, 50, 50);
    return framedDoc(s);
}

// --- press (Form7) ---------------------------------------------------------------
// Six statements stacked on the left card (from y 200), the answer in the
// speech bubble below it, a press table with microphones and flashes right.
function press() {
    let s = card(36, 168, 520, 360);
    s += underline(52, 190, 197);  // under "Declaraciones a la prensa" in Liberation Sans Bold 16 px
    // speech bubble for the reaction
    s += `<path d="M46,548 H546 a10,10 0 0 1 10,10 V706 a10,10 0 0 1 -10,10 H46 a10,10 0 0 1 -10,-10 V558 a10,10 0 0 1 10,-10 Z" fill="#ffffff" stroke="${C.line}" filter="url(#drop)"/>`;
    s += `<path d="M556,600 L600,584 L556,628 Z" fill="#ffffff" stroke="${C.line}"/><rect x="553" y="598" width="6" height="32" fill="#ffffff"/>`;
    s += `<rect x="46" y="548" width="6" height="168" rx="3" fill="${C.gold}"/>`;
    // press table: backdrop wall, table, microphones, camera flashes
    s += `<rect x="620" y="168" width="380" height="558" rx="10" fill="${C.navy}"/>`;
    s += `<g clip-path="url(#wallclip)">`;
    for (let r = 0; r < 5; r++) for (let c = 0; c < 4; c++) {
        s += `<g opacity="0.16">${crestTile(660 + c * 90 + (r % 2) * 45, 200 + r * 80)}</g>`;
    }
    s += `</g>`;
    for (const [x, y, rr] of [[680, 230, 50], [930, 290, 38], [760, 330, 30]]) {
        s += `<circle cx="${x}" cy="${y}" r="${rr}" fill="#ffffff" opacity="0.18"/><circle cx="${x}" cy="${y}" r="${rr * 0.35}" fill="#ffffff" opacity="0.45"/>`;
    }
    s += `<rect x="620" y="560" width="380" height="24" fill="#e9edf2"/>`;
    s += `<rect x="620" y="584" width="380" height="142" fill="#d6dde6"/>`;
    s += `<rect x="620" y="584" width="380" height="6" fill="${C.gold}"/>`;
    for (const [x, h, col] of [[690, 120, C.red], [760, 150, '#2b3340'], [830, 136, C.green], [900, 112, C.gold]]) {
        s += `<path d="M${x - 12},560 L${x - 12},${560 - h + 30}" stroke="#1b1b1b" stroke-width="5"/>`;
        s += S.icon('fluent-emoji-flat', 'microphone', x - 26, 560 - h - 16, 52, 52);
        s += `<rect x="${x - 25}" y="${560 - h + 40}" width="26" height="16" rx="3" fill="${col}"/>`;
    }
    s += S.icon('fluent-emoji-flat', 'camera-with-flash', 870, 626, 90, 90);
    s += `<rect x="620" y="168" width="380" height="558" rx="10" fill="none" stroke="${C.line}"/>`;
    return framedDoc(s, `<clipPath id="wallclip"><rect x="620" y="168" width="380" height="392" rx="10"/></clipPath>`);
}

function crestTile(x, y) {
    return `<g transform="translate(${x},${y}) scale(0.28)"><path d="M64,4 L118,18 Q120,78 64,124 Q8,78 10,18 Z" fill="#ffffff"/></g>`;
}

// --- news page (erg) -------------------------------------------------------------
// A light panel behind the magazine title, the headline and the lead lines
// (x 37..830, y 186..362; the headline takes two lines); three navy boxes for the private news
// (37, 433, 777 x 97), finances (37, 537, 401 x 137) and sports
// (445, 537, 369 x 137), whose captions and texts are white; the newspaper
// on the right.
function newsPage() {
    let s = `<rect x="24" y="176" width="812" height="196" rx="10" fill="#ffffff" stroke="${C.line}" filter="url(#drop)"/>`;
    s += `<rect x="24" y="176" width="812" height="8" rx="4" fill="${C.red}"/>`;
    s += `<rect x="40" y="256" width="780" height="2" fill="${C.navy}" opacity="0.6"/>`;
    s += `<rect x="40" y="260" width="780" height="1" fill="${C.navy}" opacity="0.3"/>`;
    const box = (x, y, w, h) => `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="10" fill="url(#navyv)" stroke="${C.gold}" stroke-width="1.5" filter="url(#drop)"/>`;
    s += box(37, 433, 777, 97) + box(37, 537, 401, 137) + box(445, 537, 369, 137);
    s += `<rect x="24" y="420" width="812" height="2" fill="${C.line}"/>`;
    // the paper on the right: folded pages with columns of text
    s += `<g transform="translate(862,190) rotate(4)">` +
        `<rect x="4" y="6" width="132" height="178" fill="#000" opacity="0.12"/>` +
        `<rect x="0" y="0" width="132" height="178" fill="#ffffff" stroke="${C.line}"/>` +
        `<rect x="10" y="10" width="112" height="18" fill="${C.red}"/>` +
        `<rect x="10" y="36" width="112" height="6" fill="${C.navy}" opacity="0.7"/>` +
        `<rect x="10" y="48" width="52" height="44" fill="${C.green}" opacity="0.6"/>` +
        Array.from({ length: 7 }, (_, i) => `<rect x="70" y="${48 + i * 7}" width="52" height="3" fill="${C.navy}" opacity="0.3"/>`).join('') +
        Array.from({ length: 10 }, (_, i) => `<rect x="10" y="${102 + i * 7}" width="${i % 4 === 3 ? 70 : 112}" height="3" fill="${C.navy}" opacity="0.3"/>`).join('') +
        `</g>`;
    s += S.icon('fluent-emoji-flat', 'rolled-up-newspaper', 880, 430, 110, 110);
    s += S.icon('game-icons', 'newspaper', 860, 570, 130, 130, C.navy, 'opacity="0.06"');
    return framedDoc(s);
}

// --- national team (national) ---------------------------------------------------
// Nation, competition and strength top left (flag at 60, 180), the coach's
// card with a frame for his picture (60, 330, 120 x 120) and his opinion,
// the next match top right, status and points below left, the three
// contacts below right (buttons from 700, 600).
function national() {
    let s = card(36, 168, 584, 140);
    s += `<rect x="56" y="176" width="48" height="38" rx="4" fill="${C.panel}"/>`;
    s += underline(52, 218, 552);
    s += card(640, 168, 360, 140);
    s += underline(656, 206, 328);
    s += card(36, 318, 964, 150, { accent: C.gold });
    s += `<rect x="54" y="324" width="132" height="132" rx="8" fill="${C.panel}" stroke="${C.gold}" stroke-width="2"/>`;
    s += `<rect x="196" y="326" width="570" height="68" rx="8" fill="${C.paper}"/>`;
    s += card(36, 480, 584, 246);
    s += underline(52, 516, 552);
    s += card(640, 480, 360, 246);
    s += underline(656, 516, 328);
    // a flag on its pole and a laurel, softly
    s += S.icon('game-icons', 'flying-flag', 420, 540, 180, 180, C.navy, 'opacity="0.05"');
    s += S.icon('game-icons', 'laurel-crown', 860, 200, 120, 100, C.gold, 'opacity="0.35"');
    return framedDoc(s);
}

// --- the national coach: 1 angry .. 5 delighted (120 x 120) ------------------------
const COACH_SIZE = 120;
const COACH_EXPR = ['furious', 'doubt', 'neutral', 'smile', 'delight'];

function coach(k) {
    const w = COACH_SIZE, h = COACH_SIZE;
    const st = S.stadium(w, h, 86, `nc${k}`);
    const cx = 60, cy = 50, r = 25;
    let body = st.body;
    body += F.shoulders(cx, cy, r, C.skin[0], { color: '#2b3340', collar: 'suit', tie: C.red });
    body += `<circle cx="${cx + r * 1.05}" cy="${cy + r * 2.05}" r="${r * 0.13}" fill="${C.gold}"/>`;
    body += F.face(cx, cy, r, { skin: C.skin[0], hair: '#9aa0a6', style: 'receding', expr: COACH_EXPR[k - 1], browColor: '#6b7177' });
    if (k === 1) {
        // anger mark and steam
        body += `<g transform="translate(${cx + r * 0.95},${cy - r * 0.95})" stroke="${C.red}" stroke-width="2.6" stroke-linecap="round" fill="none">` +
            `<path d="M-6,-2 q4,0 4,-4 M2,-6 q0,4 4,4 M6,2 q-4,0 -4,4 M-2,6 q0,-4 -4,-4"/></g>`;
    }
    if (k === 2) body += S.text('?', cx + r * 1.25, cy - r * 0.5, 22, C.gold, { bold: true, stroke: C.navyDark, strokeWidth: 3 });
    if (k === 5) {
        // thumbs up
        body += `<g transform="translate(${cx + r * 1.45},${cy + r * 1.6})">` +
            `<rect x="-5" y="-17" width="9" height="17" rx="4.5" fill="${C.skin[0]}" stroke="${S.shade(C.skin[0], 0.75)}" stroke-width="1"/>` +
            `<rect x="-9" y="-5" width="22" height="19" rx="6" fill="${C.skin[0]}" stroke="${S.shade(C.skin[0], 0.75)}" stroke-width="1"/>` +
            `<path d="M4,0 h8 M4,5 h8 M4,10 h8" stroke="${S.shade(C.skin[0], 0.75)}" stroke-width="1"/>` +
            `<rect x="-10" y="12" width="22" height="14" fill="#2b3340"/></g>`;
        body += S.icon('fluent-emoji-flat', 'sparkles', 4, 6, 26, 26);
    }
    return S.doc(w, h, body, st.defs);
}

// --- the club coach's verdict on the training (120 x 120) ------------------------
// 1 clutching his head, 2 pleased with a clipboard, 3 cheering, 4 shrugging
// with open hands. A tracksuit and a whistle on its cord, on the practice
// ground.
const CLUB = { skin: C.skin[3], hair: '#2b1a10', suit: C.navy, trim: C.gold };
const CLUB_EXPR = [
    ['sad', { open: 0.5, curve: -0.7 }],
    ['smile', {}],
    ['delight', {}],
    ['doubt', { lift: 0.35 }],
];

function hand(x, y, rr) {
    return `<circle cx="${x}" cy="${y}" r="${rr}" fill="${CLUB.skin}" stroke="${S.shade(CLUB.skin, 0.75)}" stroke-width="1"/>`;
}

function sleeve(x0, y0, x1, y1, w) {
    return `<path d="M${x0},${y0} L${x1},${y1}" stroke="${CLUB.suit}" stroke-width="${w}" stroke-linecap="round"/>` +
        `<path d="M${x0},${y0} L${x1},${y1}" stroke="${CLUB.trim}" stroke-width="1.6" stroke-linecap="round" opacity="0.9"/>`;
}

function clubCoach(k) {
    const w = COACH_SIZE, h = COACH_SIZE;
    const st = S.stadium(w, h, 78, `cc${k}`);
    const cx = 60, cy = k === 4 ? 46 : 50, r = 24;
    let body = st.body;
    // shrugging lifts the shoulders
    const sy = k === 4 ? cy - 3 : cy;
    body += F.shoulders(cx, sy, r, CLUB.skin, { color: CLUB.suit, collar: 'track', trim: CLUB.trim });
    // the whistle on its cord
    body += `<path d="M${cx - r * 0.38},${sy + r * 1.12} Q${cx - r * 0.1},${sy + r * 2.0} ${cx + r * 0.42},${sy + r * 1.95}" stroke="#d0d4da" stroke-width="1.3" fill="none"/>`;
    body += `<rect x="${cx + r * 0.36}" y="${sy + r * 1.84}" width="${r * 0.5}" height="${r * 0.26}" rx="${r * 0.1}" fill="#c9ced6" stroke="#6b7177" stroke-width="0.8"/>`;
    const [expr, tweak] = CLUB_EXPR[k - 1];
    const head = F.face(cx, cy, r, { skin: CLUB.skin, hair: CLUB.hair, style: 'short', expr, tweak });
    if (k === 1) {
        // hands clutching both sides of the head
        body += head;
        body += sleeve(cx - r * 1.6, cy + r * 2.6, cx - r * 1.35, cy - r * 0.1, 11);
        body += sleeve(cx + r * 1.6, cy + r * 2.6, cx + r * 1.35, cy - r * 0.1, 11);
        body += hand(cx - r * 1.0, cy - r * 0.45, r * 0.3) + hand(cx + r * 1.0, cy - r * 0.45, r * 0.3);
        body += `<path d="M${cx - r * 1.15},${cy - r * 0.7} l${r * 0.25},${r * 0.05} M${cx + r * 1.15},${cy - r * 0.7} l${-r * 0.25},${r * 0.05}" stroke="${S.shade(CLUB.skin, 0.7)}" stroke-width="1"/>`;
        // sweat drops
        body += `<path d="M${cx + r * 1.5},${cy - r * 1.05} q-4,7 0,9 q4,-2 0,-9 Z" fill="#7cc4f0"/>`;
        body += `<path d="M${cx - r * 1.55},${cy - r * 0.95} q-3,6 0,7 q3,-1 0,-7 Z" fill="#7cc4f0"/>`;
    } else if (k === 2) {
        body += head;
        // the clipboard held against the chest, ticked
        const bx = cx + r * 0.15, by = cy + r * 1.45;
        body += `<g transform="rotate(-8 ${bx + 18} ${by + 22})">` +
            `<rect x="${bx}" y="${by}" width="36" height="44" rx="3" fill="#9c6b3c" stroke="#6e4a27" stroke-width="1"/>` +
            `<rect x="${bx + 4}" y="${by + 6}" width="28" height="35" fill="#ffffff"/>` +
            `<rect x="${bx + 12}" y="${by - 2}" width="12" height="6" rx="2" fill="#b0b6be" stroke="#6b7177" stroke-width="0.8"/>` +
            `<path d="M${bx + 8},${by + 14} l3,3 l5,-6 M${bx + 8},${by + 24} l3,3 l5,-6 M${bx + 8},${by + 34} l3,3 l5,-6" stroke="${C.green}" stroke-width="2" fill="none" stroke-linecap="round"/>` +
            `<path d="M${bx + 19},${by + 14} h9 M${bx + 19},${by + 24} h9 M${bx + 19},${by + 34} h9" stroke="#9aa3ad" stroke-width="1.5"/></g>`;
        body += sleeve(cx - r * 1.55, cy + r * 2.9, bx - 2, by + 30, 11);
        body += hand(bx + 2, by + 30, r * 0.26);
        body += sleeve(cx + r * 1.6, cy + r * 2.9, bx + 38, by + 36, 11);
        body += hand(bx + 36, by + 34, r * 0.26);
    } else if (k === 3) {
        // both fists raised high
        body += sleeve(cx - r * 1.5, cy + r * 1.9, cx - r * 1.9, cy - r * 0.9, 11);
        body += sleeve(cx + r * 1.5, cy + r * 1.9, cx + r * 1.9, cy - r * 0.9, 11);
        body += head;
        body += hand(cx - r * 1.95, cy - r * 1.15, r * 0.32) + hand(cx + r * 1.95, cy - r * 1.15, r * 0.32);
        body += S.icon('fluent-emoji-flat', 'sparkles', 46, 2, 28, 28);
    } else {
        // elbows out, open palms up
        body += head;
        for (const side of [-1, 1]) {
            const ex = cx + side * r * 1.95, ey = sy + r * 2.35;
            const hx = cx + side * r * 2.0, hy = sy + r * 1.45;
            body += sleeve(cx + side * r * 1.5, sy + r * 1.45, ex, ey, 10);
            body += sleeve(ex, ey, hx, hy + 4, 10);
            body += `<ellipse cx="${hx}" cy="${hy}" rx="8" ry="5" fill="${CLUB.skin}" stroke="${S.shade(CLUB.skin, 0.75)}" stroke-width="1"/>`;
            // fingers flat and spread outwards, the thumb up on the inner side
            body += `<path d="M${hx},${hy - 2} L${hx + side * 12},${hy - 6} L${hx + side * 12},${hy - 1} L${hx + side * 2},${hy + 3} Z" fill="${CLUB.skin}" stroke="${S.shade(CLUB.skin, 0.75)}" stroke-width="1" stroke-linejoin="round"/>`;
            body += `<circle cx="${hx - side * 5}" cy="${hy - 5}" r="2.6" fill="${CLUB.skin}" stroke="${S.shade(CLUB.skin, 0.75)}" stroke-width="1"/>`;
        }
        body += S.text('?', cx + r * 1.3, cy - r * 0.75, 18, C.gold, { bold: true, stroke: C.navyDark, strokeWidth: 3 });
    }
    return S.doc(w, h, body, st.defs);
}

// --- private life pictures (160 x 160) ------------------------------------------
const LIFE_SIZE = 160;

function outdoor(id, inner, opts = {}) {
    const w = LIFE_SIZE, h = LIFE_SIZE, ground = opts.ground || 118;
    const defs = `<linearGradient id="${id}sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8fbde6"/><stop offset="1" stop-color="#e3f0fa"/></linearGradient>` +
        `<linearGradient id="${id}lawn" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${C.greenLight}"/><stop offset="1" stop-color="${C.green}"/></linearGradient>`;
    let s = `<rect width="${w}" height="${h}" fill="url(#${id}sky)"/>`;
    s += `<circle cx="132" cy="26" r="13" fill="#ffe27a"/><circle cx="132" cy="26" r="20" fill="#ffe27a" opacity="0.3"/>`;
    s += `<ellipse cx="38" cy="30" rx="20" ry="7" fill="#ffffff" opacity="0.85"/><ellipse cx="50" cy="25" rx="12" ry="7" fill="#ffffff" opacity="0.85"/>`;
    if (!opts.sky) {
        s += `<rect x="0" y="${ground}" width="${w}" height="${h - ground}" fill="url(#${id}lawn)"/>`;
        s += opts.road ? `<rect x="0" y="${ground + 10}" width="${w}" height="${h - ground - 10}" fill="#6b7480"/><path d="M8,${ground + 25} H152" stroke="#ffffff" stroke-width="3" stroke-dasharray="14 10"/>` : '';
    }
    s += inner;
    s += `<rect x="1" y="1" width="${w - 2}" height="${h - 2}" rx="8" fill="none" stroke="${C.navy}" stroke-opacity="0.25" stroke-width="2"/>`;
    return S.doc(w, h, s, defs);
}

function object(name, x, y, size) {
    return `<ellipse cx="${x + size / 2}" cy="${y + size * 0.93}" rx="${size * 0.42}" ry="${size * 0.07}" fill="#000" opacity="0.2"/>` +
        S.icon('fluent-emoji-flat', name, x, y, size, size);
}

function partner(k) {
    // k = 10 .. 16: from angry to happiest
    const expr = ['furious', 'angry', 'annoyed', 'neutral', 'smile', 'happy', 'delight'][k - 10];
    const w = LIFE_SIZE, h = LIFE_SIZE;
    const id = `p${k}`;
    const defs = `<linearGradient id="${id}wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f6e7d3"/><stop offset="1" stop-color="#e8cfb1"/></linearGradient>`;
    let s = `<rect width="${w}" height="${h}" fill="url(#${id}wall)"/>`;
    // a window with a curtain behind her
    s += `<rect x="116" y="14" width="36" height="58" rx="3" fill="#bcdcf4" stroke="#ffffff" stroke-width="4"/><path d="M134,14 v58 M116,43 h36" stroke="#ffffff" stroke-width="3"/>`;
    s += `<path d="M110,10 q8,34 0,70 h10 q-4,-36 0,-70 Z" fill="${C.red}" opacity="0.55"/>`;
    s += `<rect x="0" y="128" width="${w}" height="32" fill="#c9a27a"/>`;
    const cx = 72, cy = 66, r = 32;
    s += F.hairBack(cx, cy, r, 'long', '#5a3420');
    s += F.shoulders(cx, cy, r, C.skin[0], { color: C.green, collar: 'blouse', trim: C.gold });
    s += F.face(cx, cy, r, { skin: C.skin[0], hair: '#5a3420', style: 'long', expr, lashes: true, earrings: true, lip: '#b23a48', noHairBack: true });
    if (k === 10) {
        s += `<g transform="translate(${cx + r * 1.1},${cy - r * 0.9})" stroke="${C.red}" stroke-width="3.4" stroke-linecap="round" fill="none">` +
            `<path d="M-8,-3 q5,0 5,-5 M3,-8 q0,5 5,5 M8,3 q-5,0 -5,5 M-3,8 q0,-5 -5,-5"/></g>`;
    }
    if (k === 11) s += S.icon('fluent-emoji-flat', 'broken-heart', 116, 92, 30, 30);
    if (k === 15) s += S.icon('fluent-emoji-flat', 'red-heart', 122, 94, 26, 26);
    if (k === 16) {
        s += S.icon('fluent-emoji-flat', 'red-heart', 118, 86, 32, 32);
        s += S.icon('fluent-emoji-flat', 'sparkling-heart', 12, 14, 30, 30);
        s += S.icon('fluent-emoji-flat', 'two-hearts', 118, 126, 28, 28);
    }
    s += `<rect x="1" y="1" width="${w - 2}" height="${h - 2}" rx="8" fill="none" stroke="${C.navy}" stroke-opacity="0.25" stroke-width="2"/>`;
    return S.doc(w, h, s, defs);
}

function baby() {
    const w = LIFE_SIZE, h = LIFE_SIZE;
    let s = `<rect width="${w}" height="${h}" fill="#e6f1fb"/>`;
    for (let i = 0; i < 6; i++) s += `<circle cx="${18 + i * 26}" cy="${18 + (i % 2) * 14}" r="4" fill="#ffffff"/>`;
    s += `<ellipse cx="80" cy="128" rx="70" ry="22" fill="#f7c6d9"/>`;
    s += `<ellipse cx="80" cy="124" rx="62" ry="16" fill="#fbdbe7"/>`;
    s += S.icon('fluent-emoji-flat', 'baby', 34, 36, 92, 92);
    s += S.icon('fluent-emoji-flat', 'baby-bottle', 118, 92, 34, 34);
    s += `<rect x="1" y="1" width="${w - 2}" height="${h - 2}" rx="8" fill="none" stroke="${C.navy}" stroke-opacity="0.25" stroke-width="2"/>`;
    return S.doc(w, h, s);
}

// A jeweller's window: velvet cushion under a soft light.
function showcase(id, inner) {
    const w = LIFE_SIZE, h = LIFE_SIZE;
    const defs = `<radialGradient id="${id}light" cx="0.5" cy="0.3" r="0.7"><stop offset="0" stop-color="#3a4f86"/><stop offset="1" stop-color="${C.navyDark}"/></radialGradient>` +
        `<linearGradient id="${id}velvet" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9b1c31"/><stop offset="1" stop-color="#5e0f1d"/></linearGradient>`;
    let s = `<rect width="${w}" height="${h}" fill="url(#${id}light)"/>`;
    s += `<path d="M46,0 L20,120 H140 L114,0 Z" fill="#ffffff" opacity="0.07"/>`;
    s += `<ellipse cx="80" cy="128" rx="68" ry="20" fill="url(#${id}velvet)"/>`;
    s += `<ellipse cx="80" cy="122" rx="60" ry="12" fill="#b52a42" opacity="0.6"/>`;
    s += `<rect x="0" y="146" width="${w}" height="14" fill="${C.gold}" opacity="0.8"/>`;
    s += inner;
    for (const [x, y, r] of [[22, 30, 3], [138, 46, 2.5], [30, 84, 2], [128, 18, 2]]) {
        s += `<path d="M${x},${y - r * 3} L${x + r},${y - r} L${x + r * 3},${y} L${x + r},${y + r} L${x},${y + r * 3} L${x - r},${y + r} L${x - r * 3},${y} L${x - r},${y - r} Z" fill="#ffffff" opacity="0.85"/>`;
    }
    s += `<rect x="1" y="1" width="${w - 2}" height="${h - 2}" rx="8" fill="none" stroke="${C.navy}" stroke-opacity="0.25" stroke-width="2"/>`;
    return S.doc(w, h, s, defs);
}

// Picture 17 stands for "no picture": one transparent pixel.
function blank() {
    return S.doc(1, 1, '');
}

const LIFE = {
    1: () => outdoor('l1', object('house', 28, 22, 104)),
    2: () => outdoor('l2', object('houses', 14, 16, 132)),
    3: () => outdoor('l3', object('house-with-garden', 8, 4, 128) + S.icon('fluent-emoji-flat', 'house', 88, 28, 72, 72) +
        `<rect x="40" y="126" width="96" height="22" rx="11" fill="#5cc3ef" stroke="#ffffff" stroke-width="3"/><path d="M56,137 q8,-5 16,0 t16,0 t16,0" stroke="#ffffff" stroke-width="2" fill="none" opacity="0.8"/>`),
    4: () => outdoor('l4', object('castle', 12, 8, 136)),
    5: () => outdoor('l5', object('automobile', 34, 54, 92), { road: true }),
    6: () => outdoor('l6', object('minibus', 22, 40, 116), { road: true }),
    7: () => outdoor('l7', object('racing-car', 18, 22, 124) + `<path d="M6,92 h22 M2,104 h30 M10,116 h18" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.8"/>`, { road: true }),
    8: () => outdoor('l8', `<path d="M0,120 H160" stroke="#ffffff" stroke-width="2" opacity="0.6"/>` + S.icon('fluent-emoji-flat', 'airplane', 22, 30, 116, 116) +
        `<ellipse cx="120" cy="128" rx="26" ry="8" fill="#ffffff" opacity="0.9"/><ellipse cx="136" cy="122" rx="14" ry="8" fill="#ffffff" opacity="0.9"/>`, { sky: true }),
    9: baby,
    17: blank,
    18: () => showcase('l18', S.icon('fluent-emoji-flat', 'watch', 30, 22, 100, 100)),
    19: () => showcase('l19', S.icon('fluent-emoji-flat', 'gem-stone', 20, 40, 76, 76) + S.icon('fluent-emoji-flat', 'ring', 78, 30, 70, 70)),
};

const pictures = {
    'form1.png': training,
    'form5.png': privateLife,
    'form5_row_dark.png': () => privateRow(true),
    'form5_row_light.png': () => privateRow(false),
    'form6.png': careerScore,
    'form7.png': press,
    'erg.png': newsPage,
    'national.png': national,
};
for (let k = 1; k <= 5; k++) pictures[`national_coach${k}.png`] = () => coach(k);
for (let k = 1; k <= 19; k++) pictures[`form5_${String(k).padStart(2, '0')}.png`] = LIFE[k] || (() => partner(k));
for (let k = 1; k <= 4; k++) pictures[`form1_coach${k}.png`] = () => clubCoach(k);

module.exports = { pictures, keepAlpha: ['form5_17.png', 'form5_row_dark.png', 'form5_row_light.png'] };
