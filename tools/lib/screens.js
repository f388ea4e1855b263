// Splash, logo, set-up screen, main window, navigation bar, flags and the
// backgrounds of the season screen, career record and fixture list.
'use strict';
const S = require('./svg');
const { C } = S;

const W = 1024, H = 768;

// Nation flags in the numbering the game keeps (picture k = nation k);
// picture 6 belongs to no nation and shows the game's own flag.
const NATION_FLAGS = [null, 'de', 'es', 'it', 'fr', 'gb-eng', null, 'nl', 'at', 'ch', 'pt', 'us', 'br', 'ar'];
const FLAG_W = 40, FLAG_H = 30;

// Set-up screen: painted flags under the click areas.
const NATION_ROW = { y: 154, w: 65, h: 55, xs: [49, 128, 286, 207, 365, 444, 523, 602, 681, 760, 839, 918],
    codes: ['de', 'gb-eng', 'fr', 'es', 'it', 'nl', 'at', 'ch', 'pt', 'us', 'br', 'ar'] };
const LEAGUE_ROW = { y: 350, w: 40, h: 40, xs: [49, 97, 145, 193, 241, 289, 337, 385, 433, 481],
    codes: ['de', 'gb-eng', 'fr', 'es', 'it', 'nl', 'at', 'ch', 'us', 'ar'] };

// Navigation bar: the ten click areas of the main window, left to right,
// with the index each one carries and its icon. Every caption in one size;
// each area's room between its dividers holds its caption.
const NAV_Y = 94, NAV_H = 60, NAV_SIZE = 10.5;
const NAV = [
    { index: 0, x: 48, y: 98, w: 72, h: 50, caption: 'OPCIONES', icon: 'cog' },
    { index: 1, x: 130, y: 98, w: 94, h: 50, caption: 'ESTADÍSTICAS', icon: 'histogram' },
    { index: 2, x: 234, y: 98, w: 88, h: 50, caption: 'PUNTUACIÓN', icon: 'podium-winner' },
    { index: 3, x: 332, y: 98, w: 93, h: 50, caption: 'VIDA PRIVADA', icon: 'family-house' },
    { index: 4, x: 435, y: 98, w: 76, h: 50, caption: 'PERIÓDICO', icon: 'newspaper' },
    { index: 5, x: 521, y: 98, w: 61, h: 50, caption: 'PRENSA', icon: 'microphone' },
    { index: 6, x: 592, y: 98, w: 79, h: 50, caption: 'SELECCIÓN', icon: 'flying-flag' },
    { index: 9, x: 681, y: 98, w: 100, h: 50, caption: 'CLASIFICACIÓN', icon: 'checklist' },
    { index: 7, x: 791, y: 98, w: 110, h: 50, caption: 'ENTRENAMIENTO', icon: 'whistle' },
    { index: 8, x: 911, y: 98, w: 64, h: 50, caption: 'PARTIDO', icon: 'soccer-ball' },
];

// --- pieces ------------------------------------------------------------------

function gradDefs() {
    return `<linearGradient id="navyv" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${C.navyLight}"/><stop offset="1" stop-color="${C.navyDark}"/></linearGradient>` +
        `<linearGradient id="pitchv" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${C.greenLight}"/><stop offset="1" stop-color="${C.greenDark}"/></linearGradient>` +
        `<linearGradient id="paperv" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="${C.panel}"/></linearGradient>` +
        `<filter id="drop" x="-5%" y="-5%" width="110%" height="120%"><feGaussianBlur in="SourceAlpha" stdDeviation="2.5"/><feOffset dx="0" dy="2" result="o"/><feComponentTransfer><feFuncA type="linear" slope="0.3"/></feComponentTransfer><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>` +
        `<filter id="dropS" x="-10%" y="-10%" width="120%" height="130%"><feGaussianBlur in="SourceAlpha" stdDeviation="1"/><feOffset dx="0" dy="1" result="o"/><feComponentTransfer><feFuncA type="linear" slope="0.45"/></feComponentTransfer><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>`;
}

// The crest of the game: a navy shield with a gold rim and a ball.
function crest(x, y, size) {
    const s = size / 128;
    return `<g transform="translate(${x},${y}) scale(${s})">` +
        `<path d="M64,4 L118,18 Q120,78 64,124 Q8,78 10,18 Z" fill="${C.gold}"/>` +
        `<path d="M64,11 L112,23 Q112,75 64,116 Q16,75 16,23 Z" fill="${C.navy}"/>` +
        `<path d="M64,11 L112,23 Q112,40 110,50 L18,50 Q16,40 16,23 Z" fill="${C.green}"/>` +
        `<path d="M20,50 h88" stroke="${C.gold}" stroke-width="3"/>` +
        `<text x="64" y="44" ${S.FONT} font-size="30" font-weight="bold" text-anchor="middle" fill="#ffffff">Q</text>` +
        S.ball(64, 80, 24) +
        `</g>`;
}

function pitchStripes(x, y, w, h, n) {
    let s = `<rect x="${x}" y="${y}" width="${w}" height="${h}" fill="url(#pitchv)"/>`;
    for (let i = 0; i < n; i += 2) s += `<rect x="${x + (w * i) / n}" y="${y}" width="${w / n}" height="${h}" fill="#ffffff" opacity="0.045"/>`;
    return s;
}

// Top strip of the framed screens: title on the left, calm light panel for
// the player header on the right.
function topStrip(withTitle) {
    let s = `<rect x="0" y="0" width="${W}" height="${NAV_Y}" fill="url(#paperv)"/>`;
    if (withTitle) {
        s += crest(20, 12, 68);
        s += S.text('Quindaro', 96, 62, 40, C.navy, { bold: true });
    }
    s += `<rect x="300" y="8" width="712" height="78" rx="8" fill="#ffffff" stroke="${C.line}" stroke-width="1.5"/>`;
    s += `<rect x="300" y="${NAV_Y - 3}" width="${W - 300}" height="3" fill="${C.gold}" opacity="0"/>`;
    return s;
}

// The navigation band: ten icons with captions over the click areas.
// dy moves the whole band (0 on the screens, -NAV_Y in the bar picture).
function navBand(dy) {
    let s = `<rect x="0" y="${NAV_Y + dy}" width="${W}" height="${NAV_H}" fill="url(#navyv)"/>`;
    s += `<rect x="0" y="${NAV_Y + dy}" width="${W}" height="2" fill="${C.gold}"/>`;
    s += `<rect x="0" y="${NAV_Y + NAV_H - 3 + dy}" width="${W}" height="3" fill="${C.green}"/>`;
    NAV.forEach((n, i) => {
        const cx = n.x + n.w / 2, top = n.y + dy;
        if (i > 0) {
            const prev = NAV[i - 1], sx = (prev.x + prev.w + n.x) / 2;
            s += `<rect x="${sx - 0.5}" y="${NAV_Y + 12 + dy}" width="1" height="${NAV_H - 24}" fill="#ffffff" opacity="0.18"/>`;
        }
        const iconSize = 26;
        const iy = top + (n.h - 50) / 2 + 3;
        const col = n.index === 8 ? C.gold : '#ffffff';
        s += S.icon('game-icons', n.icon, cx - iconSize / 2, iy, iconSize, iconSize, col);
        s += S.text(n.caption, cx, iy + 42, NAV_SIZE, col, { bold: true, anchor: 'middle', spacing: 0.2 });
    });
    return s;
}

function footer() {
    return `<rect x="0" y="${H - 26}" width="${W}" height="26" fill="url(#pitchv)"/>` +
        `<rect x="0" y="${H - 26}" width="${W}" height="3" fill="#ffffff" opacity="0.8"/>` +
        `<rect x="0" y="${H - 29}" width="${W}" height="3" fill="${C.navy}"/>`;
}

// Paper body with a faint icon in the lower right corner.
function body(watermark) {
    let s = `<rect x="0" y="${NAV_Y + NAV_H}" width="${W}" height="${H - NAV_Y - NAV_H}" fill="${C.paper}"/>`;
    s += `<path d="M0,${H - 29} L${W},${H - 29}" stroke="${C.line}"/>`;
    // faint centre circle and halfway line of a pitch across the body
    s += `<circle cx="${W / 2}" cy="460" r="140" fill="none" stroke="${C.navy}" stroke-opacity="0.035" stroke-width="10"/>`;
    s += `<path d="M${W / 2},${NAV_Y + NAV_H} V${H - 29}" stroke="${C.navy}" stroke-opacity="0.035" stroke-width="10"/>`;
    if (watermark) s += S.icon('game-icons', watermark, W - 250, H - 290, 230, 230, C.navy, 'opacity="0.05"');
    return s;
}

// --- pictures ------------------------------------------------------------------

function splash() {
    const defs = gradDefs() +
        `<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b9d3ea"/><stop offset="0.75" stop-color="#eef4f9"/><stop offset="1" stop-color="#f7fafc"/></linearGradient>` +
        `<linearGradient id="band" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${C.navyDark}" stop-opacity="0.55"/><stop offset="1" stop-color="${C.navyDark}" stop-opacity="0.75"/></linearGradient>` +
        `<clipPath id="pitchclip"><rect x="0" y="448" width="${W}" height="320"/></clipPath>`;
    let s = `<rect width="${W}" height="${H}" fill="url(#sky)"/>`;
    // floodlight towers
    for (const x of [70, 954]) {
        s += `<rect x="${x - 3}" y="120" width="6" height="260" fill="${C.navy}"/>`;
        s += `<rect x="${x - 34}" y="96" width="68" height="34" rx="3" fill="${C.navy}"/>`;
        for (let r = 0; r < 2; r++) for (let c = 0; c < 4; c++) s += `<circle cx="${x - 24 + c * 16}" cy="${105 + r * 15}" r="5.5" fill="#fff8d8"/>`;
    }
    // stands with the crowd
    s += `<path d="M0,380 L${W},380 L${W},448 L0,448 Z" fill="${C.navy}"/>`;
    s += `<path d="M0,372 L${W},372 L${W},382 L0,382 Z" fill="${C.navyLight}"/>`;
    let k = 7;
    for (let y = 390; y < 444; y += 8) {
        for (let x = 4 + ((y / 8) % 2) * 4; x < W; x += 8) {
            k = (k * 1103515245 + 12345) % 2147483648;
            const c = ['#3a5a8a', '#2c4a78', '#4a6a9a', '#f4f6f8', '#2c4a78', '#d7263d', '#3a5a8a', '#f2b632', '#4a6a9a', '#2c4a78'][(k >> 16) % 10];
            s += `<circle cx="${x}" cy="${y}" r="2.4" fill="${c}" opacity="0.85"/>`;
        }
    }
    // pitch in perspective
    s += `<rect x="0" y="448" width="${W}" height="320" fill="url(#pitchv)"/>`;
    s += `<g clip-path="url(#pitchclip)">`;
    for (let i = -8; i < 8; i += 2) {
        const x0 = 512 + i * 90, x1 = 512 + (i + 1) * 90;
        s += `<path d="M${x0},448 L${x1},448 L${512 + (i + 1) * 260},768 L${512 + i * 260},768 Z" fill="#ffffff" opacity="0.05"/>`;
    }
    s += `<path d="M512,448 L512,768" stroke="#ffffff" stroke-width="3" opacity="0.75"/>`;
    s += `<ellipse cx="512" cy="536" rx="210" ry="58" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.75"/>`;
    s += `<path d="M0,448 H${W}" stroke="#ffffff" stroke-width="3" opacity="0.8"/>`;
    s += `</g>`;
    // a player striking the ball on the left of the pitch
    const kicker = S.figure({
        view: 'right', head: [0.06, -0.9], neck: [0.04, -0.8], shL: [0.02, -0.77], shR: [0.05, -0.76],
        hip: [-0.02, -0.47], hiL: [-0.03, -0.47], hiR: [-0.01, -0.46],
        elL: [-0.14, -0.7], haL: [-0.24, -0.64], elR: [0.18, -0.7], haR: [0.26, -0.78],
        knL: [0.02, -0.25], ftL: [-0.02, -0.03], toeL: [0.04, -0.02],
        knR: [0.14, -0.36], ftR: [0.3, -0.3], toeR: [0.35, -0.34],
    }, { skin: C.skin[1], hair: C.hair[1] });
    s += S.shadowUnder(120, 606, 52) + S.place(kicker, 120, 610, 200) + S.ball(200, 540, 18);
    s += `<path d="M224,532 l46,-12 M226,545 l52,-3 M222,558 l44,7" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.6"/>`;
    // title
    s += S.text('Quindaro', 512, 256, 128, C.navy, { bold: true, anchor: 'middle', stroke: '#ffffff', strokeWidth: 10 });
    s += `<rect x="372" y="276" width="280" height="5" rx="2.5" fill="${C.gold}"/>`;
    // calm band for the credit lines drawn by the program (x 212..812, y 640..718)
    s += `<rect x="200" y="628" width="624" height="102" rx="14" fill="url(#band)"/>`;
    // the logo is drawn by the program at 448, 470 (128 x 128): a soft halo
    s += `<ellipse cx="512" cy="540" rx="78" ry="70" fill="#ffffff" opacity="0.10"/>`;
    return S.doc(W, H, s, defs);
}

function logo() {
    return S.doc(128, 128, crest(0, 0, 128), gradDefs());
}

function nationFlag(k) {
    const code = NATION_FLAGS[k];
    if (code) return S.doc(FLAG_W, FLAG_H, S.flag(code, 0, 0, FLAG_W, FLAG_H));
    // the game's own flag: navy and green halves, a ball in the middle
    return S.doc(FLAG_W, FLAG_H, `<rect width="${FLAG_W}" height="${FLAG_H}" fill="${C.navy}"/>` +
        `<rect y="${FLAG_H / 2}" width="${FLAG_W}" height="${FLAG_H / 2}" fill="${C.green}"/>` + S.ball(FLAG_W / 2, FLAG_H / 2, 9));
}

function card(x, y, w, h) {
    return `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="10" fill="url(#paperv)" filter="url(#drop)"/>` +
        `<rect x="${x}" y="${y}" width="6" height="${h}" rx="3" fill="${C.green}"/>`;
}

function setup() {
    let s = pitchStripes(0, 0, W, H, 16);
    s += `<rect x="0" y="0" width="${W}" height="64" fill="url(#navyv)"/>`;
    s += `<rect x="0" y="64" width="${W}" height="3" fill="${C.gold}"/>`;
    s += crest(16, 6, 52) + S.text('Quindaro', 74, 46, 32, '#ffffff', { bold: true });
    s += card(24, 72, 976, 152) + card(24, 232, 976, 184) + card(24, 428, 976, 316);
    // the two label buttons
    for (const y of [246, 281]) {
        s += `<rect x="690" y="${y}" width="240" height="31" rx="15.5" fill="#ffffff" stroke="${C.navy}" stroke-width="1.5"/>`;
        s += `<circle cx="${908}" cy="${y + 15.5}" r="9" fill="${C.gold}"/>`;
        s += `<path d="M${905},${y + 10.5} l6,5 l-6,5" stroke="${C.navy}" stroke-width="2.2" fill="none" stroke-linecap="round" stroke-linejoin="round"/>`;
    }
    // nation flags: 4:3 pictures inside the 65 x 55 click areas
    NATION_ROW.xs.forEach((x, i) => {
        const fw = 61, fh = 46, fx = x + 2, fy = NATION_ROW.y + 4;
        s += `<g filter="url(#dropS)">${S.flag(NATION_ROW.codes[i], fx, fy, fw, fh)}</g>`;
        s += `<rect x="${fx}" y="${fy}" width="${fw}" height="${fh}" fill="none" stroke="#000" stroke-opacity="0.2"/>`;
    });
    // league flags: square pictures inside the 40 x 40 click areas
    LEAGUE_ROW.xs.forEach((x, i) => {
        const fw = 36, fx = x + 2, fy = LEAGUE_ROW.y + 2;
        s += `<g filter="url(#dropS)">${S.flag(LEAGUE_ROW.codes[i], fx, fy, fw, fw, '1x1')}</g>`;
        s += `<rect x="${fx}" y="${fy}" width="${fw}" height="${fw}" fill="none" stroke="#000" stroke-opacity="0.2"/>`;
    });
    // a quiet ball and boot motif at the right of the team card
    s += S.icon('game-icons', 'soccer-kick', 880, 330, 80, 80, C.navy, 'opacity="0.08"');
    return S.doc(W, H, s, gradDefs());
}

function mainWindow() {
    let s = topStrip(true) + navBand(0) + body(null) + footer();
    // two column cards behind the text menu
    s += `<rect x="24" y="166" width="480" height="330" rx="10" fill="#ffffff" stroke="${C.line}" filter="url(#drop)"/>`;
    s += `<rect x="516" y="166" width="484" height="452" rx="10" fill="#ffffff" stroke="${C.line}" filter="url(#drop)"/>`;
    // heading underlines (headings at y 175, 399 left and 175, 266 right)
    for (const [x, y, w] of [[42, 203, 440], [42, 427, 440], [532, 203, 450], [532, 294, 450]]) {
        s += `<rect x="${x}" y="${y}" width="${w}" height="2" fill="${C.green}" opacity="0.7"/>`;
    }
    // pitch picture under the left card
    s += `<g>${pitchStripes(24, 512, 480, 214, 8)}</g>`;
    s += `<rect x="24" y="512" width="480" height="214" fill="none" stroke="${C.line}"/>`;
    s += `<rect x="40" y="528" width="448" height="182" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.85"/>`;
    s += `<path d="M264,528 V710" stroke="#ffffff" stroke-width="3" opacity="0.85"/><circle cx="264" cy="619" r="36" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.85"/>`;
    s += `<rect x="40" y="579" width="44" height="80" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.85"/><rect x="444" y="579" width="44" height="80" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.85"/>`;
    s += S.ball(264, 619, 13);
    // a cup on the right, below the help topics
    s += S.icon('fluent-emoji-flat', 'trophy', 900, 630, 90, 90);
    return S.doc(W, H, s, gradDefs());
}

function navBar() {
    return S.doc(W, NAV_H, navBand(-NAV_Y), gradDefs());
}

function arrow(up) {
    const p = up ? 'M10,5 L16,14 L4,14 Z' : 'M10,15 L16,6 L4,6 Z';
    return S.doc(20, 20, `<rect x="0.5" y="0.5" width="19" height="19" rx="4" fill="${C.navy}"/>` +
        `<path d="${p}" fill="#ffffff" stroke="#ffffff" stroke-width="1.5" stroke-linejoin="round"/>`);
}

function framed(watermark) {
    return () => S.doc(W, H, topStrip(true) + navBand(0) + body(watermark) + footer(), gradDefs());
}

function fixtures() {
    let s = `<rect width="${W}" height="${H}" fill="${C.paper}"/>`;
    s += `<rect x="0" y="0" width="${W}" height="48" fill="url(#navyv)"/><rect x="0" y="48" width="${W}" height="3" fill="${C.gold}"/>`;
    s += crest(14, 4, 40) + S.text('Quindaro', 62, 34, 24, '#ffffff', { bold: true });
    s += S.icon('game-icons', 'calendar', 976, 8, 32, 32, '#ffffff');
    // two column sheets
    // two column sheets: slot rows start near x 40 (first) and x 450 (second)
    for (const [x, w] of [[16, 416], [440, 568]]) s += `<rect x="${x}" y="62" width="${w}" height="672" rx="10" fill="#ffffff" stroke="${C.line}" filter="url(#drop)"/>`;
    s += footer();
    return S.doc(W, H, s, gradDefs());
}

const pictures = {
    'start.png': splash,
    'start_logo.png': logo,
    'formstart.png': setup,
    'form10.png': mainWindow,
    'form10_up.png': () => arrow(true),
    'form10_down.png': () => arrow(false),
    'navbar.png': navBar,
    'form3.png': framed('trophy-cup'),
    'form4.png': framed('histogram'),
    'form11.png': fixtures,
};
for (let k = 1; k <= 13; k++) pictures[`flag${String(k).padStart(2, '0')}.png`] = () => nationFlag(k);

module.exports = {
    pictures, NAV, NATION_ROW, LEAGUE_ROW, FLAG_W, FLAG_H,
    // pieces shared with the other screens' pictures
    W, H, NAV_Y, NAV_H, gradDefs, crest, pitchStripes, topStrip, navBand, footer, body,
};
