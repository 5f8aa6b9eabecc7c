// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition in headless Chromium on 127.0.0.1, after scripts/build-web
// and npm ci --prefix tests/web:
//   - the bytes of the first load, as transferred (compressed), the offline
//     copy's own fetches counted apart;
//   - from navigation to the first problem that can be posed (the page loaded
//     and its handlers in place), alternated with a bare page that loads
//     nothing but a button; medians: on a first visit, each in a fresh browser
//     context, and on a later visit, from the offline copy and the browser's caches;
//   - the time of every handler over a long exercise, from the page's own
//     performance marks.
//
//   node bench/web/seite_bench.mjs [runs]      (default 25)
import { spawn } from "node:child_process";
import { copyFileSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

import { NeueSeite, Oeffne, Ordner } from "../../tests/web/browser.mjs";

const laeufe = Number(process.argv[2] ?? 25);
const median = (werte) => {
    const s = [...werte].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const quantil = (werte, q) => [...werte].sort((a, b) => a - b)[Math.min(werte.length - 1, Math.floor(q * werte.length))];
const KiB = (bytes) => (bytes / 1024).toFixed(1);

// Each page from a server in a process of its own, as a real server is, so that
// serving does not wait for the browser's driver.
async function Server(ordner) {
    const server = spawn(process.execPath, [fileURLToPath(new URL("../../web/server.mjs", import.meta.url)), ordner],
                         { stdio: ["ignore", "pipe", "inherit"] });
    const adresse = await new Promise((fertig, fehler) => {
        server.stdout.on("data", (text) => fertig(String(text).match(/http:\S+/)[0]));
        server.on("exit", () => fehler(new Error("the server did not start")));
    });
    return { adresse, server };
}

const umgebung = await Oeffne();
const leerOrdner = mkdtempSync(join(tmpdir(), "sprechgestalt-leer-"));
copyFileSync(new URL("leer.html", import.meta.url), join(leerOrdner, "index.html"));
const leer = await Server(leerOrdner);
const seite = await Server(Ordner);

// The first visit, with the offline copy allowed: what the page fetches, and
// what the service worker fetches for its copy.
async function ErsteLadung() {
    const kontext = await umgebung.browser.newContext({ serviceWorkers: "allow" });
    const geladen = { page: [], dienst: [] };
    const offen = [];
    kontext.on("requestfinished", (anfrage) => offen.push((async () => {
        const { responseBodySize, responseHeadersSize } = await anfrage.sizes();
        (anfrage.serviceWorker() ? geladen.dienst : geladen.page).push({
            adresse: new URL(anfrage.url()).pathname, bytes: responseBodySize + responseHeadersSize,
        });
    })()));
    const tab = await kontext.newPage();
    await tab.goto(seite.adresse);
    await tab.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await Promise.all(offen);
    await kontext.close();
    return geladen;
}

// The page can pose a problem once its handlers are in place (its mark
// "bereit"), the bare page once it has loaded.
async function Bereit(adresse, seiteDesProgramms) {
    const kontext = await umgebung.browser.newContext({ serviceWorkers: "block" });
    const tab = await kontext.newPage();
    await tab.goto(adresse, { waitUntil: "load" });
    if (seiteDesProgramms) await tab.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
    const zeit = await tab.evaluate(() => performance.getEntriesByName("bereit")[0]?.startTime ??
                                          performance.getEntriesByType("navigation")[0].loadEventEnd);
    await kontext.close();
    return zeit;
}

// Later visits: one context for each page, visited once before the runs.
async function Wiederbesuch(adresse) {
    const kontext = await umgebung.browser.newContext({ serviceWorkers: "allow" });
    const tab = await kontext.newPage();
    await tab.goto(adresse);
    const messe = async () => {
        await tab.goto(adresse, { waitUntil: "load" });
        await tab.waitForFunction(() => globalThis.Sprechgestalt !== undefined || document.title === "Leer");
        return tab.evaluate(() => performance.getEntriesByName("bereit")[0]?.startTime ??
                                  performance.getEntriesByType("navigation")[0].loadEventEnd);
    };
    return { messe, schliesse: () => kontext.close() };
}

async function Handler() {
    const seite = await NeueSeite(umgebung);
    await seite.evaluate(async () => {
        const e = (id) => document.getElementById(id);
        // A frame between two events, as between a pupil's clicks.
        const klicke = async (control) => {
            control.click();
            await new Promise((fertig) => requestAnimationFrame(() => setTimeout(fertig)));
        };
        for (const id of ["cbSub", "cbMult", "cbDiv"]) await klicke(e(id));
        for (let runde = 0; runde < 200; ++runde) {
            if (runde % 50 === 0) await klicke(runde % 100 === 0 ? e("mTW") : e("mWT"));
            await klicke(e("bNeu"));
            for (let zeile = 0; zeile < 4; ++zeile) await klicke(e("lbAuswahl").children[zeile % e("lbAuswahl").children.length]);
            await klicke(e("bPruefe"));
            await klicke(e("bWiederhole"));
            await klicke(e("lbAuswahl").children[0]);
            await klicke(e("bPruefe"));
        }
    });
    const zeiten = await seite.evaluate(() => {
        const je = {};
        for (const m of performance.getEntriesByType("measure")) (je[m.name] ??= []).push(m.duration);
        return je;
    });
    await seite.context().close();
    return zeiten;
}

const erste = await ErsteLadung();
const summe = (liste) => liste.reduce((s, a) => s + a.bytes, 0);
console.log("First load, bytes transferred (compressed, headers included):");
for (const { adresse, bytes } of erste.page) console.log(`  ${adresse.padEnd(28)} ${KiB(bytes).padStart(7)} KiB`);
console.log(`  the page:                     ${KiB(summe(erste.page)).padStart(7)} KiB in ${erste.page.length} requests`);
console.log(`  the offline copy's fetches:   ${KiB(summe(erste.dienst)).padStart(7)} KiB in ${erste.dienst.length} requests`);
console.log(`  together:                     ${KiB(summe(erste.page) + summe(erste.dienst)).padStart(7)} KiB (goal: 150 KiB)`);

const programm = [], bar = [];
for (let lauf = 0; lauf < laeufe; ++lauf) {
    programm.push(await Bereit(seite.adresse, true));
    bar.push(await Bereit(leer.adresse, false));
}
const verhaeltnis = (a, b) => `the page ${median(a).toFixed(1)} ms, the bare page ${median(b).toFixed(1)} ms, ` +
                              `ratio ${(median(a) / median(b)).toFixed(2)} (goal: 1.5)`;
console.log(`\nNavigation to the first problem that can be posed, medians of ${laeufe}, alternated:`);
console.log(`  first visit: ${verhaeltnis(programm, bar)}`);
const spaeter = { programm: await Wiederbesuch(seite.adresse), bar: await Wiederbesuch(leer.adresse) };
const wieder = { programm: [], bar: [] };
for (let lauf = 0; lauf < laeufe; ++lauf) {
    wieder.programm.push(await spaeter.programm.messe());
    wieder.bar.push(await spaeter.bar.messe());
}
await spaeter.programm.schliesse();
await spaeter.bar.schliesse();
console.log(`  later visit: ${verhaeltnis(wieder.programm, wieder.bar)}`);

const zeiten = await Handler();
console.log("\nHandlers over a long exercise (ms): count, median, 99th percentile, max (goal: 1 ms)");
for (const [name, werte] of Object.entries(zeiten)) {
    console.log(`  ${name.padEnd(18)} ${String(werte.length).padStart(5)} ${median(werte).toFixed(3)} ` +
                `${quantil(werte, 0.99).toFixed(3)} ${Math.max(...werte).toFixed(3)}`);
}

leer.server.kill();
seite.server.kill();
await umgebung.schliesse();
