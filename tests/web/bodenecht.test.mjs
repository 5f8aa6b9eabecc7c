// SPDX-License-Identifier: GPL-3.0-or-later
// The floor on real older engines, which Debian ships (qt.mjs): the site served
// by nginx with its shipped configuration, and the one file opened as a file.
// In Chromium 87 and 102, as in the Chrome and Edge of Windows 7 and 8.1, a whole
// exercise runs in each mode by real clicks, every control stands where the
// form puts it, and the engine runs as WebAssembly wherever the browser allows
// it. QtWebKit 5.212 is older than the page's list: it gets the message alone.
// The emulation (boden.test.mjs) stands for the browsers that no engine here is.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { after, before, test } from "node:test";

import { Einzeldatei, Engine, Fenster, Ordner } from "./browser.mjs";
import { StarteServer } from "./dienste/server.mjs";
import { OrteDerControls } from "./geometrie.mjs";
import { Meldungen } from "./meldungen.mjs";
import { StarteQt } from "./qt.mjs";
import { GanzeUebung } from "./uebung.mjs";

// Independent of the browser that the other files run in: once, beside Chromium.
const Einmal = Engine !== "chromium" && "the Qt engines run once, in Chromium's turn";
const Bilder = join(Ordner, "..", "bildschirm");
mkdirSync(Bilder, { recursive: true });

let nginx;
before(async () => {
    if (!Einmal) nginx = await StarteServer("nginx", Ordner, { konfiguration: "mitgeliefert" });
});
after(async () => { await nginx?.beende(); });

const Orte = {
    nginx: { wie: "on nginx with its shipped configuration", adresse: () => nginx.adresse },
    datei: { wie: "as a file", adresse: () => pathToFileURL(join(Ordner, Einzeldatei)).href },
};
// The form the engine runs in: Chromium before 97 knows no 'wasm-unsafe-eval',
// so the page's policy refuses its WebAssembly.
const Engines = {
    "QtWebEngine 5.15 (Chromium 87)": { art: "JavaScript", kurz: "chromium87" },
    "QtWebEngine 6.4 (Chromium 102)": { art: "WebAssembly", kurz: "chromium102" },
};
// Chromium 87's word on the keyword it does not know, which it then ignores.
const Unbekannt = /'wasm-unsafe-eval'.*It will be ignored/;

for (const [engine, { art, kurz }] of Object.entries(Engines)) {
    for (const [ort, { wie, adresse }] of Object.entries(Orte)) {
        test(`${engine}, the site ${wie}: a whole exercise in each mode by the mouse, each control in its place`,
             { skip: Einmal }, async (t) => {
            const seite = await StarteQt(engine, Fenster);
            t.after(() => seite.close());
            await seite.goto(adresse());
            await seite.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
            assert.equal(await seite.evaluate(() => globalThis.Sprechgestalt.engine.Art), art);
            await GanzeUebung(seite);
            const [ist, soll] = await OrteDerControls(seite);
            assert.deepEqual(ist, soll);
            await seite.screenshot({ path: join(Bilder, `echt-${kurz}-${ort}.png`) });
            assert.deepEqual(seite.konsole.filter((zeile) => !Unbekannt.test(zeile)), []);
        });
    }
}

// ES5 alone, as this WebKit's scripts go.
function Lies() {
    var teile = document.querySelectorAll("#Form1 > nav, #Flaeche, #Fehlerbox");
    var sichtbar = [];
    for (var i = 0; i < teile.length; ++i) sichtbar.push(teile[i].getClientRects().length > 0);
    var kaestchen = document.querySelectorAll("input[type=checkbox]");
    var angekreuzt = [];
    for (var k = 0; k < kaestchen.length; ++k) angekreuzt.push(kaestchen[k].checked);
    var laden = document.getElementById("Laden");
    var seite = document.documentElement;
    return { zeile: laden.textContent, gezeigt: laden.getClientRects().length > 0, form: sichtbar, angekreuzt: angekreuzt,
             rollt: seite.scrollWidth > innerWidth || seite.scrollHeight > innerHeight };
}

test("QtWebKit 5.212, older than the page's list, on nginx and as a file: the message alone, nothing to tick",
     { skip: Einmal }, async (t) => {
    // The desktop's size, and the smallest phone's.
    for (const groesse of [{ width: 800, height: 600 }, { width: 320, height: 568 }]) {
        for (const [ort, { wie, adresse }] of Object.entries(Orte)) {
            const seite = await StarteQt("QtWebKit 5.212", groesse);
            t.after(() => seite.close());
            await seite.goto(adresse());
            await seite.waitForFunction(function () { return document.getElementById("Laden").textContent !== ""; });
            const vorher = await seite.evaluate(Lies);
            // A click on the Division box where it shows, else in the window's middle.
            const stelle = await seite.evaluate(function (mitte) {
                var kasten = document.getElementById("cbDiv").parentNode.getBoundingClientRect();
                return kasten.width > 0 ? { x: kasten.left + kasten.width / 2, y: kasten.top + kasten.height / 2 } : mitte;
            }, { x: groesse.width / 2, y: groesse.height / 2 });
            await seite.mouse.click(stelle.x, stelle.y);
            const nachher = await seite.evaluate(Lies);
            const was = `${groesse.width} × ${groesse.height}, ${wie}`;
            assert.deepEqual(nachher, { ...vorher, zeile: Meldungen.alt, gezeigt: true, form: [false, false, false],
                                        rollt: false }, was);
            await seite.screenshot({ path: join(Bilder, `echt-qtwebkit-${ort}-${groesse.width}.png`) });
            await seite.close();
        }
    }
});
