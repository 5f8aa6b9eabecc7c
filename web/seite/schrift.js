// SPDX-License-Identifier: GPL-3.0-or-later
// The window's font: the letters of its German texts and what a pupil types,
// which the build cuts from Liberation Sans and writes here as its data in
// place of the file's name; any other letter comes from the browser's own font.
// Handed to the browser as data before the page is first drawn, so that the
// window's text shows in it at the first paint: a font that the style names,
// even by a data: address, loads only once some text needs it, and the text
// waits for it. A classic script, written into the page's head after laden.js,
// whose decoder it uses.
"use strict";
(() => {
    document.fonts.add(new FontFace("Sprechgestalt Sans", SprechgestaltStart.bytes("SprechgestaltSans.woff2"), {
        display: "block",
        unicodeRange: "U+0020-007E, U+00C4, U+00D6, U+00DC, U+00DF, U+00E4, U+00F6, U+00FC, U+20AC",
    }));
})();
