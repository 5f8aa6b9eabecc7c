// SPDX-License-Identifier: GPL-3.0-or-later
// Offline and private: after the first load the page asks the network for
// nothing, works with the network off, keeps nothing about the pupil, can be
// installed with its icon at whole factors, and runs under a strict policy.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { Starte } from "../../web/server.mjs";
import {
    Ansicht, Engine, Kopie, Kopiename, NeueSeite, Oeffne, OhneWebDriver, Ordner, Sitedateien,
} from "./browser.mjs";
import { StarteServer } from "./dienste/server.mjs";

let umgebung;
before(async () => { umgebung = await Oeffne(); });
after(async () => { await umgebung.schliesse(); });

// The first visit, until the offline copy controls the page.
async function ErsterBesuch(ort = umgebung) {
    const seite = await NeueSeite(ort, { serviceWorkers: "allow" });
    await seite.waitForFunction(() => navigator.serviceWorker.controller !== null);
    return seite;
}

// An exercise in both modes, with the engine's own draws.
async function Uebe(seite) {
    for (const modus of ["#mTW", "#mWT"]) {
        await seite.click("#Aufgabenart1");
        await seite.click(modus);
        await seite.click("#bNeu");
        for (const zeile of [0, 1, 2]) await seite.click(`#lbAuswahl-${zeile}`);
        await seite.click("#bPruefe");
        await seite.click("#bWiederhole");
        await seite.click("#lbAuswahl-0");
        await seite.click("#bPruefe");
        await seite.keyboard.press("F2");
    }
}

// In WebKit, the next test shows that the server is asked for nothing.
test("after the first load no request is made, and the page works with the network off", { skip: OhneWebDriver }, async () => {
    const seite = await ErsterBesuch();
    const anfragen = [];
    seite.context().on("request", (anfrage) => anfragen.push(anfrage.url()));
    await Uebe(seite);
    const a = await Ansicht(seite);
    assert.equal(a.eintraege.length, 3, "the exercise ran");
    assert.ok(a.bild1 || a.bild2);
    assert.ok(await seite.evaluate(() => [Image1, Image2].every((bild) => bild.complete && bild.naturalWidth === 200)),
              "both pictures were there before they were shown");
    assert.deepEqual(anfragen, [], "no request after load");

    await seite.context().setOffline(true);
    await seite.reload();
    await seite.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
    await Uebe(seite);
    assert.notEqual((await Ansicht(seite)).memo, "", "a problem posed offline");
    assert.ok(anfragen.length > 0);
    assert.deepEqual(seite.fehler, []);
});

test("a later visit runs from the offline copy: the server is asked for nothing but the service worker", async () => {
    const seite = await ErsterBesuch();
    const gefragt = [];
    const merke = (anfrage) => gefragt.push(anfrage.url);
    umgebung.server.on("request", merke);
    try {
        await seite.reload();
        await seite.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
        await Uebe(seite);
    } finally {
        umgebung.server.off("request", merke);
    }
    assert.deepEqual(gefragt.filter((pfad) => pfad !== "/sw.js"), []);
    assert.deepEqual(seite.fehler, []);
});

test("every file but the page and its service worker is asked for under its build's version", async () => {
    const { kennung } = Kopie();
    const gefragt = [];
    const merke = (anfrage) => gefragt.push(anfrage.url);
    umgebung.server.on("request", merke);
    try {
        const seite = await ErsterBesuch();
        await Uebe(seite);
        await seite.context().close();
    } finally {
        umgebung.server.off("request", merke);
    }
    const ohne = ["/", "/index.html", "/sw.js"];
    assert.deepEqual(gefragt.filter((adresse) => !ohne.includes(adresse) && !adresse.endsWith(`?v=${kennung}`)), []);
    const dateien = Sitedateien().map((datei) => `/${datei}`).filter((datei) => !ohne.includes(datei));
    assert.deepEqual(dateien.filter((datei) => !gefragt.includes(`${datei}?v=${kennung}`)), [], "each file asked for");
});

// The page carries all that it runs on: beside it, a browser may fetch only
// what installing it asks for, and the offline copy's worker, whose own
// fetches are not the page's.
test("the first load is the page alone", async () => {
    const seite = await NeueSeite(umgebung);
    const geholt = await seite.evaluate(() =>
        performance.getEntriesByType("resource").map((eintrag) => new URL(eintrag.name).pathname));
    assert.deepEqual(geholt.filter((pfad) => !/^\/(manifest\.json|symbol-\d+\.png|sw\.js)$/.test(pfad)), []);
    await seite.context().close();
});

test("a new build replaces the offline copy whole: the old copy is deleted", async () => {
    const ordner = mkdtempSync(join(tmpdir(), "sprechgestalt-neu-"));
    cpSync(Ordner, ordner, { recursive: true });
    const server = await Starte(ordner);
    try {
        const ort = { browser: umgebung.browser, adresse: `http://127.0.0.1:${server.address().port}/` };
        const seite = await ErsterBesuch(ort);
        const [alt] = await seite.evaluate(() => caches.keys());
        const sw = join(ordner, "sw.js");
        writeFileSync(sw, readFileSync(sw, "utf8").replace(alt, "sprechgestalt-neu"));
        await seite.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
        // The copies with the number of their files, until only the new one is left.
        const soll = [["sprechgestalt-neu", Sitedateien().length]];
        let kopien;
        for (const ende = Date.now() + 20000; Date.now() < ende; await new Promise((weiter) => setTimeout(weiter, 100))) {
            // Only the new copy is counted: opening the old one while the new
            // worker deletes it would make it anew, empty.
            kopien = await seite.evaluate(async () => Promise.all((await caches.keys()).map(async (name) =>
                [name, name === "sprechgestalt-neu" ? (await (await caches.open(name)).keys()).length : null])));
            if (JSON.stringify(kopien) === JSON.stringify(soll)) break;
        }
        assert.deepEqual(kopien, soll, "only the new copy, with every file of the site");
    } finally {
        await new Promise((fertig) => server.close(fertig));
        rmSync(ordner, { recursive: true });
    }
});

// Python's http.server sends no caching headers, so a browser keeps the page
// it fetched for a while on its own; the new build's offline copy must ask the
// server anew, not take the page from the browser's cache.
test("a new build's offline copy holds its own page, also where the server sends no caching headers", async () => {
    const server = await StarteServer("python", Ordner);
    try {
        // A page last changed a year ago, which the browser holds fresh for weeks,
        // and its service worker: the new build's, written within the second
        // the copy was made, would otherwise be taken for not modified since.
        const vorJahr = new Date(Date.now() - 365 * 24 * 3600 * 1000);
        for (const datei of ["index.html", "sw.js"]) utimesSync(join(server.site, datei), vorJahr, vorJahr);
        const besuch = await ErsterBesuch({ browser: umgebung.browser, adresse: server.adresse });
        const { version, kennung } = Kopie(server.site);
        // The new build: every file's mark another one.
        const neu = "0123456789abcdef";
        for (const datei of ["index.html", "sw.js"]) {
            const pfad = join(server.site, datei);
            writeFileSync(pfad, readFileSync(pfad, "utf8").replaceAll(kennung, neu));
        }
        await besuch.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
        // The new copy's page, once the new copy is whole.
        let kopie = null;
        for (const ende = Date.now() + 20000; kopie === null && Date.now() < ende;
             await new Promise((weiter) => setTimeout(weiter, 100))) {
            kopie = await besuch.evaluate(async (name) => {
                if (!(await caches.keys()).includes(name)) return null;
                const antwort = await (await caches.open(name)).match("./index.html");
                return antwort === undefined ? null : antwort.text();
            }, `sprechgestalt-${version}-${neu}`);
        }
        assert.ok(kopie?.includes(`?v=${neu}`), "the offline copy holds the new build's page");
        await besuch.context().close();
    } finally {
        await server.beende();
    }
});

test("nothing about the pupil is kept; the offline copy holds the site's files and nothing else", async () => {
    const seite = await ErsterBesuch();
    await Uebe(seite);
    const gespeichert = await seite.evaluate(async () => {
        const kopien = await caches.keys();
        const dateien = kopien.length === 1
            ? (await (await caches.open(kopien[0])).keys()).map((anfrage) => new URL(anfrage.url).pathname) : [];
        return {
            localStorage: localStorage.length,
            sessionStorage: sessionStorage.length,
            cookie: document.cookie,
            datenbanken: await indexedDB.databases(),
            kopien,
            dateien: dateien.sort(),
        };
    });
    assert.equal(gespeichert.kopien.length, 1);
    assert.match(gespeichert.kopien[0], Kopiename);
    const seitenDateien = ["/", ...Sitedateien().map((datei) => `/${datei}`).filter((d) => d !== "/sw.js")];
    assert.deepEqual(gespeichert, {
        localStorage: 0, sessionStorage: 0, cookie: "", datenbanken: [],
        kopien: gespeichert.kopien, dateien: seitenDateien.sort(),
    });
});

test("the page can be installed, with its icon at whole factors of 32 pixels", async () => {
    const seite = await ErsterBesuch();
    // Chromium says whether it could install the page; Firefox installs no page.
    if (Engine === "chromium") {
        const cdp = await seite.context().newCDPSession(seite);
        const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
        // A test's browser context is a private one, in which nothing installs.
        assert.deepEqual(installabilityErrors.filter((f) => f.errorId !== "in-incognito"), []);
    }
    const symbole = await seite.evaluate(async () => {
        const manifest = await (await fetch("manifest.json")).json();
        const pixel = async (adresse) => {
            const bild = await createImageBitmap(await (await fetch(adresse)).blob());
            const leinwand = new OffscreenCanvas(bild.width, bild.height);
            const zeichner = leinwand.getContext("2d");
            zeichner.drawImage(bild, 0, 0);
            return { groesse: bild.width, hoehe: bild.height, daten: Array.from(zeichner.getImageData(0, 0, bild.width, bild.height).data) };
        };
        const klein = await pixel("symbol-32.png");
        const abweichungen = [];
        for (const symbol of manifest.icons) {
            const gross = await pixel(symbol.src);
            const faktor = gross.groesse / 32;
            let falsch = gross.hoehe !== gross.groesse || `${gross.groesse}x${gross.groesse}` !== symbol.sizes;
            for (let y = 0; y < gross.groesse && !falsch; ++y) {
                for (let x = 0; x < gross.groesse && !falsch; ++x) {
                    const i = 4 * (y * gross.groesse + x);
                    const j = 4 * (Math.floor(y / faktor) * 32 + Math.floor(x / faktor));
                    for (let k = 0; k < 4; ++k) falsch ||= gross.daten[i + k] !== klein.daten[j + k];
                }
            }
            if (falsch || !Number.isInteger(faktor)) abweichungen.push(symbol.src);
        }
        // The outermost ring is transparent, the green square opaque.
        const rand = klein.daten[3], mitte = klein.daten[4 * (20 * 32 + 16) + 3];
        return { name: manifest.short_name, groessen: manifest.icons.map((s) => s.sizes), abweichungen, rand, mitte };
    });
    assert.deepEqual(symbole, { name: "Sprechgestalt", groessen: ["32x32", "192x192", "512x512"],
                                abweichungen: [], rand: 0, mitte: 255 });
});

test("the policy lets in the site's own files only", async () => {
    const seite = await NeueSeite(umgebung);
    const regel = await seite.getAttribute('meta[http-equiv="Content-Security-Policy"]', "content");
    for (const teil of ["default-src 'self'", "object-src 'none'", "frame-src 'none'", "media-src 'none'"]) {
        assert.ok(regel.split("; ").includes(teil), teil);
    }
    // The font comes as data inside a script, never as a file; the pictures
    // and the icon come as data, and nothing else does.
    assert.ok(regel.split("; ").includes("font-src 'none'"), "font-src 'none'");
    assert.deepEqual(regel.split("; ").filter((teil) => teil.includes("data:")), ["img-src 'self' data:"]);
    assert.doesNotMatch(regel, /'unsafe-inline'|'unsafe-eval'|\*|https?:|blob:/);
    const verstoesse = await seite.evaluate(async () => {
        const gemeldet = [];
        // Both refusals are reported, the picture's once its request is refused.
        const beide = new Promise((fertig) => document.addEventListener("securitypolicyviolation", (e) => {
            gemeldet.push(e.violatedDirective);
            if (gemeldet.length === 2) fertig();
        }));
        const skript = document.createElement("script");
        skript.textContent = "globalThis.eingeschleust = true;";
        document.body.append(skript);
        const bild = new Image();
        bild.src = "https://example.org/bild.png";
        document.body.append(bild);
        await Promise.race([beide, new Promise((fertig) => setTimeout(fertig, 5000))]);
        return { gemeldet: gemeldet.sort(), lief: globalThis.eingeschleust === true };
    });
    assert.deepEqual(verstoesse, { gemeldet: ["img-src", "script-src-elem"], lief: false });
});
