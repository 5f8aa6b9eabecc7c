// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the site of the browser edition from the page's sources and the
// desktop's form, step by step in the order below, and writes the configuration
// for nginx and Apache. The page is one file that carries everything it needs,
// so that it also runs opened as a file, copied alone to a stick, a share or a
// mail (Sprechgestalt.html); the site's page (index.html) is the same but for
// the engine as JavaScript, which only a browser that refuses WebAssembly runs
// and fetches from beside it. Beside them on a server stand only that and what
// installing the site asks for: the manifest, the icons and the offline copy.
//   0. the window's elements and its geometry's style, from the form;
//   1. the pictures and icons that the page and the manifest name, and its font,
//      which a script in the page carries inside it;
//   2. the page's modules as one module, read by esbuild, which also tells
//      every source it read; and the engine as JavaScript, by binaryen's wasm2js;
//   3. the build's mark, made of every part's contents, stamped into the names by
//      which the page and its manifest load the files beside them;
//   4. the scripts, the style, the pictures and the WebAssembly written into the
//      page, the style without cascade layers, the scripts and the style made
//      small and let in by their hashes; the one file, and the site's page with
//      the engine as JavaScript beside it;
//   5. the service worker with the list of the site's files;
//   6. the servers' configuration, whose header sends the page's policy;
//   7. the list of everything read, for the build to know when to run again.
//
//   NODE_PATH=<Debian's node modules> node Seitenbau.mjs --ziel <folder> --version <release> --wasm <file> --schrift <ttf>
//       --python <python3> --esbuild <esbuild> --wasm2js <wasm2js> --convert <convert> --woff2 <woff2_compress>
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { createRequire } from "node:module";
import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { basename, dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

import { Fensterbau } from "./Fensterbau.mjs";
import { FormularDatei, LiesFormular } from "./Formular.mjs";
import { OhneSchichten } from "./Schichten.mjs";

const { values: w } = parseArgs({
    options: Object.fromEntries(["ziel", "version", "wasm", "schrift", "python", "esbuild", "wasm2js", "convert", "woff2"]
        .map((name) => [name, { type: "string" }])),
});
const bau = dirname(fileURLToPath(import.meta.url));
const web = join(bau, "..");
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
// The one file, under the name a teacher gives it.
const Datei = "Sprechgestalt.html";

// The oldest browsers that must run a whole exercise, from the page's
// browserslist, as esbuild names them: the scripts and the style are lowered
// to them. Samsung Internet is a Chromium newer than the oldest Chrome.
const Motoren = { chrome: "chrome", edge: "edge", firefox: "firefox", safari: "safari", ios_saf: "ios", samsung: null };
const browserliste = join(web, "browserslist");
gelesen.add(browserliste);
const aelteste = {};
for (const eintrag of createRequire(import.meta.url)("browserslist")(null, { config: browserliste, env: "uebung" })) {
    const [name, versionen] = eintrag.split(" ");
    if (!(name in Motoren)) throw new Error(`browserslist: esbuild knows no target for ${name}`);
    const version = versionen.split("-")[0];
    if (Motoren[name] !== null && !(aelteste[name] <= Number(version))) aelteste[name] = Number(version);
}
const Ziel = `--target=${Object.entries(aelteste).map(([name, version]) => Motoren[name] + version).join(",")}`;

// 0. The window from the form, each control shown as the engine's FormCreate
// leaves it: its elements go into the page, its geometry into TForm1.css, and
// its size into the layout's choice.
gelesen.add(FormularDatei);
gelesen.add(resolve(w.wasm));
const wasm = readFileSync(w.wasm);
const fenster = await Fensterbau(LiesFormular(), wasm);
const gebaut = { "TForm1.css": fenster.css };
// The files that name others, to be stamped: the page, and what it carries
// inside it (<script>@laden.js@</script>, the module <script type="module">@seite.mjs@</script>,
// the engine as JavaScript, which the build makes), and the manifest; both
// carry the release's version, by which a copy tells which release it is.
const vorlagen = {
    "index.html": lies(join(quellen, "index.html")).replace("@TForm1.titel@", fenster.titel)
        .replace("@TForm1.html@", fenster.html.replaceAll("\n", "\n  ")).replace("@VERSION@", w.version),
    "manifest.json": lies(join(quellen, "manifest.json")).replace("@VERSION@", w.version),
};
// (the WebAssembly, data in a <script> too, is written in step 4)
const Eingebettet = /<(script|style)((?: [\w-]+="[^"]*")*)>@([\w.-]+\.(?:m?js|css))@<\/\1>/g;
const eingebettet = [...vorlagen["index.html"].matchAll(Eingebettet)].map(([, , , name]) => name);
const modul = eingebettet.find((name) => name.endsWith(".mjs"));
const alsSkript = join(arbeit, `${basename(w.wasm, ".wasm")}.js`);
const skriptdatei = basename(alsSkript);
for (const name of eingebettet) {
    if (name !== modul && name !== skriptdatei) vorlagen[name] = gebaut[name] ?? lies(join(quellen, name));
}
vorlagen["lage.js"] = vorlagen["lage.js"].replace("@Fensterbreite@", fenster.groesse.breite)
    .replace("@Fensterhoehe@", fenster.groesse.hoehe);
// What the page carries as data: its pictures, its icon and the WebAssembly ("@Image1.svg@").
const daten = {};

// 1. The pictures as drawn, sharp at every scale; the icon at whole factors of
// its 32 pixels, each pixel a square of pixels, at the sizes the page and the
// manifest name; and the font for the letters the page shows and a pupil may type.
for (const [, bild] of vorlagen["index.html"].matchAll(/"@(\w+\.svg)@"/g)) {
    daten[bild] = `data:image/svg+xml,${encodeURIComponent(lies(join(bilder, bild)))}`;
}
const symbole = new Set(Object.values(vorlagen).flatMap((text) => [...text.matchAll(/"@?symbol-(\d+)\.png@?"/g)]
    .map(([, groesse]) => Number(groesse))));
gelesen.add(join(bilder, "MAINICON.xpm"));
for (const groesse of symbole) {
    const symbol = join(seite, `symbol-${groesse}.png`);
    execFileSync(w.convert, [join(bilder, "MAINICON.xpm"), "-filter", "point", "-resize", `${groesse / 32 * 100}%`,
                             "-strip", `PNG32:${symbol}`]);
    daten[basename(symbol)] = `data:image/png;base64,${readFileSync(symbol).toString("base64")}`;
}
// The font goes into its script as its data, which the script hands to the
// browser before the first paint.
const schriftart = vorlagen["schrift.js"];
const familie = schriftart.match(/new FontFace\("([^"]+)"/)[1];
const schriftdatei = schriftart.match(/bytes\("([^"]+)"\)/)[1];
const bereiche = schriftart.match(/unicodeRange: "([^"]+)"/)[1];
gelesen.add(w.schrift);
gelesen.add(join(bau, "Schrift.py"));
const ttf = join(arbeit, basename(schriftdatei, ".woff2") + ".ttf");
execFileSync(w.python, [join(bau, "Schrift.py"), w.schrift, bereiche, familie, ttf], { stdio: "ignore" });
execFileSync(w.woff2, [ttf], { stdio: "ignore" });
vorlagen["schrift.js"] = schriftart.replace(`"${schriftdatei}"`,
    `"${readFileSync(join(arbeit, schriftdatei)).toString("base64")}"`);

// 2. The page's modules and the engine's loader as one module, and the WebAssembly.
const metadatei = join(arbeit, "module.json");
const gebuendelt = join(arbeit, "seite.js");
execFileSync(w.esbuild, [join(quellen, modul), "--bundle", "--format=esm", "--minify", Ziel, "--log-level=warning",
                         // Chromium then compiles every function as it reads the module,
                         // rather than each at its first call, one by one, at the start.
                         "--banner:js=//# allFunctionsCalledOnLoad",
                         `--metafile=${metadatei}`, `--outfile=${gebuendelt}`], { cwd: arbeit });
for (const eingabe of Object.keys(JSON.parse(readFileSync(metadatei, "utf8")).inputs)) {
    gelesen.add(resolve(arbeit, eingabe));
}
vorlagen[modul] = readFileSync(gebuendelt, "utf8");
daten[basename(w.wasm)] = wasm.toString("base64");
// The engine as JavaScript, for a browser that refuses WebAssembly: wasm2js
// writes a module that imports what the WebAssembly imports, which the page
// cannot load without a server; esbuild makes it one script that takes them
// from the page's start and hands it the exports (laden.js). Each module that
// the WebAssembly imports from is a package of the build's own, whose exports
// are the page's imports of that name.
const alsModul = join(arbeit, "engine-modul.mjs");
writeFileSync(alsModul, execFileSync(w.wasm2js, [w.wasm, "-Os"], { encoding: "utf8", maxBuffer: 1 << 26 }));
const einfuhr = {};
for (const { module, name } of WebAssembly.Module.imports(new WebAssembly.Module(wasm))) {
    (einfuhr[module] ??= []).push(name);
}
for (const [module, namen] of Object.entries(einfuhr)) {
    const paket = join(arbeit, "node_modules", module);
    mkdirSync(paket, { recursive: true });
    writeFileSync(join(paket, "index.js"), `const m = SprechgestaltStart.einfuhr[${JSON.stringify(module)}];\n${
        namen.map((name) => `export const ${name} = m.${name};\n`).join("")}`);
}
execFileSync(w.esbuild, [alsModul, "--bundle", "--format=iife", "--global-name=SprechgestaltStart.engineAlsSkript",
                         "--log-level=warning", `--outfile=${alsSkript}`], { cwd: arbeit });
vorlagen[skriptdatei] = readFileSync(alsSkript, "utf8");

// 3. The build's mark, made of the contents of every part, so that a browser may
// keep each file beside the page as long as the build lasts and a new build is
// fetched whole. Only names in quotes are stamped, so that no longer name that
// ends in one is.
const beiseite = [...readdirSync(seite), "manifest.json", skriptdatei].sort();
const kennung = createHash("sha256")
    .update([...Object.entries(vorlagen), ...Object.entries(daten)].sort(([a], [b]) => (a < b ? -1 : 1))
        .map(([name, text]) => `${name}:${Hash(text).toString("hex")}\n`).join(""))
    .digest("hex").slice(0, 16);
for (const [vorlage, text] of Object.entries(vorlagen)) {
    vorlagen[vorlage] = beiseite.reduce((t, datei) => t.replaceAll(`"${datei}"`, `"${datei}?v=${kennung}"`), text);
}

// 4. The scripts and the style inside the page, let in by their hashes, the
// sources made small; the pictures and the WebAssembly as data. The
// WebAssembly's length stands beside it, so that the page tells a file cut
// short from a browser that cannot run it.
const stile = eingebettet.filter((name) => name.endsWith(".css"));
OhneSchichten(stile.map((name) => vorlagen[name])).forEach((text, i) => { vorlagen[stile[i]] = text; });
const Klein = (text, art) => execFileSync(w.esbuild, ["--minify", `--loader=${art === "style" ? "css" : "js"}`, Ziel,
                                                      "--log-level=warning"], { input: text, encoding: "utf8" }).trim();
const hashes = { script: [], style: [] };
let html = vorlagen["index.html"].replace(Eingebettet, (_, art, typ = "", name) => {
    const text = name === modul ? vorlagen[name].trim() : Klein(vorlagen[name], art);
    if (text.includes(`</${art}`) || text.includes("<!--")) throw new Error(`${name} would end its <${art}> early`);
    hashes[art].push(`'sha256-${Hash(text).toString("base64")}'`);
    return `<${art}${typ}>${text}</${art}>`;
});
html = html.replace(/"@([\w.-]+)@"/g, (ganz, name) => (name in daten ? `"${daten[name]}"` : ganz))
    .replace(/(<script type="application\/wasm"[^>]*)>@([\w.-]+)@</,
             (_, anfang, name) => `${anfang} data-bytes="${wasm.length}">${daten[name]}<`)
    .replace("@SKRIPTE@", hashes.script.join(" ")).replace("@STILE@", hashes.style.join(" "))
    .replace(/<!--(?! SPDX)[\s\S]*?-->\s*/g, ""); // the comments are for the sources' readers
const uebrig = html.match(/@[\w.-]+@/);
if (uebrig !== null) throw new Error(`index.html: ${uebrig[0]} is left`);
// The one file, for the teacher to hand out, carries the engine as JavaScript
// too; the site's page, which every browser loads, names it beside it instead,
// for the few that refuse WebAssembly to fetch.
writeFileSync(join(seite, Datei), html);
let beiseiteGestellt = false;
const EngineSkript = /(<script type="text\/plain" id="EngineSkript")>([\s\S]*?)<\/script>/;
const seiteDerSite = html.replace(EngineSkript, (_, anfang, text) => {
    writeFileSync(join(seite, skriptdatei), text);
    beiseiteGestellt = true;
    return `${anfang} data-src="${skriptdatei}?v=${kennung}"></script>`;
});
if (!beiseiteGestellt) throw new Error("index.html: the engine as JavaScript was not found");
writeFileSync(join(seite, "index.html"), seiteDerSite);
writeFileSync(join(seite, "manifest.json"), vorlagen["manifest.json"]);

// 5. The offline copy, named by the release and the build: the page under its
// folder's name, and every file beside it.
const offline = ["./", "./index.html", ...beiseite.map((datei) => `./${datei}?v=${kennung}`)];
writeFileSync(join(seite, "sw.js"), lies(join(quellen, "sw.js.in"))
    .replace("@KOPIE@", `${w.version}-${kennung}`).replace("@DATEIEN@", offline.map((datei) => JSON.stringify(datei)).join(", ")));

// 6. The servers' configuration: the page's own policy. Any site may frame the
// page: a drill without login, data or actions has nothing a frame could hijack.
// Apache's rules for the folder stand once, for its configuration and for the
// .htaccess of a hosted web space, which the release puts into the site's zip.
const regeln = html.match(/http-equiv="Content-Security-Policy" content="([^"]+)"/)[1];
const ordner = lies(join(web, "apache2", "ordner.conf.in")).replace(/^(#.*\n)+\n/, "").trimEnd()
    .replace("@POLICY@", regeln);
const Eingerueckt = (text, einzug) => text.replaceAll(/\n(?=.)/g, `\n${einzug}`);
const konfiguration = {
    "nginx/sprechgestalt-web.conf": lies(join(web, "nginx", "sprechgestalt-web.conf.in")).replace("@POLICY@", regeln),
    "apache2/sprechgestalt-web.conf": lies(join(web, "apache2", "sprechgestalt-web.conf.in"))
        .replace(/^( *)@ORDNER@/m, (_, einzug) => einzug + Eingerueckt(ordner, einzug)),
    "apache2/htaccess": lies(join(web, "apache2", "htaccess.in")).replace("@ORDNER@", ordner),
};
for (const [datei, text] of Object.entries(konfiguration)) {
    mkdirSync(dirname(join(w.ziel, datei)), { recursive: true });
    writeFileSync(join(w.ziel, datei), text);
}

// 7. What the build read, as make's rules have it.
const pfad = (p) => relative(w.ziel, p).replaceAll(" ", "\\ ");
writeFileSync(join(w.ziel, "seitenbau.d"), `${pfad(join(seite, "index.html"))}: ${[...gelesen].sort().map(pfad).join(" ")}\n`);
