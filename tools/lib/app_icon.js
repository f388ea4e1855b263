// Draws the game's icon for the desktop's menu: the crest of the first
// screen, as SVG and as PNG at the icon theme's sizes.
// usage: node app_icon.js <icons dir> <build dir>
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const S = require('./svg');
const { crest } = require('./screens');

const [, , outDir, buildDir] = process.argv;
const SIZES = [48, 64, 128, 256];

fs.mkdirSync(outDir, { recursive: true });
fs.mkdirSync(buildDir, { recursive: true });
const source = path.join(buildDir, 'icon.svg');
fs.writeFileSync(source, S.doc(128, 128, crest(0, 0, 128)));
// Written again as plain paths, the letter too: the desktop draws the icon
// without the game's fonts and without nested pictures.
execFileSync('rsvg-convert', ['-f', 'svg', '-o', path.join(outDir, 'scalable.svg'), source]);
for (const size of SIZES) {
    execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-o', path.join(outDir, `${size}.png`), source]);
    console.log(`icon ${size}x${size}`);
}
