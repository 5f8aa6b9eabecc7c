// SPDX-License-Identifier: GPL-3.0-or-later
// The page in WebKit says nothing on its console while it loads, served and
// opened as a file: MiniBrowser run on its own, with a profile of its own,
// writes every console message of the page to its output and quits once the
// page has loaded (in private mode it writes none). WebKitWebDriver shows the
// tests no console, so this is where a warning of WebKit's is seen.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { after, before, test } from "node:test";

import { Starte } from "../../web/server.mjs";
import { Einzeldatei, Engine, KopiereSeite, Ordner } from "./browser.mjs";
import { MiniBrowser, SkiaAufDerCpu } from "./webkit.mjs";

let server;
before(async () => { server = await Starte(Ordner); });
after(async () => { await new Promise((fertig) => server.close(fertig)); });

// The page's output, once it has loaded at adresse.
async function Konsole(adresse) {
    const profil = mkdtempSync(join(tmpdir(), "sprechgestalt-webkit-"));
    const browser = spawn(MiniBrowser, ["--exit-after-load", "--enable-write-console-messages-to-stdout=true", adresse], {
        stdio: ["ignore", "pipe", "pipe"],
        env: { ...process.env, ...SkiaAufDerCpu, XDG_DATA_HOME: join(profil, "daten"),
               XDG_CACHE_HOME: join(profil, "cache") },
    });
    let ausgabe = "";
    for (const strom of [browser.stdout, browser.stderr]) strom.on("data", (teil) => { ausgabe += teil; });
    const ende = await new Promise((fertig) => browser.on("exit", (code, signal) => fertig({ code, signal })));
    rmSync(profil, { recursive: true });
    assert.deepEqual(ende, { code: 0, signal: null }, ausgabe);
    return ausgabe.split("\n").filter((zeile) => zeile.includes("CONSOLE"));
}

test("in MiniBrowser on its own, the page loads with nothing on the console", { skip: Engine !== "webkit" }, async () => {
    const gefragt = [];
    const merke = (anfrage) => gefragt.push(anfrage.url);
    server.on("request", merke);
    const konsole = await Konsole(`http://127.0.0.1:${server.address().port}/`);
    server.off("request", merke);
    assert.ok(gefragt.includes("/"), "the page was asked for");
    assert.deepEqual(konsole, []);
});

test("in MiniBrowser on its own, the page opened as a file loads with nothing on the console", {
    skip: Engine !== "webkit",
}, async () => {
    for (const datei of [join(Ordner, Einzeldatei), KopiereSeite()]) {
        assert.deepEqual(await Konsole(pathToFileURL(resolve(datei)).href), [], datei);
    }
});
