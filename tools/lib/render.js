// Writes every picture of the game as SVG and renders it to PNG at its
// exact size. usage: node render.js <assets dir> <build dir> [name ...]
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const [, , outDir, buildDir, ...only] = process.argv;
fs.mkdirSync(outDir, { recursive: true });
fs.mkdirSync(buildDir, { recursive: true });

const KEEP_ALPHA = new Set(['start_logo.png', 'form10_up.png', 'form10_down.png']);
// The first screen's picture is stored for a fast decode (no row filters:
// ImageMagick's filter value 1 writes every row unfiltered, its 0 lets it
// choose per row): it stands between the start and the first frame.
const FAST_DECODE = new Set(['start.png']);

const { pictures, keepAlpha } = require('./drawings').drawings();
for (const name of keepAlpha) KEEP_ALPHA.add(name);
for (const [name, make] of pictures) {
    if (only.length && !only.includes(name)) continue;
    const svg = make();
    const svgFile = path.join(buildDir, name.replace(/\.png$/, '.svg'));
    fs.writeFileSync(svgFile, svg);
    const [, w, h] = svg.match(/<svg[^>]*width="(\d+)" height="(\d+)"/);
    const tmp = path.join(buildDir, name);
    execFileSync('rsvg-convert', ['-w', w, '-h', h, '-o', tmp, svgFile]);
    // opaque, no time stamps: the same bytes on every run
    // pictures drawn over others keep their transparency
    const alpha = KEEP_ALPHA.has(name) ? [] : ['-background', '#13294b', '-alpha', 'remove', '-alpha', 'off'];
    const fast = FAST_DECODE.has(name)
        ? ['-define', 'png:compression-level=9', '-define', 'png:compression-filter=1'] : [];
    execFileSync('/usr/bin/convert', [tmp, ...alpha, '-strip', '-define', 'png:exclude-chunks=date,time',
        ...fast, path.join(outDir, name)]);
    console.log(`${name} ${w}x${h}`);
}
