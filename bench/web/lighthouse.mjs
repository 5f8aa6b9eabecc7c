// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition as the web's standard tool measures a page: Lighthouse's
// mobile preset (a slow 4G network and a processor four times slower, at 412
// CSS pixels) and its desktop preset, each once more with its throttling
// applied rather than simulated, in Debian's Chromium. The built site is served
// by Debian's nginx with the site's own configuration on 127.0.0.1, and beside
// it, through the same server, a bare page with one button wired by a module
// script; a second nginx serves the window without its engine (ohne_engine.mjs),
// which tells what of the page's figures is its window's own. The three run
// alternated; the medians of the paints, of the time to interactive, the
// blocking time and the layout shift, the page's ratios to the bare page, the
// four category scores, and every audit of the page below 0.9.
//
//   npm ci --prefix bench/web && node bench/web/lighthouse.mjs [runs]     (default 5)
import { copyFileSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import * as ChromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import desktop from "lighthouse/core/config/desktop-config.js";

import { Ordner } from "../../tests/web/browser.mjs";
import { StarteServer } from "../../tests/web/dienste/server.mjs";
import { OhneEngine } from "./ohne_engine.mjs";

const laeufe = Number(process.argv[2] ?? 5);
const median = (werte) => {
    const s = [...werte].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const server = await StarteServer("nginx", Ordner, { konfiguration: "mitgeliefert" });
for (const datei of ["leer.html", "leer.js"]) copyFileSync(new URL(datei, import.meta.url), join(server.site, datei));
const ohneOrdner = join(mkdtempSync(join(tmpdir(), "sprechgestalt-ohne-")), "seite");
OhneEngine(Ordner, ohneOrdner);
const ohneServer = await StarteServer("nginx", ohneOrdner, { konfiguration: "mitgeliefert" });
const Seiten = { Seite: server.adresse, Ohne: ohneServer.adresse, Leer: `${server.adresse}leer.html` };

const chrome = await ChromeLauncher.launch({
    chromePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    chromeFlags: ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync",
                  ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
});

const Kennzahlen = {
    FCP: "first-contentful-paint", LCP: "largest-contentful-paint", TTI: "interactive",
    TBT: "total-blocking-time", CLS: "cumulative-layout-shift",
};
const Kategorien = ["performance", "accessibility", "best-practices", "seo"];

// Both presets also with their throttling applied to the browser, not only
// simulated from a run at full speed. The simulation counts every request that
// ended before the largest paint as needed for that paint, and on 127.0.0.1
// the module and the WebAssembly end before the first: so its paints tell what
// the requests cost, the applied ones when the pupil sees the window.
const Vorgaben = {
    mobile: undefined,
    desktop,
    "mobile with applied throttling": { extends: "lighthouse:default", settings: { throttlingMethod: "devtools" } },
    "desktop with applied throttling": { ...desktop, settings: { ...desktop.settings, throttlingMethod: "devtools" } },
};

async function Lauf(adresse, vorgabe) {
    const { lhr } = await lighthouse(adresse, { port: chrome.port, output: "json", logLevel: "error" },
                                     Vorgaben[vorgabe]);
    return {
        werte: Object.fromEntries(Object.entries(Kennzahlen).map(([kurz, id]) => [kurz, lhr.audits[id].numericValue])),
        punkte: Object.fromEntries(Kategorien.map((k) => [k, Math.round(lhr.categories[k].score * 100)])),
        schwach: Object.values(lhr.audits)
            .filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode !== "informative")
            .map((a) => `${a.id} (${a.score})`),
    };
}

try {
    for (const vorgabe of Object.keys(Vorgaben)) {
        const namen = Object.keys(Seiten);
        const ergebnisse = Object.fromEntries(namen.map((name) => [name, []]));
        for (let lauf = 0; lauf < laeufe; ++lauf) {
            // Each page takes each place in the order in turn.
            const reihe = [...namen.slice(lauf % namen.length), ...namen.slice(0, lauf % namen.length)];
            for (const name of reihe) ergebnisse[name].push(await Lauf(Seiten[name], vorgabe));
        }
        console.log(`\n${vorgabe} preset, medians of ${laeufe} runs each, alternated:`);
        console.log("| | the page | without its engine | the bare page | page ÷ bare |\n|---|---|---|---|---|");
        for (const kurz of Object.keys(Kennzahlen)) {
            const [s, o, l] = namen.map((name) => median(ergebnisse[name].map((e) => e.werte[kurz])));
            const zahl = (wert) => (kurz === "CLS" ? wert.toFixed(3) : `${Math.round(wert)} ms`);
            console.log(`| ${kurz} | ${zahl(s)} | ${zahl(o)} | ${zahl(l)} | ${l > 0 ? (s / l).toFixed(2) : "–"} |`);
        }
        for (const k of Kategorien) {
            const punkte = namen.map((name) => ergebnisse[name].map((e) => e.punkte[k]).join(", "));
            console.log(`| ${k} | ${punkte.join(" | ")} | |`);
        }
        const schwach = [...new Set(ergebnisse.Seite.flatMap((e) => e.schwach))];
        console.log(`audits of the page below 0.9: ${schwach.length ? schwach.join(", ") : "none"}`);
    }
} finally {
    await chrome.kill();
    await server.beende();
    await ohneServer.beende();
}
