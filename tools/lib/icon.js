// Prints one icon of assets-src/ as a standalone SVG, to look at it.
// usage: node icon.js <set> <name> [fill] [size]
//   set: game-icons | fluent-emoji-flat
'use strict';
const fs = require('fs');
const path = require('path');
const [, , set, name, fill = 'currentColor', size = '512'] = process.argv;
const file = path.join(__dirname, '..', '..', 'assets-src', set, `${name}.svg`);
if (!fs.existsSync(file)) { console.error(`icon ${set}:${name} is not in assets-src/`); process.exit(1); }
const src = fs.readFileSync(file, 'utf8');
process.stdout.write(src.replace(/^(<svg[^>]*) width="[^"]*" height="[^"]*"/, `$1 width="${size}" height="${size}"`)
    .replace(/currentColor/g, fill));
