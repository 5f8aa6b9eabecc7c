// SPDX-License-Identifier: GPL-3.0-or-later
// The release in a school's hands: its zip uploaded to a hoster's Apache, which
// lets the folder's .htaccess set what a folder may and serves https, and to a
// static server that sends no headers of its own; and a school's nginx moved
// from this build to the next release's, while pupils hold this one's offline
// copy. (The release's one file is opened as a file in datei.test.mjs.)
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { isDeepStrictEqual } from "node:util";
import { after, before, describe, test } from "node:test";

import {
    Ansicht, Ausgabedatei, Einzeldatei, Kopie, NeueSeite, OhneAusgabe, Ordner, Seitenrichtlinie, StarteBrowser,
} from "./browser.mjs";
import { Hole, PruefeDienst, PruefeInstallierbar } from "./dienste/pruefung.mjs";
import { StarteServer } from "./dienste/server.mjs";
import { MacheZertifikat } from "./dienste/zertifikat.mjs";
import { BaueSite } from "./seitenbau.mjs";
import { GanzeUebung } from "./uebung.mjs";

const arbeit = mkdtempSync(join(tmpdir(), "sprechgestalt-ausgabe-"));
const zertifikat = MacheZertifikat();
let browser;
before(async () => { browser = await StarteBrowser({ zertifikat }); });
after(async () => {
    await browser.close();
    rmSync(arbeit, { recursive: true, force: true });
});

describe("the release's zip, as a school uploads it", { skip: OhneAusgabe }, () => {
    // The folder that the zip holds, unpacked as a teacher unpacks it.
    let ordner;
    before(() => {
        execFileSync("unzip", ["-q", Ausgabedatei(/^sprechgestalt-web-.*\.zip$/), "-d", join(arbeit, "zip")]);
        ordner = join(arbeit, "zip", "sprechgestalt");
    });

    test("on a hoster's Apache over https, with nothing but its .htaccess: the package's headers, types and " +
         "caching, installable, an exercise, and offline", async () => {
        const server = await StarteServer("apache", ordner, { konfiguration: "webspace", zertifikat });
        try {
            assert.equal((await Hole(`${server.adresse}.htaccess`, zertifikat)).status, 403, "the .htaccess is not served");
            await PruefeDienst(browser, server, ordner, true);
            await PruefeInstallierbar(browser, server.adresse);
        } finally {
            await server.beende();
        }
    });

    test("on a static server that sends no headers at all: an exercise", async () => {
        // Only what HTTP needs to frame the body: no type, no caching, no policy.
        const server = createServer((anfrage, antwort) => {
            const pfad = new URL(anfrage.url, "http://x").pathname.replace(/\/$/, "/index.html");
            try {
                antwort.end(readFileSync(join(ordner, pfad)));
            } catch {
                antwort.statusCode = 404;
                antwort.end();
            }
        });
        await new Promise((fertig) => server.listen(0, "127.0.0.1", fertig));
        try {
            const seite = await NeueSeite({ browser, adresse: `http://127.0.0.1:${server.address().port}/` });
            await GanzeUebung(seite);
            assert.deepEqual(seite.fehler, []);
            await seite.context().close();
        } finally {
            server.closeAllConnections();
            await new Promise((fertig) => server.close(fertig));
        }
    });
});

// What a page shows of its build: the release it says, the build's mark by
// which it names the files beside it, and the length of the engine it carries.
const Stand = (seite) => seite.evaluate(() => ({
    version: document.querySelector('meta[name="version"]').content,
    kennung: new URL(document.getElementById("EngineSkript").dataset.src, location.href).searchParams.get("v"),
    engine: Number(document.getElementById("Engine").dataset.bytes),
}));
const StandDerSite = (seite) => {
    const text = readFileSync(join(seite, "index.html"), "utf8");
    return { ...Kopie(seite), engine: Number(text.match(/<script type="application\/wasm"[^>]* data-bytes="(\d+)"/)[1]) };
};
// The next release, a patch made a day later: the same sources but for its
// version and an engine one custom section longer, which no engine reads.
const Naechste = (version) => version.replace(/\d+$/, (patch) => String(Number(patch) + 1));
const NaechsteSite = () => {
    const seite = join(BaueSite(join(arbeit, "naechste"), {
        release: Naechste(Kopie().version),
        aendere: (quelle) => appendFileSync(join(quelle, "sprechgestalt_engine.wasm"),
                                            Buffer.from([0, 4, 3, 0x6e, 0x65, 0x75])),
    }), "seite");
    const morgen = new Date(Date.now() + 24 * 3600 * 1000);
    for (const datei of readdirSync(seite)) utimesSync(join(seite, datei), morgen, morgen);
    return seite;
};

test("a school's nginx moved to the next release: a pupil with this one's offline copy gets the next one whole, " +
     "at the next visit or the one after; a teacher's file of this one runs on", async () => {
    const naechste = NaechsteSite();
    const [alt, neu] = [StandDerSite(Ordner), StandDerSite(naechste)];
    const server = await StarteServer("nginx", Ordner, { konfiguration: "mitgeliefert" });
    // Closed whatever happens: Firefox's driver closes no browser whose page still waits.
    const seiten = [];
    try {
        const seite = await NeueSeite({ browser, adresse: server.adresse }, { serviceWorkers: "allow" });
        seiten.push(seite);
        await seite.waitForFunction(() => navigator.serviceWorker.controller !== null);
        const { version, kennung } = Kopie();
        assert.deepEqual(await Stand(seite), { version, kennung, engine: alt.engine });

        // As an admin updates: the files and the configuration, then nginx
        // reloaded, which serves the next release once its policy's header,
        // which names the next page's scripts, comes.
        server.ersetze(naechste);
        const regeln = Seitenrichtlinie(naechste);
        for (const ende = Date.now() + 10000;
             (await Hole(server.adresse)).headers.get("content-security-policy") !== regeln;
             await new Promise((weiter) => setTimeout(weiter, 50))) {
            assert.ok(Date.now() < ende, "nginx serves the next release with its configuration");
        }
        // The next visit shows this release or the next, whole, and runs; once
        // the next release's worker is active, the one after shows the next.
        await seite.reload();
        await seite.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
        const zweiter = await Stand(seite);
        assert.ok([alt, neu].some((stand) => isDeepStrictEqual(stand, zweiter)), JSON.stringify(zweiter));
        await PruefeUebung(seite);
        const kopieNeu = `sprechgestalt-${neu.version}-${neu.kennung}`;
        for (const ende = Date.now() + 20000; ; await new Promise((weiter) => setTimeout(weiter, 100))) {
            const stand = await seite.evaluate(async () => [(await navigator.serviceWorker.getRegistration())?.active?.state,
                                                            ...(await caches.keys())]);
            if (JSON.stringify(stand) === JSON.stringify(["activated", kopieNeu])) break;
            assert.ok(Date.now() < ende, `the next release's worker active with its copy alone: ${stand}`);
        }
        await seite.reload();
        await seite.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
        assert.deepEqual(await Stand(seite), neu);
        await PruefeUebung(seite);
        // The offline copy holds every file that the next release's worker
        // names, the texts each as the server has it.
        const kopie = await seite.evaluate(async () => {
            const [name] = await caches.keys();
            const copy = await caches.open(name);
            return Promise.all((await copy.keys()).map(async (anfrage) =>
                [new URL(anfrage.url).pathname.split("/").pop() || "index.html", await (await copy.match(anfrage)).text()]));
        });
        const genannt = readFileSync(join(naechste, "sw.js"), "utf8").match(/const Dateien = \[(.*)\];/)[1];
        assert.equal(kopie.length, JSON.parse(`[${genannt}]`).length, "every file of the next release");
        for (const [datei, text] of kopie.filter(([name]) => /\.(html|js|json)$/.test(name))) {
            assert.equal(text, readFileSync(join(naechste, datei), "utf8"), datei);
        }
        assert.deepEqual(seite.fehler, []);

        // The teacher's file of this release, opened as a file.
        const datei = await NeueSeite({ browser, adresse: pathToFileURL(join(Ordner, Einzeldatei)).href });
        seiten.push(datei);
        assert.equal((await Stand(datei)).version, version);
        await GanzeUebung(datei);
    } finally {
        for (const seite of seiten) await seite.context().close().catch(() => {});
        await server.beende();
    }
});

// A problem posed and checked.
async function PruefeUebung(seite) {
    await seite.click("#bNeu");
    await seite.click("#lbAuswahl-0");
    await seite.click("#bPruefe");
    assert.match((await Ansicht(seite)).panel0, /^(OK|falsch)$/);
}
