// SPDX-License-Identifier: GPL-3.0-or-later
// The page opened as a file, as a teacher hands it out on a stick, a share or
// in a mail: in the build's folder, and copied alone, under another name, into a
// folder whose name has blanks and umlauts. A whole exercise in each mode runs
// offline, the page asks for nothing beyond itself, tries no offline copy and no
// manifest, and says nothing on the console (in WebKit, konsole.test.mjs reads
// the console).
import assert from "node:assert/strict";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { after, before, test } from "node:test";

import { Ansicht, Einzeldatei, KopiereSeite, NeueSeite, Ordner, Skript, StarteBrowser, Zuege } from "./browser.mjs";

let browser;
before(async () => { browser = await StarteBrowser(); });
after(async () => { await browser.close(); });

// Picks the blocks by their texts, checks, and gives what the window then shows.
async function Antworte(seite, bloecke) {
    for (const block of bloecke) {
        const zeile = (await Ansicht(seite)).eintraege.indexOf(block);
        assert.ok(zeile >= 0, `the block "${block}" is listed`);
        await seite.click(`#lbAuswahl-${zeile}`);
    }
    await seite.click("#bPruefe");
    await seite.waitForFunction(() => document.getElementById("StatusPanel0").textContent !== "");
    return Ansicht(seite);
}

const Orte = { "in the build's folder": join(Ordner, Einzeldatei), "copied alone into another folder": KopiereSeite() };

for (const [ort, datei] of Object.entries(Orte)) {
    test(`opened as a file ${ort}, a whole exercise runs in each mode, with nothing asked for beyond the page`, async () => {
        const adresse = pathToFileURL(resolve(datei)).href;
        // Offline, where the driver can switch the network off.
        const seite = await NeueSeite({ browser, adresse }, { serviceWorkers: "allow", offline: true });
        const anfragen = [];
        seite.context().on?.("request", (anfrage) => anfragen.push(anfrage.url()));

        await Skript(seite, Zuege(0, 734, 56));
        await seite.click("#bNeu");
        await seite.waitForFunction(() => document.getElementById("lTerm").textContent !== "");
        assert.equal((await Ansicht(seite)).lTerm, "734 + 56");
        const term = await Antworte(seite, ["addiere", "56", "zu", "734"]);
        assert.deepEqual([term.antwort, term.panel0, term.panel2, term.bild1], ["addiere 56 zu 734 ", "OK", "Wert: 790", true]);

        await seite.click("#Aufgabenart1");
        await seite.click("#mWT");
        await Skript(seite, Zuege(0, 12, 5, { wort: true }));
        await seite.click("#bNeu");
        await seite.waitForFunction(() => document.getElementById("Memo").value !== "");
        const wort = await Antworte(seite, ["12", "+", "5"]);
        assert.deepEqual([wort.antwort, wort.panel0, wort.panel2, wort.bild1], ["12 + 5 ", "OK", "Wert: 17", true]);
        // The pictures, decoded by now, came with the page.
        await seite.waitForFunction(() => ["Image1", "Image2"].every((id) => document.getElementById(id).complete));

        assert.deepEqual(await seite.evaluate(async () => ({
            geholt: performance.getEntriesByType("resource").map((eintrag) => eintrag.name),
            manifest: document.querySelector("link[rel=manifest]") !== null,
            dienst: (await navigator.serviceWorker?.getRegistrations().catch(() => []))?.length ?? 0,
            bilder: ["Image1", "Image2"].map((id) => document.getElementById(id).naturalWidth),
        })), { geholt: [], manifest: false, dienst: 0, bilder: [200, 200] });
        assert.deepEqual(anfragen, [], "no request after the page itself");
        assert.deepEqual(seite.fehler, []);
        await seite.context().close();
    });
}
