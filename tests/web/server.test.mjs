// SPDX-License-Identifier: GPL-3.0-or-later
// The static server of scripts/web: the site's files and nothing outside them,
// with the right types, compressed where that helps, revalidated cheaply.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { brotliDecompressSync, gunzipSync } from "node:zlib";

import { Starte } from "../../web/server.mjs";

let ordner, server, port;
before(async () => {
    ordner = mkdtempSync(join(tmpdir(), "sprechgestalt-server-"));
    mkdirSync(join(ordner, "seite"));
    // A sibling whose name begins with the site folder's.
    mkdirSync(join(ordner, "seite-alt"));
    writeFileSync(join(ordner, "geheim.txt"), "geheim");
    writeFileSync(join(ordner, "seite-alt", "alt.txt"), "geheim, alt");
    writeFileSync(join(ordner, "seite", "index.html"), "<!DOCTYPE html><title>Übungen</title>");
    writeFileSync(join(ordner, "seite", "sprechgestalt_engine.wasm"), Buffer.alloc(4096, 7));
    writeFileSync(join(ordner, "seite", "symbol-32.png"), "png");
    symlinkSync(join(ordner, "geheim.txt"), join(ordner, "seite", "verweis.txt"));
    symlinkSync(join(ordner, "seite-alt", "alt.txt"), join(ordner, "seite", "alt.txt"));
    server = await Starte(join(ordner, "seite"));
    port = server.address().port;
});
after(async () => {
    await new Promise((fertig) => server.close(fertig));
    rmSync(ordner, { recursive: true });
});

// A raw request, so that the path reaches the server exactly as written.
function Hole(pfad, { methode = "GET", kopf = {} } = {}) {
    return new Promise((fertig, fehler) => {
        const anfrage = request({ host: "127.0.0.1", port, path: pfad, method: methode, headers: kopf }, (antwort) => {
            const teile = [];
            antwort.on("data", (teil) => teile.push(teil));
            antwort.on("end", () => fertig({ status: antwort.statusCode, kopf: antwort.headers, inhalt: Buffer.concat(teile) }));
        });
        anfrage.on("error", fehler);
        anfrage.end();
    });
}

test("nothing outside the site folder is served, by '..', its encodings or a link", async () => {
    for (const pfad of ["/../geheim.txt", "/%2e%2e/geheim.txt", "/%2E%2E%2Fgeheim.txt", "/..%2f..%2fgeheim.txt",
                        "/verweis.txt", "/%00", "/seite/../../geheim.txt", "/%zz",
                        "/..%2fseite-alt%2falt.txt", "/alt.txt"]) {
        const antwort = await Hole(pfad);
        assert.equal(antwort.status, 404, pfad);
        assert.doesNotMatch(antwort.inhalt.toString(), /geheim/, pfad);
    }
    assert.equal((await Hole("/", { methode: "POST" })).status, 405);
});

test("the files with their types and headers, compressed where that helps, and 304 when unchanged", async () => {
    const seite = await Hole("/");
    assert.equal(seite.status, 200);
    assert.equal(seite.kopf["content-type"], "text/html; charset=utf-8");
    assert.equal(seite.kopf["x-content-type-options"], "nosniff");
    assert.equal(seite.kopf["content-security-policy"], undefined, "the page's policy stands in the page");
    assert.equal(seite.inhalt.toString(), "<!DOCTYPE html><title>Übungen</title>");
    const br = await Hole("/sprechgestalt_engine.wasm", { kopf: { "Accept-Encoding": "gzip, br" } });
    assert.equal(br.kopf["content-type"], "application/wasm");
    assert.equal(br.kopf["content-encoding"], "br");
    assert.deepEqual(brotliDecompressSync(br.inhalt), Buffer.alloc(4096, 7));
    assert.ok(br.inhalt.length < 100);
    const gzip = await Hole("/sprechgestalt_engine.wasm", { kopf: { "Accept-Encoding": "gzip" } });
    assert.deepEqual(gunzipSync(gzip.inhalt), Buffer.alloc(4096, 7));
    const png = await Hole("/symbol-32.png", { kopf: { "Accept-Encoding": "br" } });
    assert.equal(png.kopf["content-encoding"], undefined, "a picture is compressed already");
    const wieder = await Hole("/", { kopf: { "If-None-Match": seite.kopf.etag } });
    assert.equal(wieder.status, 304);
    assert.equal(wieder.inhalt.length, 0);
    // A copy of an earlier build gets the file anew.
    const alt = await Hole("/", { kopf: { "If-None-Match": 'W/"29-1700000000000"' } });
    assert.equal(alt.status, 200);
    assert.equal(alt.inhalt.toString(), "<!DOCTYPE html><title>Übungen</title>");
});
