// SPDX-License-Identifier: GPL-3.0-or-later
// Serves the built site on 127.0.0.1, for a teacher to try it and for the tests:
// only files inside the site folder, compressed where that helps, with the
// headers a static server should send.
//
//   node web/server.mjs <site folder> [port]     (port 0, the default, picks a free one)
import { createReadStream } from "node:fs";
import { readFile, realpath, stat } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, sep } from "node:path";
import { pipeline } from "node:stream";
import { promisify } from "node:util";
import { brotliCompress, constants, gzip } from "node:zlib";

const Arten = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".woff2": "font/woff2",
    ".json": "application/json",
};
const Gepackt = new Set([".html", ".css", ".mjs", ".js", ".wasm", ".svg", ".json"]);
const Packer = {
    br: (inhalt) => promisify(brotliCompress)(inhalt, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }),
    gzip: (inhalt) => promisify(gzip)(inhalt, { level: 9 }),
};

// Each file is compressed once, at its best, and kept until it changes.
const gepackt = new Map();
async function Gepackte(datei, verfahren, marke) {
    const schluessel = `${verfahren} ${datei.pfad}`;
    const bekannt = gepackt.get(schluessel);
    if (bekannt?.marke === marke) return bekannt.inhalt;
    const inhalt = await Packer[verfahren](await readFile(datei.pfad));
    gepackt.set(schluessel, { marke, inhalt });
    return inhalt;
}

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
        const verfahren = !Gepackt.has(endung) ? null
                        : /\bbr\b/.test(angenommen) ? "br"
                        : /\bgzip\b/.test(angenommen) ? "gzip" : null;
        if (verfahren !== null) {
            const inhalt = await Gepackte(datei, verfahren, marke);
            antwort.writeHead(200, { "Content-Encoding": verfahren, "Content-Length": inhalt.length });
            antwort.end(anfrage.method === "HEAD" ? undefined : inhalt);
            return;
        }
        antwort.writeHead(200, { "Content-Length": datei.groesse });
        if (anfrage.method === "HEAD") {
            antwort.end();
            return;
        }
        pipeline(createReadStream(datei.pfad), antwort, (fehler) => fehler && antwort.destroy());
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
