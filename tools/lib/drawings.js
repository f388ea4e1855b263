// Every picture the drawings make, by file name, in the order render.js
// draws them (the ids inside each SVG count on across pictures).
'use strict';
const fs = require('fs');
const path = require('path');

const MODULES = ['./message', './screens', './match', './frames', './scenes', './chance', './titles'];

function drawings() {
    const pictures = [];
    const keepAlpha = [];
    for (const m of MODULES.filter((m) => fs.existsSync(path.join(__dirname, m + '.js')))) {
        const mod = require(m);
        keepAlpha.push(...(mod.keepAlpha || []));
        pictures.push(...Object.entries(mod.pictures));
    }
    return { pictures, keepAlpha };
}

module.exports = { drawings };
