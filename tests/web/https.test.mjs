// SPDX-License-Identifier: GPL-3.0-or-later
// The site over https, as every school's server serves it: Debian's nginx and
// Apache with the site's own configuration and a certificate that the test
// makes and the browsers trust. There the page names its manifest and can be
// installed, its offline copy serves it, a download cut short is told to load
// the page anew, and a learning platform on another https origin frames it; and
// the page's one file, uploaded to the platform and framed by it.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { createServer } from "node:https";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";

import { Ansicht, Einzeldatei, Engine, Fenster, NeueSeite, NeuerTab, Ordner, Skript, StarteBrowser, Zuege } from "./browser.mjs";
import { PruefeInstallierbar, PruefeOffline } from "./dienste/pruefung.mjs";
import { MitEigener, StarteServer } from "./dienste/server.mjs";
import { MacheZertifikat } from "./dienste/zertifikat.mjs";
import { Eingabe } from "./eingabe.mjs";
import { Meldungen } from "./meldungen.mjs";

const Seitentext = readFileSync(join(Ordner, Einzeldatei), "utf8");

const zertifikat = MacheZertifikat();
// Firefox's driver gives its input to the tab's own process, never to a frame's
// of another site: the frames here share the tab's process, as in Firefox
// before it isolated sites; what the page in the frame does is the same.
const EinProzess = { "fission.webContentIsolationStrategy": 0 };
let browser;
before(async () => { browser = await StarteBrowser({ zertifikat, firefoxUserPrefs: EinProzess }); });
after(async () => { await browser.close(); });

// The learning platform, https://localhost: its page frames the address ziel
// in the given size, sandboxed (with scripts allowed) or not; without ziel, the
// page's one file as a teacher uploaded it, which the platform serves alone
// from its second origin, https://127.0.0.1.
async function Plattform(ziel, sandbox = false, { width, height } = Fenster) {
    const tls = { cert: readFileSync(zertifikat.zertifikat), key: readFileSync(zertifikat.schluessel) };
    const datei = () => `https://127.0.0.1:${server.address().port}/datei/Sprechgestalt.html`;
    const server = createServer(tls, (anfrage, antwort) => {
        const rahmen = ziel ?? datei();
        const inhalt = {
            // The platform's own page asks for no icon of its own.
            "/": '<!DOCTYPE html><html lang="de"><title>Lernplattform</title><link rel="icon" href="data:,">' +
                '<meta name="viewport" content="width=device-width"><style>body { margin: 0; } iframe { border: 0; }</style>' +
                `<iframe src="${rahmen}" title="Sprechgestalt" width="${width}" height="${height}"` +
                `${sandbox ? ' sandbox="allow-scripts"' : ""}></iframe>`,
            "/datei/Sprechgestalt.html": Seitentext,
        }[anfrage.url];
        antwort.writeHead(inhalt === undefined ? 404 : 200, { "Content-Type": "text/html; charset=utf-8" })
            .end(inhalt ?? "Nicht gefunden");
    });
    await new Promise((fertig) => server.listen(0, "127.0.0.1", fertig));
    return {
        adresse: `https://localhost:${server.address().port}/`,
        datei: datei(),
        beende: () => new Promise((fertig) => { server.closeAllConnections(); server.close(fertig); }),
    };
}

// The page in the tab's frame, driven as the tests drive a page: in WebKit the
// driver goes into the frame; elsewhere the frame's clicks go to it, and keys
// to the tab, whose focus is in the frame.
async function ImRahmen(seite) {
    const bereit = () => globalThis.Sprechgestalt !== undefined;
    if (Engine === "webkit") {
        await seite.treiber.switchTo().frame(0);
        await seite.waitForFunction(bereit);
        return seite;
    }
    const rahmen = seite.frames().find((frame) => frame !== seite.mainFrame());
    await rahmen.waitForFunction(bereit);
    const im = {
        evaluate: rahmen.evaluate.bind(rahmen),
        focus: rahmen.focus.bind(rahmen),
        click: (selektor) => Eingabe(im, "click", () => rahmen.click(selektor)),
        tap: (selektor) => Eingabe(im, "click", () => rahmen.tap(selektor)),
        keyboard: { press: (taste) => Eingabe(im, "keyup", () => seite.keyboard.ungewartet(taste)) },
    };
    return im;
}

// 734 + 56 posed and answered, and judged right: by mouse, by finger or by keyboard.
async function Rechne(seite, weg) {
    await Skript(seite, Zuege(0, 734, 56));
    const tippe = (selektor) => (weg === "finger" ? seite.tap(selektor) : seite.click(selektor));
    if (weg === "tastatur") await seite.keyboard.press("Alt+Shift+N");
    else await tippe("#bNeu");
    for (const block of ["addiere", "die Zahl", "56", "zu", "734"]) {
        const zeile = (await Ansicht(seite)).eintraege.indexOf(block);
        if (weg === "tastatur") {
            await seite.focus("#lbAuswahl");
            await seite.keyboard.press("Home");
            for (let i = 0; i < zeile; ++i) await seite.keyboard.press("ArrowDown");
            await seite.keyboard.press("Space");
        } else {
            await tippe(`#lbAuswahl-${zeile}`);
        }
    }
    if (weg === "tastatur") await seite.keyboard.press("Alt+Shift+P");
    else await tippe("#bPruefe");
    const a = await Ansicht(seite);
    assert.deepEqual([a.antwort, a.panel0, a.panel2], ["addiere die Zahl 56 zu 734 ", "OK", "Wert: 790"]);
}

// The requests of the tab that fail.
function Misslungen(seite) {
    const misslungen = [];
    seite.on("response", (antwort) => antwort.status() >= 400 && misslungen.push(antwort.url()));
    seite.on("requestfailed", (anfrage) => misslungen.push(anfrage.url()));
    return misslungen;
}

// The page at ziel in the learning platform's frame: in a frame of the
// window's size the desktop geometry, a whole exercise by mouse and one by
// keyboard, and the mode menu; on a touch phone (Chromium), the layout for
// fingers and an exercise by finger. No request fails and nothing is logged.
const Telefon = { width: 390, height: 844 };
async function Gerahmt(ziel, sandbox, { telefon = false } = {}) {
    const plattform = await Plattform(ziel, sandbox, telefon ? Telefon : Fenster);
    // Service workers allowed: the driver's blocking of them reads
    // navigator.serviceWorker in each frame, which a sandboxed one refuses.
    const seite = await NeuerTab(browser, {
        serviceWorkers: "allow",
        ...(telefon ? { viewport: Telefon, hasTouch: true, isMobile: true, deviceScaleFactor: 3 }
                    : { viewport: { width: Fenster.width + 40, height: Fenster.height + 40 } }),
    });
    const misslungen = Misslungen(seite);
    try {
        await seite.goto(plattform.adresse);
        const rahmen = await ImRahmen(seite);
        assert.equal(await rahmen.evaluate(() => document.documentElement.classList.contains("schmal")), telefon);
        // The platform's page keeps the focus until the pupil clicks into the
        // frame: the page in it gives its first control none.
        assert.equal(await rahmen.evaluate(() => document.activeElement === document.body), true);
        if (telefon) {
            await Rechne(rahmen, "finger");
        } else {
            await Rechne(rahmen, "maus");
            await Rechne(rahmen, "tastatur");
            await rahmen.click("#Aufgabenart1");
            await rahmen.click("#mWT");
            assert.equal((await Ansicht(rahmen)).mWT, true);
        }
        assert.deepEqual(seite.fehler, []);
        assert.deepEqual(misslungen, []);
    } finally {
        await seite.context().close();
        await plattform.beende();
    }
}

for (const name of MitEigener) {
    describe(`the site over https on ${name}`, () => {
        let server;
        before(async () => {
            server = await StarteServer(name, Ordner, { konfiguration: "mitgeliefert", zertifikat });
        });
        after(async () => { await server.beende(); });

        test("the page names its manifest and can be installed", () => PruefeInstallierbar(browser, server.adresse));

        test("an exercise, and again from the offline copy", () => PruefeOffline(browser, server.adresse));

        test("a download cut short in its WebAssembly is told to load the page anew", async () => {
            const ende = Seitentext.indexOf('<script type="application/wasm"');
            writeFileSync(join(server.site, "gekuerzt.html"),
                          Seitentext.slice(0, ende + Math.round((Seitentext.length - ende) * 0.3)));
            const seite = await NeuerTab(browser);
            await seite.goto(`${server.adresse}gekuerzt.html`);
            await seite.waitForFunction((text) => document.getElementById("Laden").textContent === text,
                                        Meldungen.netz);
            await seite.context().close();
        });

        for (const sandbox of [false, true]) {
            test(`framed by a learning platform on another origin${sandbox ? ", sandboxed" : ""}: ` +
                 "an exercise by mouse and by keyboard, and the mode menu", () => Gerahmt(server.adresse, sandbox));
        }
        test("framed by a learning platform on a touch phone: the layout for fingers and an exercise by finger",
             { skip: Engine !== "chromium" && "the phones run by touch in Chromium" },
             () => Gerahmt(server.adresse, false, { telefon: true }));
    });
}

// The page's one file, as a teacher uploads it: served alone, embedded in the
// platform's page or opened on its own, it asks for nothing beside it.
for (const sandbox of [false, true]) {
    test(`the one file uploaded to a learning platform and framed by it${sandbox ? ", sandboxed" : ""}: ` +
         "an exercise, and no request for the site's other files", () => Gerahmt(null, sandbox));
}
test("the one file uploaded to a learning platform and opened on its own: an exercise, no manifest, " +
     "and no request for the site's other files", async () => {
    const plattform = await Plattform(null);
    const seite = await NeuerTab(browser, { serviceWorkers: "allow" });
    const misslungen = Misslungen(seite);
    try {
        await seite.goto(plattform.datei);
        await seite.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
        await Rechne(seite, "maus");
        assert.equal(await seite.evaluate(() => document.querySelector('link[rel="manifest"]')), null);
        assert.deepEqual(seite.fehler, []);
        assert.deepEqual(misslungen, []);
    } finally {
        await seite.context().close();
        await plattform.beende();
    }
});
