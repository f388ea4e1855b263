// Faces and busts in the flat style of the footballer figure: a round head,
// simple dots and strokes for eyes, brows and mouth. Used by the
// cheerleader, the national coach and the partner pictures.
// All sizes follow the head radius r, so a face works at any scale.
'use strict';
const S = require('./svg');
const { C } = S;

const INK = '#2a1a10';
const LIP = '#5a1a1a';

// Expressions from worst to best; each sets brows, eyes and mouth.
//   tilt: brows' inner ends down (+, angry) or up (-, sad); lift: brows up
//   eyes: dot | arc (closed, laughing) | narrow | wide
//   curve: mouth corners up (+) or down (-); open: open mouth 0..1
const EXPRESSIONS = {
    furious: { tilt: 1.2, lift: -0.2, eyes: 'narrow', curve: -0.8, open: 0.7, tint: 0.28 },
    angry: { tilt: 1, lift: 0, eyes: 'dot', curve: -0.7, open: 0 },
    annoyed: { tilt: 0.6, lift: 0, eyes: 'narrow', curve: -0.25, open: 0 },
    sad: { tilt: -0.8, lift: 0.3, eyes: 'dot', curve: -0.6, open: 0 },
    crying: { tilt: -1, lift: 0.4, eyes: 'arcDown', curve: -0.8, open: 0.35, tear: true },
    doubt: { tilt: 0, lift: 0, eyes: 'dot', curve: -0.15, open: 0, skew: 0.6 },
    neutral: { tilt: 0, lift: 0, eyes: 'dot', curve: 0, open: 0 },
    smile: { tilt: -0.1, lift: 0.1, eyes: 'dot', curve: 0.55, open: 0 },
    happy: { tilt: -0.2, lift: 0.25, eyes: 'dot', curve: 0.8, open: 0.6, blush: true },
    delight: { tilt: -0.3, lift: 0.35, eyes: 'arc', curve: 1, open: 0.9, blush: true },
};

// Hair behind the head (long hair, ponytail), drawn before the head.
function hairBack(cx, cy, r, style, hair, ribbon) {
    if (style === 'long') {
        return `<path d="M${cx - r * 1.08},${cy - r * 0.1} Q${cx - r * 1.25},${cy + r * 1.1} ${cx - r * 0.9},${cy + r * 1.45} L${cx + r * 0.9},${cy + r * 1.45} Q${cx + r * 1.25},${cy + r * 1.1} ${cx + r * 1.08},${cy - r * 0.1} Z" fill="${hair}"/>`;
    }
    if (style === 'ponytail') {
        return `<g transform="rotate(28 ${cx + r * 0.95} ${cy - r * 0.55})">` +
            `<ellipse cx="${cx + r * 1.05}" cy="${cy + r * 0.15}" rx="${r * 0.38}" ry="${r * 0.85}" fill="${hair}"/></g>` +
            `<circle cx="${cx + r * 0.88}" cy="${cy - r * 0.62}" r="${r * 0.2}" fill="${ribbon || C.red}"/>`;
    }
    return '';
}

// Hair on top of the head.
function hairFront(cx, cy, r, style, hair) {
    switch (style) {
        case 'long':
        case 'ponytail':
            // cap with a side parting and a soft fringe
            return `<path d="M${cx - r * 1.02},${cy + r * 0.15} A${r},${r * 1.08} 0 0 1 ${cx + r * 1.02},${cy + r * 0.1} ` +
                `Q${cx + r * 0.75},${cy - r * 0.5} ${cx + r * 0.1},${cy - r * 0.42} Q${cx - r * 0.45},${cy - r * 0.35} ${cx - r * 0.72},${cy - r * 0.05} ` +
                `Q${cx - r * 0.9},${cy + r * 0.05} ${cx - r * 1.02},${cy + r * 0.15} Z" fill="${hair}"/>`;
        case 'receding':
            return `<path d="M${cx - r * 1.01},${cy} Q${cx - r * 1.0},${cy - r * 0.75} ${cx - r * 0.45},${cy - r * 0.92} L${cx - r * 0.55},${cy - r * 0.55} Q${cx - r * 0.85},${cy - r * 0.4} ${cx - r * 0.88},${cy + r * 0.05} Z` +
                ` M${cx + r * 1.01},${cy} Q${cx + r * 1.0},${cy - r * 0.75} ${cx + r * 0.45},${cy - r * 0.92} L${cx + r * 0.55},${cy - r * 0.55} Q${cx + r * 0.85},${cy - r * 0.4} ${cx + r * 0.88},${cy + r * 0.05} Z" fill="${hair}"/>`;
        default: // short
            return `<path d="M${cx - r},${cy - r * 0.05} A${r},${r} 0 0 1 ${cx + r},${cy - r * 0.05} Q${cx + r * 0.25},${cy - r * 0.62} ${cx - r},${cy - r * 0.05} Z" fill="${hair}"/>`;
    }
}

// A face at cx, cy with head radius r. o: { skin, hair, style, ribbon, expr, brows }
function face(cx, cy, r, o = {}) {
    const skin = o.skin || C.skin[0];
    const hair = o.hair || C.hair[0];
    const style = o.style || 'short';
    const e = Object.assign({}, EXPRESSIONS[o.expr || 'neutral'], o.tweak || {});
    const w = r * 0.09; // stroke width
    const out = [];
    if (!o.noHairBack) out.push(hairBack(cx, cy, r, style, hair, o.ribbon));
    if (style === 'short' || style === 'receding') {
        out.push(`<circle cx="${cx - r * 0.98}" cy="${cy + r * 0.12}" r="${r * 0.2}" fill="${S.shade(skin, 0.92)}"/>`);
        out.push(`<circle cx="${cx + r * 0.98}" cy="${cy + r * 0.12}" r="${r * 0.2}" fill="${S.shade(skin, 0.92)}"/>`);
    }
    out.push(`<ellipse cx="${cx}" cy="${cy}" rx="${r}" ry="${r * 1.06}" fill="${skin}"/>`);
    if (e.tint) out.push(`<ellipse cx="${cx}" cy="${cy + r * 0.1}" rx="${r * 0.95}" ry="${r * 0.9}" fill="${C.red}" opacity="${e.tint}"/>`);
    out.push(hairFront(cx, cy, r, style, hair));
    const ex = r * 0.38, ey = cy + r * 0.12;
    // brows
    for (const s of [-1, 1]) {
        const skew = e.skew ? (s > 0 ? -e.skew : 0) : 0;
        const by = ey - r * 0.32 - e.lift * r * 0.12 + skew * r * 0.12;
        const inner = [cx + s * (ex - r * 0.16), by + e.tilt * r * 0.12];
        const outer = [cx + s * (ex + r * 0.18), by - e.tilt * r * 0.06];
        out.push(`<path d="M${outer[0]},${outer[1]} L${inner[0]},${inner[1]}" stroke="${o.browColor || S.shade(hair, 0.8)}" stroke-width="${w * 1.1}" stroke-linecap="round"/>`);
    }
    // eyes
    for (const s of [-1, 1]) {
        const x = cx + s * ex;
        switch (e.eyes) {
            case 'arc':
                out.push(`<path d="M${x - r * 0.13},${ey + r * 0.03} Q${x},${ey - r * 0.16} ${x + r * 0.13},${ey + r * 0.03}" stroke="${INK}" stroke-width="${w}" fill="none" stroke-linecap="round"/>`);
                break;
            case 'arcDown':
                out.push(`<path d="M${x - r * 0.13},${ey - r * 0.02} Q${x},${ey + r * 0.1} ${x + r * 0.13},${ey - r * 0.02}" stroke="${INK}" stroke-width="${w}" fill="none" stroke-linecap="round"/>`);
                break;
            case 'narrow':
                out.push(`<ellipse cx="${x}" cy="${ey}" rx="${r * 0.12}" ry="${r * 0.055}" fill="${INK}"/>`);
                break;
            case 'wide':
                out.push(`<ellipse cx="${x}" cy="${ey}" rx="${r * 0.13}" ry="${r * 0.16}" fill="#ffffff"/><circle cx="${x}" cy="${ey + r * 0.02}" r="${r * 0.08}" fill="${INK}"/>`);
                break;
            default:
                out.push(`<circle cx="${x}" cy="${ey}" r="${r * 0.11}" fill="${INK}"/>`);
                out.push(`<circle cx="${x + r * 0.035}" cy="${ey - r * 0.04}" r="${r * 0.035}" fill="#ffffff"/>`);
        }
    }
    if (o.lashes) {
        for (const s of [-1, 1]) out.push(`<path d="M${cx + s * (ex + r * 0.1)},${ey - r * 0.06} l${s * r * 0.09},${-r * 0.06}" stroke="${INK}" stroke-width="${w * 0.7}" stroke-linecap="round"/>`);
    }
    // nose
    out.push(`<path d="M${cx},${cy + r * 0.22} q${r * 0.07},${r * 0.12} ${-r * 0.02},${r * 0.16}" stroke="${S.shade(skin, 0.75)}" stroke-width="${w * 0.7}" fill="none" stroke-linecap="round"/>`);
    if (e.blush) {
        for (const s of [-1, 1]) out.push(`<ellipse cx="${cx + s * r * 0.6}" cy="${cy + r * 0.42}" rx="${r * 0.16}" ry="${r * 0.1}" fill="#ff6f6f" opacity="0.35"/>`);
    }
    // mouth
    const my = cy + r * 0.6, mw = r * (0.42 + Math.max(0, e.curve) * 0.18);
    const lip = o.lip || LIP;
    const skewY = e.skew ? r * 0.08 : 0;
    if (e.open > 0 && e.curve >= 0) {
        const d = r * (0.2 + 0.4 * e.open) * Math.max(0.5, e.curve);
        out.push(`<path d="M${cx - mw / 2},${my} Q${cx},${my + d * 2} ${cx + mw / 2},${my} Z" fill="${LIP}"/>`);
        out.push(`<path d="M${cx - mw / 2 + r * 0.04},${my + r * 0.01} L${cx + mw / 2 - r * 0.04},${my + r * 0.01} L${cx + mw / 2 - r * 0.1},${my + r * 0.07} L${cx - mw / 2 + r * 0.1},${my + r * 0.07} Z" fill="#ffffff"/>`);
        out.push(`<ellipse cx="${cx}" cy="${my + d * 0.75}" rx="${mw * 0.22}" ry="${d * 0.22}" fill="#d0605a"/>`);
    } else if (e.open > 0) {
        const d = r * 0.3 * e.open;
        out.push(`<path d="M${cx - mw / 2},${my + d} Q${cx},${my - d * 1.4} ${cx + mw / 2},${my + d} Q${cx},${my + d * 0.6} ${cx - mw / 2},${my + d} Z" fill="${LIP}"/>`);
    } else {
        out.push(`<path d="M${cx - mw / 2},${my + skewY} Q${cx},${my + e.curve * r * 0.32} ${cx + mw / 2},${my - skewY}" stroke="${lip}" stroke-width="${w}" fill="none" stroke-linecap="round"/>`);
    }
    if (e.tear) {
        out.push(`<path d="M${cx - ex - r * 0.05},${ey + r * 0.12} q${-r * 0.09},${r * 0.22} 0,${r * 0.26} q${r * 0.09},${-r * 0.04} 0,${-r * 0.26} Z" fill="#7cc4f0"/>`);
        out.push(`<path d="M${cx + ex + r * 0.05},${ey + r * 0.12} q${-r * 0.09},${r * 0.22} 0,${r * 0.26} q${r * 0.09},${-r * 0.04} 0,${-r * 0.26} Z" fill="#7cc4f0"/>`);
    }
    if (o.earrings) {
        for (const s of [-1, 1]) out.push(`<circle cx="${cx + s * r * 0.96}" cy="${cy + r * 0.45}" r="${r * 0.08}" fill="${C.gold}"/>`);
    }
    return out.join('');
}

// Shoulders and chest of a bust below a head at cx, cy (radius r).
// clothes: { color, collar: 'tee'|'suit'|'track'|'blouse', trim, tie }
function shoulders(cx, cy, r, skin, clothes) {
    const top = cy + r * 0.95, bottom = cy + r * 3.2, half = r * 1.75;
    const out = [];
    out.push(`<rect x="${cx - r * 0.32}" y="${cy + r * 0.7}" width="${r * 0.64}" height="${r * 0.6}" fill="${S.shade(skin, 0.88)}"/>`);
    out.push(`<path d="M${cx - half},${bottom} L${cx - half},${top + r * 0.75} Q${cx - half},${top + r * 0.25} ${cx - r * 0.9},${top + r * 0.15} L${cx + r * 0.9},${top + r * 0.15} Q${cx + half},${top + r * 0.25} ${cx + half},${top + r * 0.75} L${cx + half},${bottom} Z" fill="${clothes.color}"/>`);
    switch (clothes.collar) {
        case 'suit':
            out.push(`<path d="M${cx - r * 0.42},${top + r * 0.15} L${cx},${top + r * 1.3} L${cx + r * 0.42},${top + r * 0.15} Z" fill="#f4f6f8"/>`);
            out.push(`<path d="M${cx - r * 0.13},${top + r * 0.2} L${cx + r * 0.13},${top + r * 0.2} L${cx + r * 0.09},${top + r * 0.42} L${cx + r * 0.16},${top + r * 1.15} L${cx},${top + r * 1.32} L${cx - r * 0.16},${top + r * 1.15} L${cx - r * 0.09},${top + r * 0.42} Z" fill="${clothes.tie || C.red}"/>`);
            out.push(`<path d="M${cx - r * 0.45},${top + r * 0.12} L${cx - r * 0.05},${top + r * 1.45} L${cx - r * 0.7},${top + r * 0.55} Z M${cx + r * 0.45},${top + r * 0.12} L${cx + r * 0.05},${top + r * 1.45} L${cx + r * 0.7},${top + r * 0.55} Z" fill="${S.shade(clothes.color, 0.8)}"/>`);
            break;
        case 'track':
            out.push(`<path d="M${cx - r * 0.4},${top + r * 0.15} Q${cx},${top + r * 0.5} ${cx + r * 0.4},${top + r * 0.15}" stroke="${clothes.trim}" stroke-width="${r * 0.16}" fill="none"/>`);
            out.push(`<path d="M${cx},${top + r * 0.45} V${bottom}" stroke="${clothes.trim}" stroke-width="${r * 0.07}"/>`);
            out.push(`<path d="M${cx - half + r * 0.12},${bottom} V${top + r * 0.7} M${cx + half - r * 0.12},${bottom} V${top + r * 0.7}" stroke="${clothes.trim}" stroke-width="${r * 0.1}"/>`);
            break;
        case 'blouse':
            out.push(`<path d="M${cx - r * 0.5},${top + r * 0.15} Q${cx},${top + r * 0.95} ${cx + r * 0.5},${top + r * 0.15} Z" fill="${S.shade(skin, 0.95)}"/>`);
            out.push(`<path d="M${cx - r * 0.5},${top + r * 0.15} Q${cx},${top + r * 0.95} ${cx + r * 0.5},${top + r * 0.15}" stroke="${clothes.trim}" stroke-width="${r * 0.08}" fill="none"/>`);
            break;
        default: // tee
            out.push(`<path d="M${cx - r * 0.42},${top + r * 0.15} Q${cx},${top + r * 0.6} ${cx + r * 0.42},${top + r * 0.15}" stroke="${clothes.trim}" stroke-width="${r * 0.12}" fill="${S.shade(skin, 0.88)}"/>`);
    }
    return out.join('');
}

module.exports = { face, shoulders, hairBack, EXPRESSIONS };
