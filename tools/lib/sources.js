// Draws every picture as SVG (no PNG) to find the files of assets-src/ the
// pictures use. usage: node sources.js [node_modules dir]
//   with the pinned packages' node_modules: copies in each missing flag or
//   icon and removes the files no picture uses;
//   without: fails on a missing file or on one no picture uses.
'use strict';
const fs = require('fs');
const path = require('path');
const S = require('./svg');

const packages = process.argv[2];
if (packages) S.takeMissingSourcesFrom(path.resolve(packages));

const { pictures } = require('./drawings').drawings();
for (const [, make] of pictures) make();
require('./screens').crest(0, 0, 128); // the desktop's icon

// The .svg files under assets-src/, relative to it; the licence files and
// notes stay.
function svgFiles(dir, rel = '') {
    return fs.readdirSync(path.join(dir, rel), { withFileTypes: true }).flatMap((e) => {
        const r = path.join(rel, e.name);
        if (e.isDirectory()) return svgFiles(dir, r);
        return e.name.endsWith('.svg') ? [r] : [];
    });
}
const unused = svgFiles(S.SRC).filter((f) => !S.used.has(f)).sort();
for (const f of unused) {
    if (packages) fs.unlinkSync(path.join(S.SRC, f));
    console.log(`${packages ? 'removed' : 'unused'}: assets-src/${f}`);
}
console.log(`sources: ${S.used.size} files used`);
if (unused.length && !packages) process.exit(1);
