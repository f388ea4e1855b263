// Prints one icon of an iconify set as a standalone SVG.
// usage: node icon.js <set> <name> [fill] [size]
//   set: game-icons | fluent-emoji-flat
'use strict';
const path = require('path');
const [, , set, name, fill = 'currentColor', size = '512'] = process.argv;
const data = require(path.join(__dirname, '..', 'node_modules', '@iconify-json', set, 'icons.json'));
let icon = data.icons[name];
if (!icon && data.aliases && data.aliases[name]) icon = data.icons[data.aliases[name].parent];
if (!icon) { console.error(`icon ${set}:${name} not found`); process.exit(1); }
const w = icon.width || data.width || 16;
const h = icon.height || data.height || 16;
const body = icon.body.replace(/currentColor/g, fill);
process.stdout.write(`<svg xmlns="http://www.w3.org/2000/svg" width="${size}" height="${size}" viewBox="0 0 ${w} ${h}">${body}</svg>\n`);
