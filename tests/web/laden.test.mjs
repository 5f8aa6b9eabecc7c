// SPDX-License-Identifier: GPL-3.0-or-later
// The page before and without its engine: until the engine has loaded, the
// window shows as it will, in its own font from the first paint, and a Neu
// asked for meanwhile is carried out once it has; when the page's module or its
// WebAssembly cannot load, the window says so in plain German, and so does its
// live region, and it is greyed.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { Fenster, Oeffne, OhneWebDriver, Ordner } from "./browser.mjs";

const Meldung = "Die Übung kann nicht starten: Ein Teil von ihr ließ sich nicht laden. " +
    "Bitte lade die Seite neu. Hilft das nicht, sag bitte der Person Bescheid, " +
    "die an deiner Schule die Computer betreut.";

let umgebung;
before(async () => { umgebung = await Oeffne(); });
after(async () => { await umgebung.schliesse(); });

// Requests for one file of the site, whatever build's version they name.
const Datei = (name) => (adresse) => adresse.pathname === `/${name}`;

// The page, with one of its files answered by the test, up to its parsed document.
async function Seite(muster, antwort) {
    const kontext = await umgebung.browser.newContext({ viewport: Fenster, serviceWorkers: "block" });
    const seite = await kontext.newPage();
    seite.setDefaultTimeout(10000);
    // Whether the window's font is ready when the browser first draws the page.
    await seite.addInitScript(() => requestAnimationFrame(() => {
        globalThis.schriftBeimErstenBild = [...document.fonts]
            .some((f) => f.family.replaceAll('"', "") === "Sprechgestalt Sans" && f.status === "loaded");
    }));
    await seite.route(muster, antwort);
    await seite.goto(umgebung.adresse, { waitUntil: "domcontentloaded" });
    return seite;
}

// What the pupil meets of the window while it is not ready.
const Zustand = (seite) => seite.evaluate(() => {
    const e = (id) => document.getElementById(id);
    return {
        zeile: e("Laden").checkVisibility() ? e("Laden").textContent : null,
        live: e("Laden").getAttribute("role"),
        inert: [...document.querySelectorAll("#Form1 > nav, #Flaeche")].map((teil) => teil.inert),
        grau: [...document.querySelectorAll("#Form1 > nav, #Flaeche")].map((teil) => Number(getComputedStyle(teil).opacity) < 0.6),
        pruefe: e("bPruefe").checkVisibility(),
        wiederhole: e("bWiederhole").checkVisibility(),
        menue: ["Prfe1", "Wiederhole1"].map((id) => e(id).getAttribute("aria-disabled")),
        bereit: globalThis.Sprechgestalt !== undefined,
        schrift: globalThis.schriftBeimErstenBild,
    };
});
const Geschlossen = { live: "status", pruefe: false, wiederhole: false, menue: ["true", "true"], bereit: false,
                      schrift: true };
const NichtBereit = { ...Geschlossen, inert: [true, true], grau: [true, true] };

test("until the engine has loaded the window shows as it will, and a Neu clicked meanwhile is carried out once it has",
     { skip: OhneWebDriver }, async () => {
    let gib;
    const gehalten = new Promise((weiter) => { gib = weiter; });
    const seite = await Seite(Datei("sprechgestalt_engine.wasm"), async (route) => { await gehalten; await route.continue(); });
    await seite.waitForFunction(() => globalThis.schriftBeimErstenBild !== undefined);
    assert.deepEqual(await Zustand(seite), { ...Geschlossen, zeile: null, inert: [false, false], grau: [false, false] });
    assert.equal(await seite.evaluate(() => document.activeElement.id), "bNeu");
    // Two clicks on Neu, and its menu command, before the engine is there.
    const neu = await seite.locator("#bNeu").boundingBox();
    await seite.mouse.click(neu.x + neu.width / 2, neu.y + neu.height / 2);
    await seite.mouse.click(neu.x + neu.width / 2, neu.y + neu.height / 2);
    await seite.click("#Neu1");
    assert.equal(await seite.textContent("#lTerm"), "", "nothing posed before the engine has loaded");
    gib();
    await seite.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
    assert.deepEqual(await seite.evaluate(() => ({
        posiert: /^\d+ \+ \d+$/.test(document.getElementById("lTerm").textContent),
        einmal: performance.getEntriesByName("bNeuClick", "measure").length,
        pruefe: document.getElementById("bPruefe").checkVisibility(),
    })), { posiert: true, einmal: 1, pruefe: true });
    await seite.context().close();
});

const Faelle = [
    ["the module, sent with a wrong media type", Datei("seite.js"), (route) => route.fulfill({
        status: 200, contentType: "application/octet-stream", headers: { "X-Content-Type-Options": "nosniff" },
        body: readFileSync(join(Ordner, "seite.js")),
    })],
    ["the WebAssembly, missing", Datei("sprechgestalt_engine.wasm"), (route) => route.fulfill({
        status: 404, contentType: "text/plain; charset=utf-8", body: "Nicht gefunden\n",
    })],
];

for (const [was, muster, antwort] of Faelle) {
    test(`when a part cannot load, the window and its live region say so: ${was}`, { skip: OhneWebDriver }, async () => {
        const seite = await Seite(muster, antwort);
        await seite.waitForFunction((meldung) => document.getElementById("Laden").textContent === meldung, Meldung);
        assert.deepEqual(await Zustand(seite), { ...NichtBereit, zeile: Meldung });
        // The message stands whole inside the window, on top of it.
        const [zeile, fenster] = await Promise.all([seite.locator("#Laden").boundingBox(), seite.locator("#Form1").boundingBox()]);
        assert.ok(zeile.x >= fenster.x && zeile.y >= fenster.y && zeile.x + zeile.width <= fenster.x + fenster.width &&
                  zeile.y + zeile.height <= fenster.y + fenster.height, "the message inside the window");
        assert.equal(await seite.evaluate(() => {
            const k = document.getElementById("Laden").getBoundingClientRect();
            return document.elementFromPoint(k.x + k.width / 2, k.y + k.height / 2)?.id;
        }), "Laden");
        await seite.context().close();
    });
}

// A server that knows no type for WebAssembly: the engine is compiled from the
// file's bytes, and the exercise starts.
test("the WebAssembly sent with another media type still starts the exercise", { skip: OhneWebDriver }, async () => {
    const seite = await Seite(Datei("sprechgestalt_engine.wasm"), (route) => route.fulfill({
        status: 200, contentType: "application/octet-stream", body: readFileSync(join(Ordner, "sprechgestalt_engine.wasm")),
    }));
    await seite.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
    await seite.click("#bNeu");
    assert.notEqual(await seite.textContent("#lTerm"), "");
    await seite.context().close();
});
