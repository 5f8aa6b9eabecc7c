// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the site of the browser edition from the page's sources, step by step
// in the order below, and writes the configuration for nginx and Apache:
//   1. the pictures and icons that the page names, and its font, which a
//      script in the page carries inside it;
//   2. the page's modules as one module, read by esbuild, which also tells
//      every source it read;
//   3. the version, made of every file's contents, stamped into the names by
//      which the page, its script, its style and its manifest load them;
//   4. the script and the style written into the page, made small, let in by
//      their hashes;
//   5. the service worker with the list of the site's files;
//   6. the servers' configuration, whose header sends the page's policy;
//   7. the list of everything read, for the build to know when to run again.
//
//   node Seitenbau.mjs --ziel <folder> --wasm <file> --schrift <ttf> --python <python3>
//                      --esbuild <esbuild> --convert <convert> --woff2 <woff2_compress>
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { basename, dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

const { values: w } = parseArgs({
    options: Object.fromEntries(["ziel", "wasm", "schrift", "python", "esbuild", "convert", "woff2"]
        .map((name) => [name, { type: "string" }])),
});
const web = dirname(fileURLToPath(import.meta.url));
const quellen = join(web, "seite");
const bilder = join(web, "..", "ui", "bilder");
const seite = join(w.ziel, "seite");
const arbeit = join(w.ziel, "seitenbau");
rmSync(seite, { recursive: true, force: true });
mkdirSync(seite, { recursive: true });
mkdirSync(arbeit, { recursive: true });

const gelesen = new Set();
const lies = (pfad) => {
    gelesen.add(resolve(pfad));
    return readFileSync(pfad, "utf8");
};
const Hash = (text) => createHash("sha256").update(text).digest();
// The files that name others, to be stamped: the page, and what it carries
// inside it (<script>@laden.js@</script>), and the manifest.
const vorlagen = { "index.html": lies(join(quellen, "index.html")), "manifest.json": lies(join(quellen, "manifest.json")) };
const eingebettet = [...vorlagen["index.html"].matchAll(/<(script|style)>@([\w.-]+)@<\/\1>/g)]
    .map(([, art, name]) => ({ art, name }));
for (const { name } of eingebettet) vorlagen[name] = lies(join(quellen, name));

// 1. The pictures as drawn, sharp at every scale; the icon at whole factors of
// its 32 pixels, each pixel a square of pixels, at the sizes the page and the
// manifest name; and the font for the letters the page shows and a pupil may type.
for (const [, bild] of vorlagen["index.html"].matchAll(/"(\w+\.svg)"/g)) {
    gelesen.add(join(bilder, bild));
    copyFileSync(join(bilder, bild), join(seite, bild));
}
const symbole = new Set(Object.values(vorlagen).flatMap((text) => [...text.matchAll(/"symbol-(\d+)\.png"/g)]
    .map(([, groesse]) => Number(groesse))));
gelesen.add(join(bilder, "MAINICON.xpm"));
for (const groesse of symbole) {
    execFileSync(w.convert, [join(bilder, "MAINICON.xpm"), "-filter", "point", "-resize", `${groesse / 32 * 100}%`,
                             "-strip", `PNG32:${join(seite, `symbol-${groesse}.png`)}`]);
}
// The font goes into its script as its data, which the script hands to the
// browser before the first paint.
const schriftart = vorlagen["schrift.js"];
const familie = schriftart.match(/new FontFace\("([^"]+)"/)[1];
const schriftdatei = schriftart.match(/atob\("([^"]+)"\)/)[1];
const bereiche = schriftart.match(/unicodeRange: "([^"]+)"/)[1];
gelesen.add(w.schrift);
gelesen.add(join(web, "Schrift.py"));
const ttf = join(arbeit, basename(schriftdatei, ".woff2") + ".ttf");
execFileSync(w.python, [join(web, "Schrift.py"), w.schrift, bereiche, familie, ttf], { stdio: "ignore" });
execFileSync(w.woff2, [ttf], { stdio: "ignore" });
vorlagen["schrift.js"] = schriftart.replace(`"${schriftdatei}"`,
    `"${readFileSync(join(arbeit, schriftdatei)).toString("base64")}"`);

// 2. The page's modules and the engine's loader as one module, fetched in one
// request, the WebAssembly beside it. The module is named .js, which the stock
// types of every common server send as JavaScript; not all of them know .mjs.
const metadatei = join(arbeit, "module.json");
execFileSync(w.esbuild, [join(quellen, "seite.mjs"), "--bundle", "--format=esm", "--minify", "--log-level=warning",
                         `--metafile=${metadatei}`, `--outfile=${join(seite, "seite.js")}`], { cwd: arbeit });
for (const eingabe of Object.keys(JSON.parse(readFileSync(metadatei, "utf8")).inputs)) {
    gelesen.add(resolve(arbeit, eingabe));
}
gelesen.add(resolve(w.wasm));
copyFileSync(w.wasm, join(seite, basename(w.wasm)));

// 3. The version, made of the contents of every file, so that a browser may
// keep each file as long as the build lasts and a new build is fetched whole.
// Only names in quotes are stamped, so that no longer name that ends in one is.
const dateien = [...new Set([...readdirSync(seite), ...Object.keys(vorlagen)])].sort();
const inhalt = (datei) => vorlagen[datei] ?? readFileSync(join(seite, datei));
const version = createHash("sha256")
    .update(dateien.map((datei) => `${datei}:${Hash(inhalt(datei)).toString("hex")}\n`).join(""))
    .digest("hex").slice(0, 16);
for (const [vorlage, text] of Object.entries(vorlagen)) {
    vorlagen[vorlage] = dateien.reduce((t, datei) => t.replaceAll(`"${datei}"`, `"${datei}?v=${version}"`), text);
}

// 4. The script and the style inside the page, made small, let in by their hashes.
const Klein = (text, art) => execFileSync(w.esbuild, ["--minify", `--loader=${art === "style" ? "css" : "js"}`,
                                                      "--log-level=warning"], { input: text, encoding: "utf8" }).trim();
const hashes = { script: [], style: [] };
let html = vorlagen["index.html"].replace(/<(script|style)>@([\w.-]+)@<\/\1>/g, (_, art, name) => {
    const text = Klein(vorlagen[name], art);
    if (text.includes(`</${art}`)) throw new Error(`${name} would end its <${art}> early`);
    hashes[art].push(`'sha256-${Hash(text).toString("base64")}'`);
    return `<${art}>${text}</${art}>`;
});
html = html.replace("@SKRIPTE@", hashes.script.join(" ")).replace("@STILE@", hashes.style.join(" "))
    .replace(/<!--(?! SPDX)[\s\S]*?-->\s*/g, ""); // the comments are for the sources' readers
const uebrig = html.match(/@[\w.-]+@/);
if (uebrig !== null) throw new Error(`index.html: ${uebrig[0]} is left`);
writeFileSync(join(seite, "index.html"), html);
writeFileSync(join(seite, "manifest.json"), vorlagen["manifest.json"]);

// 5. The offline copy: the page under its folder's name, every other file but
// those the page carries under its stamped name.
const offline = ["./", "./index.html", ...dateien
    .filter((datei) => datei !== "index.html" && !eingebettet.some(({ name }) => name === datei))
    .map((datei) => `./${datei}?v=${version}`)];
writeFileSync(join(seite, "sw.js"), lies(join(quellen, "sw.js.in"))
    .replace("@VERSION@", version).replace("@DATEIEN@", offline.map((datei) => JSON.stringify(datei)).join(", ")));

// 6. The servers' configuration: the page's own policy, and what only a header can say.
const regeln = html.match(/http-equiv="Content-Security-Policy" content="([^"]+)"/)[1];
for (const server of ["nginx", "apache2"]) {
    const vorlage = join(web, server, "sprechgestalt-web.conf.in");
    mkdirSync(join(w.ziel, server), { recursive: true });
    writeFileSync(join(w.ziel, server, "sprechgestalt-web.conf"),
                  lies(vorlage).replace("@POLICY@", `${regeln}; frame-ancestors 'none'`));
}

// 7. What the build read, as make's rules have it.
const pfad = (p) => relative(w.ziel, p).replaceAll(" ", "\\ ");
writeFileSync(join(w.ziel, "seitenbau.d"), `${pfad(join(seite, "index.html"))}: ${[...gelesen].sort().map(pfad).join(" ")}\n`);
