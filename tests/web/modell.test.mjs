// SPDX-License-Identifier: GPL-3.0-or-later
// The page against the reference model: the model test, which holds the shared
// handlers against the model on controls in memory, exports its random
// sequences of events, with the draws each event made and the snapshot of the
// window expected after it; the page replays every event by real input, with
// the same draws, and must show every snapshot. So the page is seen to carry
// the shared steps out, every way a pupil raises them.
//
//   ctest --preset standard          writes build/modell-folgen.json (Modell.Export)
//   node --test tests/web/modell.test.mjs          reads it, or SPRECHGESTALT_MODELL_FOLGEN
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, before, test } from "node:test";

import { Ansicht, Engine, Fenster, KlickeAuf, NeueSeite, Oeffne } from "./browser.mjs";

const datei = process.env.SPRECHGESTALT_MODELL_FOLGEN ?? "build/modell-folgen.json";
// Every sequence in Chromium in the desktop's geometry, two in the narrow
// layout; in another engine, which runs the same page, the first two and one.
const alle = JSON.parse(readFileSync(datei, "utf8")).folgen;
const Layouts = [
    ["the desktop's geometry", Fenster, Engine === "chromium" ? alle : alle.slice(0, 2)],
    ["the narrow layout", { width: 480, height: 800 }, alle.slice(0, Engine === "chromium" ? 2 : 1)],
];

let umgebung;
before(async () => { umgebung = await Oeffne(); });
after(async () => { await umgebung.schliesse(); });

// The page's draws come from the list of each event; a draw from another range,
// a seeding in another place or a draw left over is a difference.
async function SetzeZuege(seite, zuege) {
    await seite.evaluate((zuege) => {
        const rest = [...zuege];
        globalThis.Skript = {
            rest,
            fehler: null,
            gesaet() {
                const zug = rest.shift();
                if (zug === undefined || zug[0] !== 0) this.fehler ??= "a seeding where the model has none";
            },
            ziehe(n) {
                const zug = rest.shift();
                if (zug === undefined || zug[0] !== n) {
                    this.fehler ??= `a draw from [0, ${n}) where the model has ${zug ? `[0, ${zug[0]})` : "none"}`;
                    return 0;
                }
                return zug[1];
            },
        };
        globalThis.Sprechgestalt.engine.SetzeSkript(globalThis.Skript);
    }, zuege);
}

async function Pick(seite, zeile, mit) {
    if (mit === "maus") {
        if (zeile < 0) {
            await KlickeAuf(seite, "#lbAuswahl"); // into the empty list
        } else {
            await seite.locator(`#lbAuswahl-${zeile}`).scrollIntoViewIfNeeded();
            await KlickeAuf(seite, `#lbAuswahl-${zeile}`);
        }
        return;
    }
    await seite.focus("#lbAuswahl"); // as Tab would
    await seite.keyboard.press("Home");
    for (let i = 0; i < zeile; ++i) await seite.keyboard.press("ArrowDown");
    await seite.keyboard.press(zeile % 2 === 0 ? "Space" : "Enter");
}

async function Menue(seite, punkt) {
    if (punkt === "mTW" || punkt === "mWT") await seite.keyboard.press("Alt+Shift+A");
    await KlickeAuf(seite, `#${punkt}`);
}

// A button where it stands, shown or not. In the narrow layout a hidden button
// has no place of its own, which a click could find: the pupil cannot reach it.
async function Knopf(seite, selektor) {
    const schmal = await seite.evaluate((s) => document.documentElement.classList.contains("schmal") &&
                                               document.querySelector(s).hidden, selektor);
    if (!schmal) await KlickeAuf(seite, selektor);
}

async function Spiele(seite, ereignis) {
    switch (ereignis.art) {
        case "ankreuzen": return KlickeAuf(seite, `label:has(#${ereignis.control})`);
        case "neu":
            if (ereignis.mit === "knopf") return Knopf(seite, "#bNeu");
            if (ereignis.mit === "menue") return Menue(seite, "Neu1");
            await seite.focus("#bNeu");
            return seite.keyboard.press("Space");
        case "pick":
        case "picks":
            for (const zeile of ereignis.zeilen) await Pick(seite, zeile, ereignis.mit);
            return;
        case "pruefe":
        case "wiederhole": {
            const [knopf, punkt, taste] = ereignis.art === "pruefe"
                ? ["#bPruefe", "Prfe1", "Alt+Shift+P"] : ["#bWiederhole", "Wiederhole1", "Alt+Shift+W"];
            if (ereignis.mit === "knopf") return Knopf(seite, knopf);
            if (ereignis.mit === "menue") return Menue(seite, punkt);
            return seite.keyboard.press(taste);
        }
        case "modus": return Menue(seite, ereignis.control);
        case "tippen":
            await seite.focus("#Memo");
            await seite.keyboard.press("Control+End");
            return seite.keyboard.type(ereignis.text);
        case "nichts": return;
        default: throw new Error(`an event the replay does not know: ${ereignis.art}`);
    }
}

for (const [layout, viewport, folgen] of Layouts) {
    test(`in ${layout} the page replays ${folgen.length} of the model's sequences, snapshot for snapshot`, async () => {
        assert.ok(folgen.length > 0, "the export holds sequences");
        for (const { saat, schritte } of folgen) {
            const seite = await NeueSeite(umgebung, { viewport });
            const verlauf = [];
            for (const [nummer, { ereignis, zuege, ansicht }] of schritte.entries()) {
                verlauf.push(`${nummer + 1}. ${JSON.stringify(ereignis)}`);
                const wo = () => `seed ${saat}, event ${nummer + 1}\n  ${verlauf.slice(-8).join("\n  ")}`;
                await SetzeZuege(seite, zuege);
                await Spiele(seite, ereignis);
                const skript = await seite.evaluate(() => ({
                    fehler: Skript.fehler,
                    rest: Skript.rest.length,
                    fehlerbox: document.getElementById("Fehlerbox").open,
                }));
                assert.equal(skript.fehler, null, wo());
                assert.equal(skript.fehlerbox, false, `a failure in a handler: ${wo()}`);
                assert.equal(skript.rest, 0, `the page drew less than the desktop: ${wo()}`);
                const ist = await Ansicht(seite);
                assert.deepEqual(ist, ansicht, wo());
            }
            assert.deepEqual(seite.fehler, [], `seed ${saat}: failures on the page`);
            await seite.context().close();
        }
    });
}
