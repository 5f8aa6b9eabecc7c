// SPDX-License-Identifier: GPL-3.0-or-later
// A whole exercise in each mode, by the pointer, with the draws scripted: the
// term 734 + 56 put into words, then the wording of 12 + 5 put as a term, each
// checked "OK" with its value and the right picture.
import assert from "node:assert/strict";

import { Ansicht, Skript, Zuege } from "./browser.mjs";

// Picks the blocks by their texts, checks, and gives what the window then shows.
async function Antworte(seite, bloecke) {
    for (const block of bloecke) {
        const zeile = (await Ansicht(seite)).eintraege.indexOf(block);
        assert.ok(zeile >= 0, `the block "${block}" is listed`);
        await seite.click(`#lbAuswahl-${zeile}`);
    }
    await seite.click("#bPruefe");
    await seite.waitForFunction(() => document.getElementById("StatusPanel0").textContent !== "");
    const a = await Ansicht(seite);
    return [a.antwort, a.panel0, a.panel2, a.bild1];
}

export async function GanzeUebung(seite) {
    await Skript(seite, Zuege(0, 734, 56));
    await seite.click("#bNeu");
    await seite.waitForFunction(() => document.getElementById("lTerm").textContent !== "");
    assert.equal((await Ansicht(seite)).lTerm, "734 + 56");
    assert.deepEqual(await Antworte(seite, ["addiere", "56", "zu", "734"]), ["addiere 56 zu 734 ", "OK", "Wert: 790", true]);

    await seite.click("#Aufgabenart1");
    await seite.click("#mWT");
    await Skript(seite, Zuege(0, 12, 5, { wort: true }));
    await seite.click("#bNeu");
    await seite.waitForFunction(() => document.getElementById("Memo").value !== "");
    assert.equal((await Ansicht(seite)).memo, "addiere die Zahl 5 zur Zahl 12");
    assert.deepEqual(await Antworte(seite, ["12", "+", "5"]), ["12 + 5 ", "OK", "Wert: 17", true]);
}
