// SPDX-License-Identifier: GPL-3.0-or-later
// The page before and without its engine: until the engine has loaded, the
// window shows as it will, in its own font from the first paint, and a Neu
// asked for meanwhile is carried out once it has; a browser that refuses
// WebAssembly runs the engine as JavaScript; where the exercise cannot start,
// from a file or a download cut short, the window says what to do in plain
// German, and so does its live region, and it is greyed.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { after, before, test } from "node:test";

import { Ansicht, Einzeldatei, Fenster, OhneWebDriver, Ordner, Richtlinie, Skript, StarteBrowser, Zuege } from "./browser.mjs";
import { WartendeEingaben } from "./eingabe.mjs";
import { Meldungen } from "./meldungen.mjs";

const Seitentext = readFileSync(join(Ordner, Einzeldatei), "utf8");
const Modul = Seitentext.indexOf('<script type="module">');
const Engine = Seitentext.indexOf('<script type="application/wasm"');
const EngineSkript = Seitentext.indexOf('<script type="text/plain" id="EngineSkript"');
// The page cut short at a share of the way through its module or either form of its engine.
const Gekuerzt = (anfang, ende, anteil) => Seitentext.slice(0, Math.round(anfang + (ende - anfang) * anteil));
const ImModul = (anteil) => Gekuerzt(Modul, Engine, anteil);
const InDerEngine = (anteil) => Gekuerzt(Engine, EngineSkript, anteil);
const ImEngineSkript = (anteil) => Gekuerzt(EngineSkript, Seitentext.length, anteil);
// The page's policy as Safari before 16 reads it: it does not know the
// permission to compile WebAssembly, and so refuses every WebAssembly.
const OhneErlaubnis = (text) => Richtlinie(text, ["'wasm-unsafe-eval'"]);

// A server of the test's own for the page, or for a part of it: antworte(response, path)
// writes the answer, beginning with Kopf(response).
let browser;
let server;
let antworte;
let adresse;
const Kopf = (antwort, status = 200) =>
    antwort.writeHead(status, { "Content-Type": "text/html; charset=utf-8", "Cache-Control": "no-store" });
const ordner = mkdtempSync(join(tmpdir(), "sprechgestalt-laden-"));
before(async () => {
    browser = await StarteBrowser();
    server = createServer((anfrage, antwort) => antworte(antwort, anfrage.url));
    await new Promise((fertig) => server.listen(0, "127.0.0.1", fertig));
    adresse = `http://127.0.0.1:${server.address().port}/`;
});
after(async () => {
    await browser.close();
    server.closeAllConnections();
    await new Promise((fertig) => server.close(fertig));
    rmSync(ordner, { recursive: true, force: true });
});

// A fresh context and the page in it, up to its first paint; vorher runs in
// the page before its own scripts, where the driver can (not in WebKit).
async function Seite(ziel, vorher = null) {
    const kontext = await browser.newContext({ viewport: Fenster, serviceWorkers: "block" });
    const seite = WartendeEingaben(await kontext.newPage());
    seite.setDefaultTimeout(30000);
    if (!OhneWebDriver) {
        // Whether the window's font is ready when the browser first draws the page.
        await seite.addInitScript(() => requestAnimationFrame(() => {
            globalThis.schriftBeimErstenBild = [...document.fonts]
                .some((f) => f.family.replaceAll('"', "") === "Sprechgestalt Sans" && f.status === "loaded");
        }));
        if (vorher !== null) await seite.addInitScript(vorher);
    }
    await seite.goto(ziel, OhneWebDriver ? undefined : { waitUntil: "commit" });
    await seite.waitForFunction(() => document.getElementById("Form1") !== null &&
        new Promise((fertig) => requestAnimationFrame(() => fertig(true))));
    return seite;
}

// What the pupil meets of the window while it is not ready.
const Zustand = (seite) => seite.evaluate(() => {
    const e = (id) => document.getElementById(id);
    return {
        zeile: e("Laden").checkVisibility() ? e("Laden").textContent : null,
        live: e("Laden").getAttribute("role"),
        // By the attribute, which greys the window where the browser does not know inert.
        inert: [...document.querySelectorAll("#Form1 > nav, #Flaeche")].map((teil) => teil.hasAttribute("inert")),
        grau: [...document.querySelectorAll("#Form1 > nav, #Flaeche")].map((teil) => Number(getComputedStyle(teil).opacity) < 0.6),
        pruefe: e("bPruefe").checkVisibility(),
        wiederhole: e("bWiederhole").checkVisibility(),
        menue: ["Prfe1", "Wiederhole1"].map((id) => e(id).getAttribute("aria-disabled")),
        bereit: globalThis.Sprechgestalt !== undefined,
        // Not measured in WebKit, whose driver runs no script before the page's.
        schrift: globalThis.schriftBeimErstenBild ?? true,
    };
});
const Geschlossen = { live: "status", pruefe: false, wiederhole: false, menue: ["true", "true"], bereit: false,
                      schrift: true };
const NichtBereit = { ...Geschlossen, inert: [true, true], grau: [true, true] };

// Neu before the engine is there: its button clicked twice, or its menu command.
const NeuVorher = [
    ["the button clicked twice", async (seite) => {
        const neu = await seite.locator("#bNeu").boundingBox();
        await seite.mouse.click(neu.x + neu.width / 2, neu.y + neu.height / 2);
        await seite.mouse.click(neu.x + neu.width / 2, neu.y + neu.height / 2);
    }],
    ["its menu command", (seite) => seite.click("#Neu1")],
];
for (const [wie, klicke] of NeuVorher) {
    test(`until the engine has loaded the window shows as it will, and a Neu by ${wie} meanwhile is carried out once it has`,
         { skip: OhneWebDriver && "WebDriver waits for the whole page before it clicks" }, async () => {
        // The page up to its module, and the rest once the test says so.
        let gib;
        const gehalten = new Promise((weiter) => { gib = weiter; });
        antworte = async (antwort) => {
            Kopf(antwort).write(Seitentext.slice(0, Modul));
            await gehalten;
            antwort.end(Seitentext.slice(Modul));
        };
        const seite = await Seite(adresse);
        await seite.waitForFunction(() => globalThis.schriftBeimErstenBild !== undefined);
        assert.deepEqual(await Zustand(seite), { ...Geschlossen, zeile: null, inert: [false, false], grau: [false, false] });
        assert.equal(await seite.evaluate(() => document.activeElement.id), "bNeu");
        await klicke(seite);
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
}

// Each case: how the page comes, what runs before it where the driver can, the message.
const Datei = (name, text) => () => {
    const pfad = join(ordner, `${name}.html`);
    writeFileSync(pfad, text);
    return pathToFileURL(pfad).href;
};
// The page at /, and what stands beside it by path (null: not there; a
// function: it answers itself).
const Geliefert = (text, beiseite = {}) => () => {
    antworte = (antwort, pfad) => {
        const inhalt = pfad in beiseite ? beiseite[pfad] : text;
        if (typeof inhalt === "function") return inhalt(antwort);
        Kopf(antwort, inhalt === null ? 404 : 200).end(inhalt ?? "Nicht gefunden");
    };
    return adresse;
};
// A text whose connection drops halfway, as a school's network may while it arrives.
const Abgebrochen = (text) => (antwort) => {
    antwort.writeHead(200, { "Content-Type": "text/javascript", "Content-Length": Buffer.byteLength(text) });
    antwort.write(text.slice(0, text.length / 2), () => antwort.socket.destroy());
};
// The site's page, which names the engine as JavaScript beside it.
const Sitetext = readFileSync(join(Ordner, "index.html"), "utf8");
const Beiseite = `/${Sitetext.match(/id="EngineSkript" data-src="([^"]+)"/)[1]}`;
const Skripttext = readFileSync(join(Ordner, Beiseite.slice(1).split("?")[0]), "utf8");
// Where the browser refuses WebAssembly, a whole exercise runs on the engine as JavaScript.
const Verweigert = [
    ["a browser without WebAssembly", Geliefert(Seitentext), () => { delete globalThis.WebAssembly; }],
    ["a browser that cannot compile the whole WebAssembly", Geliefert(Seitentext), () => {
        // However the page compiles it: at once, or in the background.
        const Fehler = () => new WebAssembly.CompileError("unbekannter Befehl");
        WebAssembly.Module = function Module() { throw Fehler(); };
        WebAssembly.compile = WebAssembly.instantiate = () => Promise.reject(Fehler());
    }],
    ["a browser that the page's policy refuses WebAssembly, served", Geliefert(OhneErlaubnis(Seitentext)), null],
    ["a browser that the page's policy refuses WebAssembly, on the site",
     Geliefert(OhneErlaubnis(Sitetext), { [Beiseite]: Skripttext }), null],
    ["a browser that the page's policy refuses WebAssembly, from a file", Datei("erlaubnis", OhneErlaubnis(Seitentext)), null],
];
for (const [was, ziel, vorher] of Verweigert) {
    test(`${was}: a whole exercise runs on the engine as JavaScript`,
         { skip: vorher !== null && OhneWebDriver && "classic WebDriver runs no script before the page's" }, async () => {
        const seite = await Seite(ziel(), vorher);
        await seite.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
        assert.equal(await seite.evaluate(() => globalThis.Sprechgestalt.engine.Art), "JavaScript");
        await Skript(seite, Zuege(0, 734, 56));
        await seite.click("#bNeu");
        for (const block of ["addiere", "56", "zu", "734"]) {
            await seite.click(`#lbAuswahl-${(await Ansicht(seite)).eintraege.indexOf(block)}`);
        }
        await seite.click("#bPruefe");
        const a = await Ansicht(seite);
        assert.deepEqual([a.lTerm, a.antwort, a.panel0, a.panel2], ["734 + 56", "addiere 56 zu 734 ", "OK", "Wert: 790"]);
        await seite.context().close();
    });
}

const Faelle = [
    ["a file cut short in its WebAssembly", Datei("engine", InDerEngine(0.5)), null, "datei"],
    ["a file cut short in its engine as JavaScript, in a browser that refuses WebAssembly",
     Datei("skript", OhneErlaubnis(ImEngineSkript(0.5))), null, "datei"],
    ["a file cut short in its module", Datei("modul", ImModul(0.5)), null, "datei"],
    ["a file cut short where its WebAssembly begins", Datei("anfang", InDerEngine(0)), null, "datei"],
    ["a download cut short in its WebAssembly", Geliefert(InDerEngine(0.3)), null, "netz"],
    ["a download cut short in its WebAssembly, in a browser that does not know inert (Safari 15.0, Firefox ESR 78)",
     Geliefert(InDerEngine(0.3)), () => { delete HTMLElement.prototype.inert; }, "netz"],
    ...[["missing", null], ["cut short", Skripttext.slice(0, Skripttext.length / 2)],
        ["dropped while it arrives", Abgebrochen(Skripttext)]].map(([wie, skript]) => [
        `the site's engine as JavaScript ${wie}, in a browser that refuses WebAssembly`,
        Geliefert(OhneErlaubnis(Sitetext), { [Beiseite]: skript }), null, "netz"]),
];

for (const [was, ziel, vorher, meldung] of Faelle) {
    const ohneVorher = vorher !== null && OhneWebDriver;
    test(`where the exercise cannot start, the window and its live region say what to do: ${was}`,
         { skip: ohneVorher && "classic WebDriver runs no script before the page's" }, async () => {
        const seite = await Seite(ziel(), vorher);
        await seite.waitForFunction((text) => document.getElementById("Laden").textContent === text, Meldungen[meldung]);
        assert.deepEqual(await Zustand(seite), { ...NichtBereit, zeile: Meldungen[meldung] });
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

// Where the browser has no base64 decoder of its own, the page decodes its font
// and its WebAssembly itself.
test("a browser without its own base64 decoder starts the exercise in the window's own font",
     { skip: OhneWebDriver && "classic WebDriver runs no script before the page's" }, async () => {
    const seite = await Seite(Geliefert(Seitentext)(), () => { delete Uint8Array.fromBase64; });
    await seite.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
    assert.deepEqual(await Zustand(seite), { ...Geschlossen, zeile: null, inert: [false, false], grau: [false, false],
                                             bereit: true });
    await seite.click("#bNeu");
    await seite.waitForFunction(() => /^\d+ \+ \d+$/.test(document.getElementById("lTerm").textContent));
    await seite.context().close();
});

// The pictures and the manifest wait until the window has been shown; where the
// browser never reports the first paint, as for a tab opened in the background,
// they come with the pupil's first input.
test("where the browser reports no first paint, the pictures and the manifest come with the pupil's first input",
     { skip: OhneWebDriver && "classic WebDriver runs no script before the page's" }, async () => {
    const seite = await Seite(Geliefert(Seitentext)(), () => { PerformanceObserver.prototype.observe = () => {}; });
    await seite.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
    const Geladen = () => ({
        bilder: ["Image1", "Image2"].map((id) => document.getElementById(id).hasAttribute("src")),
        manifest: document.querySelector('link[rel="manifest"]') !== null,
    });
    assert.deepEqual(await seite.evaluate(Geladen), { bilder: [false, false], manifest: false });
    await seite.click("#bNeu");
    await seite.waitForFunction(() => document.getElementById("Image1").hasAttribute("src"));
    assert.deepEqual(await seite.evaluate(Geladen), { bilder: [true, true], manifest: true });
    await seite.context().close();
});
