// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition in headless Chromium, or in Firefox ESR or WebKit with
// SPRECHGESTALT_BROWSER=firefox or webkit, on 127.0.0.1, after scripts/build-web
// and npm ci --prefix tests/web:
//   - the bytes of the first load, as transferred (compressed), the offline
//     copy's own fetches counted apart, where the browser's driver sees them
//     (WebKit's classic WebDriver sees no request);
//   - from navigation, alternated with two anchors: the window without its
//     engine (ohne_engine.mjs: the same page, its module and WebAssembly
//     replaced by a module of a few lines) and a bare page that loads nothing
//     but a button wired by a module script; medians: the first paint of the
//     window, and the moment the first problem can be posed (the page loaded
//     and its handlers in place), on a first visit, each in a fresh browser
//     context, and on a later visit, from the offline copy and the browser's
//     caches; in Chromium once more with the processor slowed fourfold, as a
//     slow tablet's; and the page's steps on the way to its first problem;
//   - the time of every handler over a long exercise, from the page's own
//     performance marks.
//
//   node bench/web/seite_bench.mjs [runs] [rounds]      (default 25 and 1000)
import { copyFileSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { Engine, NeueSeite, Oeffne, OhneWebDriver, Ordner } from "../../tests/web/browser.mjs";
import { OhneEngine } from "./ohne_engine.mjs";
import { Server } from "./server.mjs";

const laeufe = Number(process.argv[2] ?? 25);
const runden = Number(process.argv[3] ?? 1000);
// WebKit's driver gives NaN as null.
const median = (werte) => {
    const s = werte.map((w) => w ?? NaN).sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const quantil = (werte, q) => [...werte].sort((a, b) => a - b)[Math.min(werte.length - 1, Math.floor(q * werte.length))];
const KiB = (bytes) => (bytes / 1024).toFixed(1);

// Firefox rounds a page's clock to the millisecond unless told not to, which
// would hide every handler's time.
const umgebung = await Oeffne({ firefoxUserPrefs: { "privacy.reduceTimerPrecision": false } });
const leerOrdner = mkdtempSync(join(tmpdir(), "sprechgestalt-leer-"));
copyFileSync(new URL("leer.html", import.meta.url), join(leerOrdner, "index.html"));
copyFileSync(new URL("leer.js", import.meta.url), join(leerOrdner, "leer.js"));
const leer = await Server(leerOrdner);
const ohneOrdner = join(mkdtempSync(join(tmpdir(), "sprechgestalt-ohne-")), "seite");
OhneEngine(Ordner, ohneOrdner);
const ohne = await Server(ohneOrdner);
const seite = await Server(Ordner);

// A desktop's screen, as the drivers' own default.
const Bildschirm = { width: 1280, height: 720 };

const Befristet = (versprechen) => Promise.race([versprechen, new Promise((_, nein) => {
    setTimeout(() => nein(new Error("no answer within 2 s")), 2000).unref();
})]);

// The first visit, with the offline copy allowed: what the page fetches, and
// what the service worker fetches for its copy.
async function ErsteLadung() {
    const kontext = await umgebung.browser.newContext({ serviceWorkers: "allow" });
    const geladen = { page: [], dienst: [], ungemessen: 0 };
    const offen = [];
    kontext.on("requestfinished", (anfrage) => offen.push((async () => {
        const dienst = anfrage.serviceWorker() !== null;
        try {
            const { responseBodySize, responseHeadersSize } = await (dienst ? Befristet(anfrage.sizes()) : anfrage.sizes());
            (dienst ? geladen.dienst : geladen.page).push({
                adresse: new URL(anfrage.url()).pathname, bytes: responseBodySize + responseHeadersSize,
            });
        } catch (fehler) {
            // A service worker that has stopped takes its requests' sizes with
            // it, and the driver may then never answer.
            if (!dienst) throw fehler;
            ++geladen.ungemessen;
        }
    })()));
    const tab = await kontext.newPage();
    await tab.goto(seite.adresse);
    await tab.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await Promise.all(offen);
    await kontext.close();
    return geladen;
}

// The page can pose a problem once its handlers are in place (its mark
// "bereit"), the bare page once its button is wired; each has painted first
// when its first text or picture was drawn. The steps tell where the time to
// the first problem goes: the navigation's own, and the page's marks.
const Zeiten = () => {
    const n = performance.getEntriesByType("navigation")[0];
    const marke = (name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
    return {
        bereit: marke("bereit"),
        gemalt: marke("first-contentful-paint"),
        // In order: WebKit's driver gives an object's keys sorted.
        schritte: [
            ["the service worker started", n.workerStart],
            ["the request sent", n.requestStart],
            ["the answer's first byte", n.responseStart],
            ["its last byte", n.responseEnd],
            ["the page read", n.domInteractive],
            ["the engine compiled", marke("engine")],
            ["the first problem", marke("bereit")],
        ],
    };
};
const Fertig = () => performance.getEntriesByName("bereit").length > 0 &&
                     performance.getEntriesByName("first-contentful-paint").length > 0;

// A tab whose processor runs drossel times slower (Chromium alone can).
async function Tab(kontext, drossel) {
    const tab = await kontext.newPage();
    if (drossel > 1) await (await kontext.newCDPSession(tab)).send("Emulation.setCPUThrottlingRate", { rate: drossel });
    return tab;
}

async function Erstbesuch(adresse, drossel) {
    const kontext = await umgebung.browser.newContext({ viewport: Bildschirm, serviceWorkers: "block" });
    const tab = await Tab(kontext, drossel);
    await tab.goto(adresse, { waitUntil: "load" });
    await tab.waitForFunction(Fertig);
    const zeiten = await tab.evaluate(Zeiten);
    await kontext.close();
    return zeiten;
}

// Later visits, in one tab, which has visited each page once before the runs
// (WebKit's driver keeps one context at a time); each page has an origin, and
// so an offline copy and caches, of its own.
async function Wiederbesuche(adressen, drossel) {
    const kontext = await umgebung.browser.newContext({ viewport: Bildschirm, serviceWorkers: "allow" });
    const tab = await Tab(kontext, drossel);
    for (const adresse of adressen) {
        await tab.goto(adresse);
        // The bare page keeps no offline copy; the window without its engine keeps the page's.
        await tab.waitForFunction(() => navigator.serviceWorker.controller !== null || document.title === "Leer");
    }
    const messe = async (adresse) => {
        await tab.goto(adresse, { waitUntil: "load" });
        await tab.waitForFunction(Fertig);
        return tab.evaluate(Zeiten);
    };
    return { messe, schliesse: () => kontext.close() };
}

async function Handler() {
    const seite = await NeueSeite(umgebung);
    await seite.evaluate(async (runden) => {
        const e = (id) => document.getElementById(id);
        // A frame between two events, as between a pupil's clicks.
        const klicke = async (control) => {
            control.click();
            await new Promise((fertig) => requestAnimationFrame(() => setTimeout(fertig)));
        };
        for (const id of ["cbSub", "cbMult", "cbDiv"]) await klicke(e(id));
        // Each round changes the mode through both commands, so that every
        // handler but Ende's runs once a round at least; the rounds alternate
        // between the modes.
        for (let runde = 0; runde < runden; ++runde) {
            const modi = runde % 2 === 0 ? ["mTW", "mWT"] : ["mWT", "mTW"];
            for (const modus of modi) await klicke(e(modus));
            await klicke(e("bNeu"));
            for (let zeile = 0; zeile < 4; ++zeile) await klicke(e("lbAuswahl").children[zeile % e("lbAuswahl").children.length]);
            await klicke(e("bPruefe"));
            await klicke(e("bWiederhole"));
            await klicke(e("lbAuswahl").children[0]);
            await klicke(e("bPruefe"));
        }
    }, runden);
    const zeiten = await seite.evaluate(() => {
        const je = {};
        for (const m of performance.getEntriesByType("measure")) (je[m.name] ??= []).push(m.duration);
        return je;
    });
    await seite.context().close();
    return zeiten;
}

console.log(`${Engine}:`);
if (!OhneWebDriver) {
    const erste = await ErsteLadung();
    const summe = (liste) => liste.reduce((s, a) => s + a.bytes, 0);
    console.log("first load, bytes transferred (compressed, headers included):");
    for (const { adresse, bytes } of erste.page) console.log(`  ${adresse.padEnd(28)} ${KiB(bytes).padStart(7)} KiB`);
    console.log(`  the page:                     ${KiB(summe(erste.page)).padStart(7)} KiB in ${erste.page.length} requests (goal: 60 KiB)`);
    if (erste.dienst.length > 0) {
        console.log(`  the offline copy's fetches:   ${KiB(summe(erste.dienst)).padStart(7)} KiB in ${erste.dienst.length} requests` +
                    (erste.ungemessen > 0 ? `, ${erste.ungemessen} more not measured` : ""));
    } else {
        console.log("  the offline copy's fetches:   not seen by this browser's driver");
    }
}

// The three pages, alternated run by run, on a first and a later visit.
const Seiten = { programm: seite.adresse, ohne: ohne.adresse, bar: leer.adresse };
async function Messe(drossel) {
    const Leer = () => Object.fromEntries(Object.keys(Seiten).map((name) => [name, []]));
    const erst = Leer(), wieder = Leer();
    for (let lauf = 0; lauf < laeufe; ++lauf) {
        for (const [name, adresse] of Object.entries(Seiten)) erst[name].push(await Erstbesuch(adresse, drossel));
    }
    const spaeter = await Wiederbesuche(Object.values(Seiten), drossel);
    for (let lauf = 0; lauf < laeufe; ++lauf) {
        for (const [name, adresse] of Object.entries(Seiten)) wieder[name].push(await spaeter.messe(adresse));
    }
    await spaeter.schliesse();
    return { erst, wieder };
}

// Each moment of the page against the window without its engine's, and the
// bare page's for scale, medians of the runs.
const Vergleich = (laeufe, schritt, ziel) => {
    const m = (name) => median(laeufe[name].map((z) => z[schritt]));
    return `the page ${m("programm").toFixed(1)} ms, without its engine ${m("ohne").toFixed(1)} ms, ` +
           `bare ${m("bar").toFixed(1)} ms; the page / without its engine ${(m("programm") / m("ohne")).toFixed(2)} ` +
           `(goal: ${ziel})`;
};
const Drosseln = Engine === "chromium" ? [1, 4] : [1];
for (const drossel of Drosseln) {
    const { erst, wieder } = await Messe(drossel);
    const ziel = drossel > 1 ? 1.2 : 1.1;
    console.log(`\nFrom navigation, medians of ${laeufe}, alternated` +
                `${drossel > 1 ? `, the processor ${drossel} times slower` : ""}:`);
    console.log(`  first paint, first visit:   ${Vergleich(erst, "gemalt", 1.05)}`);
    console.log(`  first problem, first visit: ${Vergleich(erst, "bereit", ziel)}`);
    console.log(`  first paint, later visit:   ${Vergleich(wieder, "gemalt", 1.05)}`);
    console.log(`  first problem, later visit: ${Vergleich(wieder, "bereit", ziel)}`);
    // The steps of each page's visits, each from navigation, as medians: a
    // step the browser does not take reads 0, one the page has not reads NaN.
    console.log("\nThe steps, ms from navigation: the page and the window without its engine, first and later visit");
    for (const [stelle, [schritt]] of erst.programm[0].schritte.entries()) {
        const m = (laeufe) => median(laeufe.map((z) => z.schritte[stelle][1])).toFixed(1).padStart(7);
        console.log(`  ${schritt.padEnd(30)} ${m(erst.programm)} ${m(erst.ohne)}   ${m(wieder.programm)} ${m(wieder.ohne)}`);
    }
}

const zeiten = await Handler();
console.log("\nHandlers over a long exercise (ms): count, median, 99th percentile, max (goal: 0.5 and 2 ms)");
for (const [name, werte] of Object.entries(zeiten)) {
    console.log(`  ${name.padEnd(18)} ${String(werte.length).padStart(5)} ${median(werte).toFixed(3)} ` +
                `${quantil(werte, 0.99).toFixed(3)} ${Math.max(...werte).toFixed(3)}`);
}

for (const dienst of [leer, ohne, seite]) dienst.server.kill();
await umgebung.schliesse();
