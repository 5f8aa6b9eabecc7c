// SPDX-License-Identifier: GPL-3.0-or-later
// The page opened as a file, as a teacher hands it out on a stick, a share or
// in a mail: in the build's folder, copied alone, under another name, into a
// folder whose name has blanks and umlauts, and the release's file. A whole exercise in each mode runs
// offline, the page asks for nothing beyond itself, tries no offline copy and no
// manifest, and says nothing on the console (in WebKit, konsole.test.mjs reads
// the console).
import assert from "node:assert/strict";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { after, before, test } from "node:test";

import { Ausgabe, Ausgabedatei, Einzeldatei, KopiereSeite, NeueSeite, Ordner, StarteBrowser } from "./browser.mjs";
import { GanzeUebung } from "./uebung.mjs";

let browser;
before(async () => { browser = await StarteBrowser(); });
after(async () => { await browser.close(); });

const Orte = {
    "in the build's folder": join(Ordner, Einzeldatei),
    "copied alone into another folder": KopiereSeite(),
    ...(Ausgabe && { "as the release's file, where a teacher downloaded it": Ausgabedatei(/^Sprechgestalt-.*\.html$/) }),
};

for (const [ort, datei] of Object.entries(Orte)) {
    test(`opened as a file ${ort}, a whole exercise runs in each mode, with nothing asked for beyond the page`, async () => {
        const adresse = pathToFileURL(resolve(datei)).href;
        // Offline, where the driver can switch the network off.
        const seite = await NeueSeite({ browser, adresse }, { serviceWorkers: "allow", offline: true });
        const anfragen = [];
        seite.context().on?.("request", (anfrage) => anfragen.push(anfrage.url()));

        await GanzeUebung(seite);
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
