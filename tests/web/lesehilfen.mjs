// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil who sees less well sets for the text: the text spacing of WCAG
// 1.4.12, which a tool adds as a style sheet, and a minimum font size, which
// Chromium keeps in its profile and Firefox in a preference.
import { mkdirSync, mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export const Textabstand = "* { line-height: 1.5 !important; letter-spacing: 0.12em !important; " +
    "word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }";

// Added as the pupil's tool adds it, once the page is there, through the style
// sheets' own interface, which the page's policy lets in.
export const FuegeStilHinzu = (seite, stil) => seite.evaluate((stil) => {
    const zusatz = new CSSStyleSheet();
    zusatz.replaceSync(stil);
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, zusatz];
}, stil);

export const FirefoxMitMindestschrift = (groesse) => ({ "font.minimum-size.x-western": groesse });

// A fresh Chromium profile whose text is never drawn smaller than groesse pixels.
export function ChromiumprofilMitMindestschrift(groesse) {
    const profil = mkdtempSync(join(tmpdir(), "sprechgestalt-chromium-"));
    mkdirSync(join(profil, "Default"));
    writeFileSync(join(profil, "Default", "Preferences"), JSON.stringify({
        webkit: { webprefs: { minimum_font_size: groesse, minimum_logical_font_size: groesse } },
    }));
    return profil;
}
