// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the pictures of the teachers' guide (docs/bilder/) from the built page:
// in Chromium on a computer after a right answer, on a tablet held sideways and
// on a phone upright in the middle of an exercise; and in QtWebKit, a browser
// older than the page's list, the message alone.
//   node tests/web/anleitungsbilder.mjs      (scripts/draw-guide-pictures)
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

import { devices } from "playwright-core";

import { Ansicht, Einzeldatei, NeueSeite, Oeffne, Ordner, Skript, Zuege } from "./browser.mjs";
import { StarteQt } from "./qt.mjs";

const Ziel = new URL("../../docs/bilder/", import.meta.url).pathname;
mkdirSync(Ziel, { recursive: true });

// Poses the problem that the draws give and picks the blocks by their texts.
async function Stelle(seite, zuege, bloecke, { wort = false } = {}) {
    if (wort) {
        await seite.click("#Aufgabenart1");
        await seite.click("#mWT");
    }
    await Skript(seite, zuege);
    await seite.click("#bNeu");
    await seite.waitForFunction(() => document.getElementById("lbAuswahl-0") !== null);
    for (const block of bloecke) {
        const zeile = (await Ansicht(seite)).eintraege.indexOf(block);
        await seite.click(`#lbAuswahl-${zeile}`);
    }
}

const umgebung = await Oeffne();
try {
    const computer = await NeueSeite(umgebung, { viewport: { width: 760, height: 600 } });
    await Stelle(computer, Zuege(0, 734, 56), ["addiere", "56", "zu", "734"]);
    await computer.click("#bPruefe");
    await computer.waitForFunction(() => document.getElementById("StatusPanel2").textContent !== "");
    await computer.screenshot({ path: join(Ziel, "computer.png") });

    const tablet = await NeueSeite(umgebung, { ...devices["iPad (gen 7) landscape"], deviceScaleFactor: 1 });
    // Multiplication alone, the third of the four kinds.
    await tablet.click("#cbMult");
    await tablet.click("#cbAdd");
    await Stelle(tablet, Zuege(2, 25, 40), ["multipliziere", "die Zahl"]);
    await tablet.screenshot({ path: join(Ziel, "tablet.png") });

    const telefon = await NeueSeite(umgebung, { ...devices["iPhone 12"], deviceScaleFactor: 2 });
    await Stelle(telefon, Zuege(0, 12, 5, { wort: true }), ["12", "+"], { wort: true });
    await telefon.screenshot({ path: join(Ziel, "telefon.png") });
} finally {
    await umgebung.schliesse();
}

const alt = await StarteQt("QtWebKit 5.212", { width: 760, height: 420 });
try {
    await alt.goto(pathToFileURL(join(Ordner, Einzeldatei)).href);
    // QtWebKit runs no later JavaScript than the language of 2015.
    await alt.waitForFunction(function () { return document.getElementById("Laden").textContent !== ""; });
    await alt.screenshot({ path: join(Ziel, "zu-alt.png") });
} finally {
    await alt.close();
}
console.log(`the guide's pictures in ${Ziel}`);
