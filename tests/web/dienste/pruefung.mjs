// SPDX-License-Identifier: GPL-3.0-or-later
// What a school's web server must do for the site: every file of the site goes
// out with a type that the browser takes for it, a whole exercise runs, and
// after a reload with the network off it runs again from the offline copy. The
// site's own configuration adds its headers, compression and caching.
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import http from "node:http";
import https from "node:https";
import { extname, join } from "node:path";

import { Ansicht, Engine, NeueSeite, OhneWebDriver, Ordner, Seitenrichtlinie } from "../browser.mjs";
import { Ort } from "./server.mjs";

// The types a browser accepts for each kind of file of the site.
const Arten = {
    ".html": /^text\/html\b/,
    ".css": /^text\/css\b/,
    ".js": /^(text|application)\/javascript\b/,
    ".json": /^application\/(manifest\+)?json\b/,
    ".wasm": /^application\/wasm$/,
    ".svg": /^image\/svg\+xml\b/,
    ".png": /^image\/png$/,
    ".woff2": /^font\/woff2$/,
};

const Gepackt = new Set([".html", ".css", ".js", ".json", ".wasm", ".svg"]);

// The headers that the site's own configuration adds to a file: among them the
// page's own policy, which the header repeats.
function PruefeKoepfe(datei, antwort, regeln) {
    const kopf = (name) => antwort.headers.get(name);
    assert.equal(kopf("content-security-policy"), regeln, datei);
    assert.equal(kopf("x-content-type-options"), "nosniff", datei);
    assert.equal(kopf("referrer-policy"), "no-referrer", datei);
    // The pages and the service worker always asked anew; the rest, which the
    // page names with its build's version, kept for a year.
    assert.equal(kopf("cache-control"), ["index.html", "Sprechgestalt.html", "sw.js"].includes(datei) ? "no-cache" : "max-age=31536000",
                 datei);
    assert.equal(kopf("content-encoding"), Gepackt.has(extname(datei)) ? "gzip" : null, datei);
    if (/^(text\/|application\/json)/.test(kopf("content-type"))) {
        assert.match(kopf("content-type"), /; charset=utf-8$/i, datei);
    }
}

// A file as the server sends it, gzip accepted, and no redirect followed:
// over https with the school's own authority, which Node's fetch cannot be given.
export function Hole(adresse, zertifikat = null) {
    const url = new URL(adresse);
    const tls = zertifikat && { ca: readFileSync(zertifikat.autoritaet) };
    return new Promise((fertig, fehler) => {
        (url.protocol === "https:" ? https : http).get(url, { headers: { "Accept-Encoding": "gzip" }, ...tls }, (antwort) => {
            antwort.resume();
            antwort.on("end", () => fertig({ status: antwort.statusCode, headers: { get: (name) => antwort.headers[name] ?? null } }));
        }).on("error", fehler);
    });
}

// Neu, the blocks of the answer that the engine says is right, Prüfe.
async function Uebung(seite) {
    await seite.click("#bNeu");
    const a = await Ansicht(seite);
    assert.equal(a.eintraege.length, 14, "a problem is posed");
    assert.match(a.lTerm, /^\d+ \+ \d+$/);
    await seite.click("#lbAuswahl-0");
    await seite.click("#bPruefe");
    assert.match((await Ansicht(seite)).panel0, /^(OK|falsch)$/);
}

// The site in the folder ordner, as the server serves it, with the site's own
// configuration or without.
export async function PruefeDienst(browser, server, ordner, eigene) {
    const regeln = Seitenrichtlinie(ordner);
    // A hidden file (the .htaccess of a web space) is the server's, not the site's.
    for (const datei of readdirSync(ordner).filter((name) => !name.startsWith("."))) {
        const antwort = await Hole(server.adresse + datei, server.zertifikat);
        assert.equal(antwort.status, 200, datei);
        assert.ok(extname(datei) in Arten, `${datei}: a kind of file the test knows no type for`);
        assert.match(antwort.headers.get("content-type") ?? "", Arten[extname(datei)], datei);
        if (eigene) PruefeKoepfe(datei, antwort, regeln);
    }
    if (eigene) {
        // The folder's own address, and the page under it.
        const ohne = await Hole(server.adresse.slice(0, -1), server.zertifikat);
        assert.equal(ohne.status, 301);
        assert.equal(new URL(ohne.headers.get("location"), server.adresse).pathname, Ort);
        PruefeKoepfe("index.html", await Hole(server.adresse, server.zertifikat), regeln);
    }
    await PruefeOffline(browser, server.adresse);
}

// An exercise at the address, once its offline copy serves the page, and again
// after a reload with the network off, where the driver can switch it off.
export async function PruefeOffline(browser, adresse) {
    const seite = await NeueSeite({ browser, adresse }, { serviceWorkers: "allow" });
    await seite.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await Uebung(seite);
    if (!OhneWebDriver) {
        await seite.context().setOffline(true);
        await seite.reload();
        await seite.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
        await Uebung(seite);
    }
    assert.deepEqual(seite.fehler, []);
    await seite.context().close();
}

// The page at the address names its manifest, and Chromium, which alone says
// so, could install it.
export async function PruefeInstallierbar(browser, adresse) {
    const seite = await NeueSeite({ browser, adresse });
    const manifest = await seite.evaluate(async () => {
        const verweis = document.querySelector('link[rel="manifest"]');
        return verweis && (await (await fetch(verweis.href)).json());
    });
    assert.equal(manifest?.name, JSON.parse(readFileSync(join(Ordner, "manifest.json"), "utf8")).name);
    if (Engine === "chromium") {
        // The driver's contexts are private windows, where Chromium installs nothing.
        const protokoll = await seite.context().newCDPSession(seite);
        const { installabilityErrors } = await protokoll.send("Page.getInstallabilityErrors");
        assert.deepEqual(installabilityErrors.filter((fehler) => fehler.errorId !== "in-incognito"), []);
    }
    assert.deepEqual(seite.fehler, []);
    await seite.context().close();
}
