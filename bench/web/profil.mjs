// SPDX-License-Identifier: GPL-3.0-or-later
// Where the browser edition's start-up goes, read off Chromium's trace of a
// first visit (a fresh context) and of a later one (from the offline copy and
// the caches): when each step ended, counted from navigation, and how long the
// browser's main work took. Medians over the runs, in ms.
//
//   node bench/web/profil.mjs [runs] [another site folder ...]
//                  (default 15; after scripts/build-web; other builds side by side)
import { Ordner, StarteBrowser } from "../../tests/web/browser.mjs";
import { Server } from "./server.mjs";

const laeufe = Number(process.argv[2] ?? 15);
const median = (werte) => {
    const s = werte.filter((w) => !Number.isNaN(w)).sort((a, b) => a - b);
    if (s.length === 0) return NaN;
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const Kategorien = "devtools.timeline,blink.user_timing,loading,v8,v8.wasm,disabled-by-default-v8.compile";

// The trace of one navigation to the page, until its handlers are in place.
async function Spur(browser, tab, adresse) {
    await browser.startTracing(tab, { categories: [Kategorien] });
    await tab.goto(adresse, { waitUntil: "load" });
    await tab.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
    return JSON.parse(await browser.stopTracing()).traceEvents;
}

// The steps of one trace: points in time from navigation start, and durations.
function Schritte(ereignisse, adresse) {
    const start = ereignisse.find((e) => e.name === "navigationStart" &&
                                         e.args.data.documentLoaderURL === adresse).ts;
    const danach = ereignisse.filter((e) => e.ts >= start);
    const ms = (ts) => (ts - start) / 1000;
    const alle = (namen) => danach.filter((e) => namen.includes(e.name));
    const spaetestens = (zeiten) => (zeiten.length === 0 ? NaN : Math.max(...zeiten));
    const bis = (namen) => spaetestens(alle(namen).map((e) => ms(e.ts + (e.dur ?? 0))));
    const dauer = (namen) => alle(namen).reduce((summe, e) => summe + (e.dur ?? 0) / 1000, 0);
    const bereit = bis(["bereit"]);
    const dateien = alle(["ResourceFinish"]).filter((e) => ms(e.ts) <= bereit);
    return {
        punkte: {
            "page's HTML in": ms(alle(["ResourceFinish"])[0]?.ts ?? NaN),
            "last file in": spaetestens(dateien.map((e) => ms(e.ts))),
            "first paint": bis(["firstPaint"]),
            "WebAssembly compiled": bis(["wasm.OnCompilationSucceeded", "wasm.FinishStreaming", "wasm.SyncCompile"]),
            "WebAssembly instantiated": bis(["wasm.SyncInstantiate"]),
            "engine started": bis(["engine"]),
            "page ready": bereit,
        },
        dauern: {
            "network, files fetched": dateien.length,
            "parse HTML": dauer(["ParseHTML"]),
            "parse and compile scripts": dauer(["v8.compile", "v8.compileModule", "v8.parseOnBackground"]),
            "run scripts": dauer(["EvaluateScript", "v8.evaluateModule"]),
            "compile WebAssembly": dauer(["wasm.OnBytesReceived", "wasm.FinishStreaming", "wasm.SyncCompile",
                                          "wasm.FinishAsyncCompile", "wasm.CompileLazy"]),
            "instantiate WebAssembly": dauer(["wasm.SyncInstantiate"]),
            "style and layout": dauer(["UpdateLayoutTree", "Layout"]),
        },
    };
}

// One site's first and later visit, traced.
async function Besuche(seite) {
    const kontext = await browser.newContext({ serviceWorkers: "allow" });
    const tab = await kontext.newPage();
    const erst = Schritte(await Spur(browser, tab, seite.adresse), seite.adresse);
    await tab.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const spaeter = Schritte(await Spur(browser, tab, seite.adresse), seite.adresse);
    await kontext.close();
    return { erst, spaeter };
}

// The built site, and another build to compare it with, visited in turn so
// that both meet the machine alike.
const browser = await StarteBrowser();
const seiten = [];
for (const ordner of [Ordner, ...process.argv.slice(3)]) seiten.push({ ordner, ...(await Server(ordner)), erste: [], spaetere: [] });
for (let lauf = -1; lauf < laeufe; ++lauf) {
    for (const seite of seiten) {
        const { erst, spaeter } = await Besuche(seite);
        if (lauf < 0) continue; // the server's first answers, compressed while it waits
        seite.erste.push(erst);
        seite.spaetere.push(spaeter);
    }
}
console.log(`Start-up in Chromium, medians of ${laeufe} traces, ms; first visit / later visit:`);
console.log(seiten.map((seite, i) => `  [${i + 1}] ${seite.ordner}`).join("\n"));
for (const teil of ["punkte", "dauern"]) {
    const spalten = seiten.map((_, i) => `[${i + 1}] first  later`.padStart(20)).join("");
    console.log(`\n  ${(teil === "punkte" ? "at, from navigation" : "main work, in all").padEnd(27)}${spalten}`);
    for (const schritt of Object.keys(seiten[0].erste[0][teil])) {
        const wert = (liste) => median(liste.map((s) => s[teil][schritt])).toFixed(1).padStart(7);
        console.log(`  ${schritt.padEnd(27)}` + seiten.map((seite) => `      ${wert(seite.erste)}${wert(seite.spaetere)}`).join(""));
    }
}
for (const seite of seiten) seite.server.kill();
await browser.close();
