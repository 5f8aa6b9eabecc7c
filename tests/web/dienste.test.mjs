// SPDX-License-Identifier: GPL-3.0-or-later
// The built site, copied unchanged onto a school's stock web server: Debian's
// nginx and Apache with the media types Debian ships, and Python's http.server.
// On each, every file of the site goes out with a type that the browser takes
// for it, a whole exercise runs, and after a reload with the network off it
// runs again from the offline copy.
import assert from "node:assert/strict";
import { readdirSync } from "node:fs";
import { extname } from "node:path";
import { after, before, test } from "node:test";

import { Ansicht, NeueSeite, Ordner } from "./browser.mjs";
import { Server, StarteServer } from "./dienste/server.mjs";
import { chromium } from "playwright-core";

// The types a browser accepts for each kind of file of the site.
const Arten = {
    ".html": /^text\/html\b/,
    ".css": /^text\/css\b/,
    ".js": /^(text|application)\/javascript\b/,
    ".mjs": /^(text|application)\/javascript\b/,
    ".json": /^application\/(manifest\+)?json\b/,
    ".webmanifest": /^application\/manifest\+json\b/,
    ".wasm": /^application\/wasm$/,
    ".svg": /^image\/svg\+xml\b/,
    ".png": /^image\/png$/,
    ".woff2": /^font\/woff2$/,
};

let browser;
before(async () => { browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium" }); });
after(async () => { await browser.close(); });

// Neu, the blocks of the answer that the engine says is right, Prüfe.
async function Uebung(seite) {
    await seite.click("#bNeu");
    const a = await Ansicht(seite);
    assert.equal(a.eintraege.length, 14, "a problem is posed");
    assert.match(a.lTerm, /^\d+ \+ \d+$/);
    await seite.click("#lbAuswahl-0");
    await seite.click("#bPruefe");
    assert.match((await Ansicht(seite)).panel0, /^(OK|falsch)$/);
}

for (const name of Server) {
    test(`the site on ${name} with its stock types: every file typed right, an exercise, and offline`, async () => {
        const server = await StarteServer(name, Ordner);
        try {
            for (const datei of readdirSync(Ordner)) {
                const antwort = await fetch(server.adresse + datei);
                assert.equal(antwort.status, 200, datei);
                assert.ok(extname(datei) in Arten, `${datei}: a kind of file the test knows no type for`);
                assert.match(antwort.headers.get("content-type") ?? "", Arten[extname(datei)], datei);
                await antwort.arrayBuffer();
            }
            const seite = await NeueSeite({ browser, adresse: server.adresse }, { serviceWorkers: "allow" });
            await seite.waitForFunction(() => navigator.serviceWorker.controller !== null);
            await Uebung(seite);
            await seite.context().setOffline(true);
            await seite.reload();
            await seite.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
            await Uebung(seite);
            assert.deepEqual(seite.fehler, []);
            await seite.context().close();
        } finally {
            await server.beende();
        }
    });
}
