// Small SVG building blocks shared by all pictures of the game: palette,
// flags and icons from the SVG sources in assets-src/, the flat footballer
// figure, cards, stadium backgrounds.
'use strict';
const fs = require('fs');
const path = require('path');

// One file per flag or icon a drawing uses, as the pinned packages hold it:
// flag-icons/<shape>/<code>.svg and <icon set>/<name>.svg.
const SRC = path.join(__dirname, '..', '..', 'assets-src');
// Every source file read, relative to SRC (tools/lib/sources.js lists them).
const used = new Set();
// Where a missing source is taken from: the pinned packages' node_modules,
// set only by tools/add-svg-sources.sh; make-assets.sh reads the tree alone.
let packages = null;

// One palette for the whole game.
const C = {
    navy: '#13294b', navyDark: '#0a1a33', navyLight: '#2a4470',
    green: '#1f7a3a', greenDark: '#0f4d24', greenLight: '#3c9a52',
    white: '#f4f6f8', paper: '#f3f6f9', panel: '#e3e9f0', line: '#c5cfdb',
    gold: '#f2b632', red: '#d7263d', yellow: '#f7d117',
    skin: ['#f1c27d', '#c68642', '#8d5524', '#e0ac69'],
    hair: ['#3b2314', '#1b1b1b', '#a0522d', '#e6c35c'],
    kit: { shirt: '#f4f6f8', sleeve: '#f4f6f8', trim: '#13294b', shorts: '#13294b', socks: '#f4f6f8', boots: '#111111' },
    away: { shirt: '#f2b632', sleeve: '#f2b632', trim: '#0a1a33', shorts: '#0a1a33', socks: '#f2b632', boots: '#111111' },
};

const FONT = "font-family=\"Liberation Sans, Arial, sans-serif\"";

let uid = 0;

// Makes ids inside an embedded SVG fragment unique.
function scopeIds(body) {
    const p = `e${uid++}-`;
    return body
        .replace(/id="([^"]+)"/g, `id="${p}$1"`)
        .replace(/url\(#([^)]+)\)/g, `url(#${p}$1)`)
        .replace(/href="#([^"]+)"/g, `href="#${p}$1"`);
}

// Embeds a whole SVG file at x, y, w, h.
function embedFile(file, x, y, w, h, extra = '') {
    const src = fs.readFileSync(file, 'utf8');
    const open = src.match(/<svg[^>]*>/)[0];
    const vb = open.match(/viewBox="([^"]+)"/)[1];
    const inner = src.slice(src.indexOf(open) + open.length, src.lastIndexOf('</svg>'));
    return `<svg x="${x}" y="${y}" width="${w}" height="${h}" viewBox="${vb}" preserveAspectRatio="none" ${extra}>${scopeIds(inner)}</svg>`;
}

// The path of a source file, copied in from the packages first when they
// are given and the tree lacks it.
function source(rel, fromPackages) {
    const file = path.join(SRC, rel);
    if (!fs.existsSync(file)) {
        if (!packages) throw new Error(`assets-src/${rel} is missing: bash tools/add-svg-sources.sh copies it in from the pinned packages`);
        fs.mkdirSync(path.dirname(file), { recursive: true });
        fs.writeFileSync(file, fromPackages());
    }
    used.add(rel);
    return file;
}

// A flag of flag-icons: code like "de", shape "4x3" or "1x1".
function flag(code, x, y, w, h, shape = '4x3') {
    const rel = path.join('flag-icons', shape, `${code}.svg`);
    return embedFile(source(rel, () => fs.readFileSync(path.join(packages, 'flag-icons', 'flags', shape, `${code}.svg`))), x, y, w, h);
}

// An iconify icon as a standalone SVG file: its own size as the viewBox
// (offsets and flips of the set are not used), the body as the set has it.
function iconFile(set, name) {
    const d = JSON.parse(fs.readFileSync(path.join(packages, '@iconify-json', set, 'icons.json'), 'utf8'));
    let ic = d.icons[name];
    if (!ic && d.aliases && d.aliases[name]) ic = d.icons[d.aliases[name].parent];
    if (!ic) throw new Error(`icon ${set}:${name} is not in the package`);
    const w = ic.width || d.width;
    const h = ic.height || d.height;
    return `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">${ic.body}</svg>\n`;
}

const icons = {};
function iconData(set, name) {
    const key = `${set}/${name}`;
    if (!icons[key]) {
        const file = source(`${key}.svg`, () => iconFile(set, name));
        const src = fs.readFileSync(file, 'utf8');
        const open = src.match(/^<svg[^>]*>/)[0];
        const [, w, h] = open.match(/viewBox="0 0 ([\d.]+) ([\d.]+)"/);
        icons[key] = { body: src.slice(open.length, src.lastIndexOf('</svg>')), w: Number(w), h: Number(h) };
    }
    return icons[key];
}

// An icon at x, y in a w x h box; fill replaces currentColor (game-icons).
function icon(set, name, x, y, w, h, fill = '#fff', extra = '') {
    const d = iconData(set, name);
    const body = scopeIds(d.body.replace(/currentColor/g, fill));
    return `<svg x="${x}" y="${y}" width="${w}" height="${h}" viewBox="0 0 ${d.w} ${d.h}" ${extra}>${body}</svg>`;
}

function text(str, x, y, size, fill, opts = {}) {
    const weight = opts.bold ? 'font-weight="bold"' : '';
    const anchor = `text-anchor="${opts.anchor || 'start'}"`;
    const stroke = opts.stroke ? `stroke="${opts.stroke}" stroke-width="${opts.strokeWidth || 2}" paint-order="stroke" stroke-linejoin="round"` : '';
    const ls = opts.spacing ? `letter-spacing="${opts.spacing}"` : '';
    const op = opts.opacity !== undefined ? `opacity="${opts.opacity}"` : '';
    return `<text x="${x}" y="${y}" ${FONT} font-size="${size}" ${weight} ${anchor} fill="${fill}" ${stroke} ${ls} ${op}>${str}</text>`;
}

function doc(w, h, body, defs = '') {
    return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}"><defs>${defs}</defs>${body}</svg>\n`;
}

// A part of a screen's drawing as a picture of its own, the screen's area
// (x, y, w, h) with `margin` around it for soft edges and shadows: a panel
// the program shows only while something stands on it.
function piece(x, y, w, h, margin, body, defs = '') {
    return doc(w + 2 * margin, h + 2 * margin, `<g transform="translate(${margin - x},${margin - y})">${body}</g>`, defs);
}

// ---------------------------------------------------------------------------
// The footballer: a flat pictogram figure with kit colours, drawn from joint
// positions. Units: the figure is about 1 tall, feet at y = 0.
// pose: { head:[x,y], neck, hip, shL, shR, elL, elR, haL, haR, hiL, hiR,
//         knL, knR, ftL, ftR, view: 'front'|'back'|'left'|'right'|'down' }
// L is the figure's far side (drawn first, a little darker).

function shade(hex, f) {
    const n = parseInt(hex.slice(1), 16);
    const r = Math.round(((n >> 16) & 255) * f), g = Math.round(((n >> 8) & 255) * f), b = Math.round((n & 255) * f);
    return '#' + ((1 << 24) + (Math.min(255, r) << 16) + (Math.min(255, g) << 8) + Math.min(255, b)).toString(16).slice(1);
}

function seg(a, b, w, col) {
    return `<line x1="${a[0]}" y1="${a[1]}" x2="${b[0]}" y2="${b[1]}" stroke="${col}" stroke-width="${w}" stroke-linecap="round"/>`;
}
function lerp(a, b, t) { return [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t]; }

function figure(p, opts = {}) {
    const kit = opts.kit || C.kit;
    const skin = opts.skin || C.skin[0];
    const hair = opts.hair || C.hair[0];
    const out = [];
    const limb = (side, far) => {
        const f = far ? 0.82 : 1;
        const hip = side === 'L' ? p.hiL : p.hiR, kn = p['kn' + side], ft = p['ft' + side];
        if (opts.trousers) {
            out.push(seg(hip, kn, 0.09, shade(kit.shorts, f)));
            out.push(seg(kn, ft, 0.08, shade(kit.shorts, f)));
            out.push(seg([ft[0], ft[1] - 0.005], [ft[0] + (side === 'L' ? -0.015 : 0.015), ft[1]], 0.058, kit.boots));
            return;
        }
        // leg: skin thigh and knee, sock from below the knee, boot, shorts
        out.push(seg(hip, kn, 0.072, shade(skin, f)));
        out.push(seg(kn, lerp(kn, ft, 0.3), 0.062, shade(skin, f)));
        out.push(seg(lerp(kn, ft, 0.3), ft, 0.066, shade(kit.socks, f)));
        out.push(seg(lerp(kn, ft, 0.3), lerp(kn, ft, 0.36), 0.068, shade(kit.trim, f)));
        let toe = p['toe' + side];
        if (!toe) {
            const d = p.view === 'left' ? -0.055 : p.view === 'right' ? 0.055 : (side === 'L' ? -0.012 : 0.012);
            toe = [ft[0] + d, ft[1] + 0.005];
        }
        out.push(seg([ft[0], ft[1] - 0.005], toe, 0.058, kit.boots));
        out.push(seg(hip, lerp(hip, kn, 0.42), 0.098, shade(kit.shorts, f)));
    };
    const arm = (side, far) => {
        const f = far ? 0.82 : 1;
        const sh = p['sh' + side], el = p['el' + side], ha = p['ha' + side];
        out.push(seg(el, ha, 0.05, shade(skin, f)));
        out.push(seg(sh, el, 0.056, shade(skin, f)));
        out.push(`<circle cx="${ha[0]}" cy="${ha[1]}" r="0.033" fill="${shade(skin, f)}"/>`);
        out.push(seg(sh, lerp(sh, el, opts.longSleeves ? 1.05 : 0.6), 0.07, shade(kit.sleeve, f)));
        if (opts.longSleeves) out.push(seg(el, lerp(el, ha, 0.75), 0.058, shade(kit.sleeve, f)));
    };
    limb('L', true);
    if (!opts.armsFront) arm('L', true);
    // torso and shorts
    const hipC = p.hip;
    out.push(`<path d="M${p.hiL[0]},${p.hiL[1]} L${p.hiR[0]},${p.hiR[1]} L${hipC[0]},${hipC[1] + 0.05} Z" fill="${kit.shorts}" stroke="${kit.shorts}" stroke-width="0.07" stroke-linejoin="round"/>`);
    out.push(`<path d="M${p.shL[0]},${p.shL[1]} L${p.shR[0]},${p.shR[1]} L${p.hiR[0]},${p.hiR[1] - 0.03} L${p.hiL[0]},${p.hiL[1] - 0.03} Z" fill="${kit.shirt}" stroke="${kit.shirt}" stroke-width="0.06" stroke-linejoin="round"/>`);
    if (opts.number && p.view === 'back') {
        const cx = (p.shL[0] + p.shR[0] + p.hiL[0] + p.hiR[0]) / 4;
        const cy = (p.shL[1] + p.shR[1] + p.hiL[1] + p.hiR[1]) / 4 + 0.045;
        out.push(`<text x="${cx}" y="${cy}" ${FONT} font-weight="bold" font-size="0.15" text-anchor="middle" fill="${kit.trim}">${opts.number}</text>`);
    }
    if (opts.badge && p.view === 'front') {
        const b = lerp(p.shR, p.hiR, 0.22);
        out.push(`<circle cx="${b[0] - 0.045}" cy="${b[1]}" r="0.02" fill="${kit.trim}"/>`);
    }
    // collar
    out.push(seg(lerp(p.shL, p.shR, 0.35), lerp(p.shL, p.shR, 0.65), 0.03, kit.trim));
    limb('R', false);
    if (opts.armsFront) arm('L', true);
    arm('R', false);
    // neck and head
    const hd = p.head;
    out.push(seg(p.neck, lerp(p.neck, hd, 0.45), 0.055, shade(skin, 0.9)));
    out.push(`<circle cx="${hd[0]}" cy="${hd[1]}" r="0.075" fill="${skin}"/>`);
    const r = 0.078;
    switch (p.view) {
        case 'back':
            out.push(`<circle cx="${hd[0]}" cy="${hd[1]}" r="${r}" fill="${hair}"/>`);
            out.push(`<ellipse cx="${hd[0] - 0.075}" cy="${hd[1] + 0.01}" rx="0.014" ry="0.022" fill="${skin}"/>`);
            out.push(`<ellipse cx="${hd[0] + 0.075}" cy="${hd[1] + 0.01}" rx="0.014" ry="0.022" fill="${skin}"/>`);
            break;
        case 'down': // face turned to the ground: crown of the head shows
            out.push(`<path d="M${hd[0] - r},${hd[1] + 0.015} A${r},${r} 0 0 1 ${hd[0] + r},${hd[1] + 0.015} Q${hd[0]},${hd[1] - 0.005} ${hd[0] - r},${hd[1] + 0.015} Z" fill="${hair}"/>`);
            out.push(`<path d="M${hd[0] - 0.034},${hd[1] + 0.05} q0.014,0.01 0.026,0 M${hd[0] + 0.008},${hd[1] + 0.05} q0.014,0.01 0.026,0" stroke="#3a2a1a" stroke-width="0.01" fill="none" stroke-linecap="round"/>`);
            out.push(`<path d="M${hd[0] - 0.03},${hd[1] + 0.03} l0.022,0.006 M${hd[0] + 0.03},${hd[1] + 0.03} l-0.022,0.006" stroke="#3a2a1a" stroke-width="0.008" stroke-linecap="round"/>`);
            break;
        case 'left':
        case 'right': {
            const s = p.view === 'left' ? 1 : -1;
            out.push(`<path d="M${hd[0] - r},${hd[1]} A${r},${r} 0 0 1 ${hd[0] + r},${hd[1]} L${hd[0] + s * r},${hd[1] + 0.03} Q${hd[0] + s * 0.02},${hd[1] - 0.01} ${hd[0] - s * 0.03},${hd[1] - 0.03} Z" fill="${hair}"/>`);
            out.push(`<circle cx="${hd[0] - s * 0.035}" cy="${hd[1] + 0.002}" r="0.009" fill="#2a1a10"/>`);
            break;
        }
        default: { // front
            out.push(`<path d="M${hd[0] - r},${hd[1] - 0.005} A${r},${r} 0 0 1 ${hd[0] + r},${hd[1] - 0.005} Q${hd[0] + 0.02},${hd[1] - 0.05} ${hd[0] - r},${hd[1] - 0.005} Z" fill="${hair}"/>`);
            const m = opts.mouth || 'neutral';
            out.push(`<circle cx="${hd[0] - 0.027}" cy="${hd[1] + 0.005}" r="0.009" fill="#2a1a10"/><circle cx="${hd[0] + 0.027}" cy="${hd[1] + 0.005}" r="0.009" fill="#2a1a10"/>`);
            if (m === 'open') out.push(`<ellipse cx="${hd[0]}" cy="${hd[1] + 0.042}" rx="0.018" ry="0.016" fill="#5a1a1a"/>`);
            else if (m === 'smile') out.push(`<path d="M${hd[0] - 0.025},${hd[1] + 0.035} q0.025,0.022 0.05,0" stroke="#5a1a1a" stroke-width="0.01" fill="none" stroke-linecap="round"/>`);
            else out.push(`<path d="M${hd[0] - 0.02},${hd[1] + 0.04} h0.04" stroke="#5a1a1a" stroke-width="0.01" stroke-linecap="round"/>`);
            if (opts.brows === 'angry') out.push(`<path d="M${hd[0] - 0.045},${hd[1] - 0.022} l0.03,0.012 M${hd[0] + 0.045},${hd[1] - 0.022} l-0.03,0.012" stroke="#2a1a10" stroke-width="0.011" stroke-linecap="round"/>`);
        }
    }
    return out.join('');
}

// Places a figure: feet at (x, y), height h px, mirrored when flip.
function place(figSvg, x, y, h, flip = false) {
    return `<g transform="translate(${x},${y}) scale(${flip ? -h : h},${h})">${figSvg}</g>`;
}

// Standard standing pose, facing front, arms down.
function standing(over = {}) {
    return Object.assign({
        view: 'front', head: [0, -0.905], neck: [0, -0.8],
        shL: [-0.075, -0.765], shR: [0.075, -0.765], hip: [0, -0.47],
        hiL: [-0.045, -0.47], hiR: [0.045, -0.47],
        elL: [-0.12, -0.61], elR: [0.12, -0.61], haL: [-0.13, -0.46], haR: [0.13, -0.46],
        knL: [-0.055, -0.245], knR: [0.055, -0.245], ftL: [-0.06, -0.035], ftR: [0.06, -0.035],
    }, over);
}

// A football: white with dark patches.
function ball(cx, cy, r) {
    return icon('fluent-emoji-flat', 'soccer-ball', cx - r, cy - r, 2 * r, 2 * r);
}

// A referee's card held up by a hand coming from the edge of the picture.
function refCard(hx, hy, color, angle = -8, fromX, fromY, scale = 1) {
    const cw = 26 * scale, ch = 36 * scale;
    const sleeve = '#1b1b1b';
    return `<line x1="${fromX}" y1="${fromY}" x2="${hx}" y2="${hy + 10 * scale}" stroke="${sleeve}" stroke-width="${13 * scale}" stroke-linecap="round"/>` +
        `<g transform="translate(${hx},${hy}) rotate(${angle})">` +
        `<rect x="${-cw / 2 + 2}" y="${-ch - 2}" width="${cw}" height="${ch}" rx="${2.5 * scale}" fill="rgba(0,0,0,0.25)"/>` +
        `<rect x="${-cw / 2}" y="${-ch - 4}" width="${cw}" height="${ch}" rx="${2.5 * scale}" fill="${color}" stroke="rgba(0,0,0,0.35)" stroke-width="1"/>` +
        `<rect x="${-cw / 2 + 3}" y="${-ch - 1}" width="${cw * 0.35}" height="${ch - 6}" rx="1.5" fill="rgba(255,255,255,0.22)"/>` +
        `<ellipse cx="0" cy="${2 * scale}" rx="${9 * scale}" ry="${8 * scale}" fill="${C.skin[0]}"/>` +
        `<rect x="${-8 * scale}" y="${-3 * scale}" width="${16 * scale}" height="${6 * scale}" rx="${3 * scale}" fill="${shade(C.skin[0], 0.9)}"/>` +
        `</g>`;
}

// Night stadium behind a message picture: sky, stands, floodlight glow and
// a striped pitch from y = horizon down.
function stadium(w, h, horizon, idp) {
    const defs = `<linearGradient id="${idp}sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${C.navyDark}"/><stop offset="1" stop-color="${C.navyLight}"/></linearGradient>` +
        `<linearGradient id="${idp}pitch" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${C.greenLight}"/><stop offset="1" stop-color="${C.greenDark}"/></linearGradient>` +
        `<radialGradient id="${idp}glow" cx="0.5" cy="0" r="0.8"><stop offset="0" stop-color="#ffffff" stop-opacity="0.35"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>`;
    let body = `<rect width="${w}" height="${h}" fill="url(#${idp}sky)"/>` +
        `<rect width="${w}" height="${horizon}" fill="url(#${idp}glow)"/>`;
    // stands: a band of small crowd dots
    const st = horizon - 0.16 * h;
    body += `<rect x="0" y="${st}" width="${w}" height="${horizon - st}" fill="${C.navy}"/>`;
    let k = 0;
    for (let yy = st + 4; yy < horizon - 3; yy += 6) {
        for (let xx = 3 + ((yy / 6) % 2) * 3; xx < w; xx += 6) {
            const c = ['#3a5a8a', '#2c4a78', '#4a6a9a', '#203c66'][(k++ * 7) % 4];
            body += `<circle cx="${xx}" cy="${yy}" r="1.6" fill="${c}"/>`;
        }
    }
    body += `<rect x="0" y="${horizon}" width="${w}" height="${h - horizon}" fill="url(#${idp}pitch)"/>`;
    for (let i = 0; i < 8; i += 2) {
        const y0 = horizon + (h - horizon) * Math.pow(i / 8, 1.3), y1 = horizon + (h - horizon) * Math.pow((i + 1) / 8, 1.3);
        body += `<rect x="0" y="${y0}" width="${w}" height="${y1 - y0}" fill="#ffffff" opacity="0.05"/>`;
    }
    body += `<rect x="0" y="${horizon}" width="${w}" height="2" fill="#ffffff" opacity="0.55"/>`;
    return { defs, body };
}

function shadowUnder(x, y, rx) {
    return `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${rx * 0.22}" fill="#000" opacity="0.28"/>`;
}

// Same numbers on every run: a small linear congruential generator.
function lcg(seed) {
    let k = seed;
    return () => {
        k = (k * 1103515245 + 12345) % 2147483648;
        return (k >> 8) / 8388608;
    };
}

function rect(x, y, w, h, fill, extra = '') {
    return `<rect x="${x}" y="${y}" width="${w}" height="${h}" fill="${fill}" ${extra}/>`;
}

// Lets missing sources be copied in from the packages in `dir`.
function takeMissingSourcesFrom(dir) { packages = dir; }

module.exports = { SRC, used, takeMissingSourcesFrom, C, FONT, doc, piece, text, flag, icon, embedFile, figure, place, standing, ball, refCard, stadium, shadowUnder, shade, seg, lerp, lcg, rect };
