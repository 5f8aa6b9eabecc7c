// SPDX-License-Identifier: GPL-3.0-or-later
// Serves the built site on 127.0.0.1, for a teacher to try it and for the tests:
// only files inside the site folder, compressed where that helps, with the
// headers a static server should send.
//
//   node web/server.mjs <site folder> [port]     (port 0, the default, picks a free one)
import { createReadStream } from "node:fs";
import { realpath, stat } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, sep } from "node:path";
import { pipeline } from "node:stream";
import { createBrotliCompress, createGzip } from "node:zlib";

const Arten = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".woff2": "font/woff2",
    ".webmanifest": "application/manifest+json",
};
const Gepackt = new Set([".html", ".css", ".mjs", ".js", ".wasm", ".svg", ".webmanifest"]);

// The file a request names, or null: anything outside the folder, through ".."
// or a link, is not found.
async function Datei(wurzel, adresse) {
    let pfad;
    try {
        pfad = decodeURIComponent(new URL(adresse, "http://ort").pathname);
    } catch {
        return null;
    }
    if (pfad.includes("\0")) return null;
    if (pfad.endsWith("/")) pfad += "index.html";
    try {
        const echt = await realpath(join(wurzel, pfad));
        if (!echt.startsWith(wurzel + sep)) return null;
        const info = await stat(echt);
        return info.isFile() ? { pfad: echt, groesse: info.size, zeit: info.mtime } : null;
    } catch {
        return null;
    }
}

export async function Starte(ordner, port = 0) {
    const wurzel = await realpath(ordner);
    const server = createServer(async (anfrage, antwort) => {
        antwort.setHeader("X-Content-Type-Options", "nosniff");
        antwort.setHeader("Referrer-Policy", "no-referrer");
        // The page's own policy stands in its head; a header adds what a meta tag cannot.
        antwort.setHeader("Content-Security-Policy", "frame-ancestors 'none'");
        antwort.setHeader("Cache-Control", "no-cache");
        if (anfrage.method !== "GET" && anfrage.method !== "HEAD") {
            antwort.writeHead(405, { Allow: "GET, HEAD" }).end();
            return;
        }
        const datei = await Datei(wurzel, anfrage.url);
        if (datei === null) {
            antwort.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("Nicht gefunden\n");
            return;
        }
        // The offline copy revalidates each file; an unchanged one costs no body.
        const marke = `W/"${datei.groesse}-${datei.zeit.getTime()}"`;
        antwort.setHeader("ETag", marke);
        if (anfrage.headers["if-none-match"] === marke) {
            antwort.writeHead(304).end();
            return;
        }
        const endung = extname(datei.pfad);
        antwort.setHeader("Content-Type", Arten[endung] ?? "application/octet-stream");
        antwort.setHeader("Vary", "Accept-Encoding");
        const angenommen = String(anfrage.headers["accept-encoding"] ?? "");
        const packer = !Gepackt.has(endung) ? null
                     : /\bbr\b/.test(angenommen) ? ["br", createBrotliCompress]
                     : /\bgzip\b/.test(angenommen) ? ["gzip", createGzip] : null;
        if (packer === null) antwort.setHeader("Content-Length", datei.groesse);
        else antwort.setHeader("Content-Encoding", packer[0]);
        antwort.writeHead(200);
        if (anfrage.method === "HEAD") {
            antwort.end();
            return;
        }
        const quelle = createReadStream(datei.pfad);
        const fehler = () => antwort.destroy();
        if (packer === null) pipeline(quelle, antwort, (f) => f && fehler());
        else pipeline(quelle, packer[1](), antwort, (f) => f && fehler());
    });
    await new Promise((fertig) => server.listen(port, "127.0.0.1", fertig));
    return server;
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const [ordner, port] = process.argv.slice(2);
    if (ordner === undefined) {
        console.error("usage: node web/server.mjs <site folder> [port]");
        process.exit(2);
    }
    const server = await Starte(ordner, Number(port ?? 0));
    console.log(`Sprechgestalt im Browser: http://127.0.0.1:${server.address().port}/`);
}
