// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a tablet held either way, by touch alone: the pupil swipes the
// list, taps the blocks of a whole answer and Prüfe, in both modes, and uses
// the menu. A tap, a double tap or a long press selects no text, zooms nothing
// and scrolls no page.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { Ansicht, Engine, NeueSeite, Oeffne, Ordner, Skript, Zuege } from "./browser.mjs";
import { Geraet, Lage, Ruhig, Tippe, TippeBlock, Unberuehrt } from "./finger.mjs";

let umgebung;
before(async () => { umgebung = await Oeffne(); });
after(async () => { await umgebung.schliesse(); });

const Tablets = [["landscape", { width: 1180, height: 820 }], ["portrait", { width: 820, height: 1180 }]];
for (const [haltung, viewport] of Tablets) {
    test(`on a tablet in ${haltung}, by touch alone: both modes, the menu, and no selection, zoom or scroll`,
         { skip: Engine === "webkit" && "the touch tests run in Chromium and Firefox" }, async () => {
        const tablet = await Geraet(Engine, umgebung.adresse, viewport);
        try {
            // Mode aaTerm: the list is swiped to the blocks further down. The
            // first tap is a finger's, not a mouse's.
            await tablet.evaluate(() => {
                globalThis.Eingaben = [];
                for (const art of ["touchstart", "pointerdown", "mousedown", "click"]) {
                    addEventListener(art, (e) => Eingaben.push(`${art}:${e.pointerType ?? ""}`), { capture: true });
                }
            });
            await Skript(tablet, Zuege(0, 734, 56));
            await Tippe(tablet, "#bNeu");
            assert.equal((await Ansicht(tablet)).lTerm, "734 + 56");
            assert.deepEqual(await tablet.evaluate(() => Eingaben),
                             ["pointerdown:touch", "touchstart:", "mousedown:", "click:touch"]);
            for (const block of ["addiere", "die Zahl", "56", "zu", "734"]) await TippeBlock(tablet, block);
            await Tippe(tablet, "#bPruefe");
            let a = await Ansicht(tablet);
            assert.deepEqual([a.panel0, a.panel2, a.bild1], ["OK", "Wert: 790", true]);
            // A double tap and a long press on the term and on the answer.
            for (const selektor of ["#lTerm", "#lSprechgestalt"]) {
                const { x, y } = await Lage(tablet, selektor);
                await tablet.tippe(x, y);
                await tablet.tippe(x, y);
                await tablet.halte(x, y);
            }
            assert.deepEqual(await Unberuehrt(tablet), Ruhig, "after the taps in mode aaTerm");

            // The mode from the menu, then mode aaSprechgestalt.
            await Tippe(tablet, "#Aufgabenart1");
            assert.equal(await tablet.evaluate(() => document.getElementById("mWT").checkVisibility()), true,
                         "the tap opened the mode menu");
            await Tippe(tablet, "#mWT");
            a = await Ansicht(tablet);
            assert.deepEqual([a.mWT, a.memoSichtbar], [true, true]);
            await Skript(tablet, Zuege(0, 734, 56, { wort: true, zeile: 6 }));
            await Tippe(tablet, "#Neu1");
            assert.equal((await Ansicht(tablet)).memo, "addiere zur Zahl 734 die Zahl 56");
            for (const block of ["734", "+", "56"]) await TippeBlock(tablet, block);
            await Tippe(tablet, "#bPruefe");
            a = await Ansicht(tablet);
            assert.deepEqual([a.panel0, a.panel2, a.bild1], ["OK", "Wert: 790", true]);
            await Skript(tablet, Zuege(0, 0, 0, { wort: true }).slice(3));
            await Tippe(tablet, "#bWiederhole");
            assert.equal((await Ansicht(tablet)).antwort, "");
            assert.equal(await tablet.evaluate(() => document.getElementById("Fehlerbox").open), false);
            assert.deepEqual(await Unberuehrt(tablet), Ruhig, "after the taps in mode aaSprechgestalt");
            const bilder = join(Ordner, "..", "bildschirm");
            mkdirSync(bilder, { recursive: true });
            await tablet.bildschirm(join(bilder, `finger-${haltung}-${Engine}.png`));
            assert.deepEqual(tablet.fehler, []);
        } finally {
            await tablet.schliesse();
        }
    });
}

// Headless browsers make no selection from a finger held on text, so the rule
// that keeps a long press from selecting is seen by a double click, which
// selects a word wherever the rule is missing. The statement stays selectable.
// Firefox driven over BiDi selects nothing by a double click at all.
test("a double click selects no text in the window, but it does in the statement",
     { skip: Engine !== "chromium" && "a double click selects text only in Chromium driven by playwright" }, async () => {
    const seite = await NeueSeite(umgebung);
    await seite.click("#Aufgabenart1");
    await seite.click("#mWT");
    await Skript(seite, Zuege(0, 734, 56, { wort: true, zeile: 6 }));
    await seite.click("#bNeu");
    const gewaehlt = () => seite.evaluate(() => {
        const text = getSelection().toString();
        getSelection().removeAllRanges();
        return text;
    });
    for (const selektor of ["#GroupBox1Titel", "#lbAuswahl-0", "#GroupBox3Titel", "#StatusPanel0", "label:has(#cbSub)"]) {
        await seite.dblclick(selektor);
        assert.equal(await gewaehlt(), "", selektor);
    }
    await seite.dblclick("#Memo", { position: { x: 30, y: 12 } });
    assert.equal(await seite.evaluate(() => {
        const memo = document.getElementById("Memo");
        return memo.value.slice(memo.selectionStart, memo.selectionEnd);
    }), "addiere");
    await seite.context().close();
});
