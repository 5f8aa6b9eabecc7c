// SPDX-License-Identifier: GPL-3.0-or-later
// The built page against the oldest browsers of the page's list: es-check reads
// the syntax and the language's built-ins of each script as the browser gets
// it, eslint-plugin-compat the browser's interfaces that the sources call, both
// for the browsers that must run a whole exercise; doiuse the style as built,
// and MDN's data the policy's directives and keywords, for the browsers the
// window is designed for. Each use beyond the list must have its fallback
// beside it, named here.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { after, test } from "node:test";

import browserslist from "browserslist";
import DoIUse from "doiuse";
import { ESLint } from "eslint";
import compat from "eslint-plugin-compat";
import postcss from "postcss";

import { Einzeldatei, Ordner, Seitenrichtlinie } from "./browser.mjs";

const hier = dirname(fileURLToPath(import.meta.url));
const web = join(hier, "..", "..", "web");
const Browserliste = join(web, "browserslist");
const Umgebung = "uebung";

// What the page uses beyond the list, with its fallback.
const Ersatz = {
    // laden.js: a plain loop decodes the data where the browser has no decoder
    Uint8ArrayFromBase64: "es-check",
    // wache.js: only asked for (typeof), to tell a browser older than the list
    globalThis: "es-check",
    // lage.js: the layout is measured once the page is read
    ResizeObserver: "eslint",
    // lage.js: Safari's prefixed full screen beside it (Safari before 16.4)
    "document.fullscreenElement": "eslint",
    // saat.mjs: the page's start by the wall clock
    "performance.timeOrigin": "eslint",
    // the engine as JavaScript, where the browser refuses WebAssembly (Safari before 16)
    "script-src 'wasm-unsafe-eval'": "mdn",
    // child-src, which Safari before 15.5 asks for the offline copy's worker instead
    "worker-src": "mdn",
    // a twin of each rule for :focus, where the browser does not know :focus-visible
    "css-focus-visible": "doiuse",
    // the check box's mark around the box itself, where the browser does not know :has()
    "css-has": "doiuse",
    // 100vh before 100dvh
    "viewport-unit-variants": "doiuse",
    // where it is missing, nothing: Safari on a Mac has no touch to delay a click for
    "css-touch-action": "doiuse",
    // where it is missing, nothing: iOS draws no handle to resize the answer's field by
    "css-resize": "doiuse",
};

const ordner = mkdtempSync(join(tmpdir(), "sprechgestalt-vertraeglich-"));
after(() => rmSync(ordner, { recursive: true, force: true }));

test("every script of the built page parses and finds its built-ins in the oldest browsers of the list", () => {
    const seite = readFileSync(join(Ordner, Einzeldatei), "utf8");
    const skripte = [...seite.matchAll(/<script( type="module"| type="text\/plain" id="EngineSkript")?>([\s\S]*?)<\/script>/g)];
    assert.equal(skripte.length, 6, "the four head scripts, the module and the engine as JavaScript");
    const ignoriert = Object.keys(Ersatz).filter((name) => Ersatz[name] === "es-check").join(",");
    skripte.forEach(([, art = "", text], i) => {
        const datei = join(ordner, `skript-${i}.js`);
        writeFileSync(datei, text);
        const modul = art.includes("module") ? ["--module"] : [];
        // The first, which tells a browser older than the list so, in the language's first edition.
        const gegen = i === 0 ? ["es5"] : ["checkBrowser", `--browserslistPath=${Browserliste}`, `--browserslistEnv=${Umgebung}`];
        try {
            execFileSync(join(hier, "node_modules", ".bin", "es-check"),
                         [gegen[0], datei, ...modul, "--checkFeatures", ...gegen.slice(1), `--ignore=${ignoriert}`, "--noColor"],
                         { encoding: "utf8", stdio: "pipe" });
        } catch (fehler) {
            assert.fail(`script ${i} of the page (${art || "classic"}): ${fehler.stdout}${fehler.stderr}`);
        }
    });
});

test("the page's sources call no interface that the oldest browsers of the list lack, but with a fallback", async () => {
    process.env.BROWSERSLIST_CONFIG = Browserliste;
    process.env.BROWSERSLIST_ENV = Umgebung;
    const eslint = new ESLint({
        cwd: web,
        overrideConfigFile: true,
        overrideConfig: [{
            files: ["**/*.js", "**/*.mjs"],
            plugins: { compat },
            languageOptions: { ecmaVersion: "latest", sourceType: "module" },
            rules: { "compat/compat": "error" },
        }],
    });
    const befunde = (await eslint.lintFiles(["seite/*.js", "seite/*.mjs", "Engine.mjs"]))
        .flatMap(({ filePath, messages }) => messages.map((m) => `${filePath.slice(web.length + 1)}:${m.line}: ${m.message}`));
    const erlaubt = Object.keys(Ersatz).filter((name) => Ersatz[name] === "eslint");
    assert.deepEqual(befunde.filter((befund) => !erlaubt.some((name) => befund.includes(` ${name}`))), []);
});

test("the page's policy names only directives and keywords that the browsers it is designed for know", () => {
    const csp = createRequire(import.meta.url)("@mdn/browser-compat-data").http.headers["Content-Security-Policy"];
    const Namen = { chrome: "chrome", edge: "edge", firefox: "firefox", safari: "safari", ios_saf: "safari_ios",
                    samsung: "samsunginternet_android" };
    const aelteste = {};
    for (const eintrag of browserslist(null, { config: Browserliste, env: "gestaltet" })) {
        const [name, version] = eintrag.split(" ");
        aelteste[Namen[name]] = Math.min(aelteste[Namen[name]] ?? Infinity, parseFloat(version));
    }
    const fehlt = (daten) => Object.entries(aelteste).filter(([browser, version]) => {
        const [angabe] = [daten.__compat.support[browser]].flat();
        const ab = angabe?.version_added;
        return typeof ab !== "string" || parseFloat(ab.replace("≤", "")) > version;
    }).map(([browser]) => browser);
    const regeln = Seitenrichtlinie().split(";");
    const befunde = [];
    for (const regel of regeln) {
        const [richtung, ...quellen] = regel.trim().split(/\s+/);
        assert.ok(richtung in csp, `MDN knows ${richtung}`);
        const teile = [[richtung, csp[richtung]]];
        for (const schluessel of quellen.filter((q) => /^'[a-z-]+'$/.test(q) && !["'self'", "'none'"].includes(q))) {
            teile.push([`${richtung} ${schluessel}`, csp[richtung][schluessel.slice(1, -1)] ?? csp[schluessel.slice(1, -1)]]);
        }
        for (const [name, daten] of teile) {
            assert.ok(daten !== undefined, `MDN knows ${name}`);
            const ohne = fehlt(daten);
            if (ohne.length > 0 && Ersatz[name] !== "mdn") befunde.push(`${name}: not in ${ohne.join(", ")}`);
        }
    }
    assert.deepEqual(befunde, []);
});

test("the built page's style uses nothing that the browsers it is designed for lack, but with a fallback", async () => {
    const seite = readFileSync(join(Ordner, "index.html"), "utf8");
    const fehlt = new Map();
    const pruefer = new DoIUse({
        browsers: browserslist(null, { config: Browserliste, env: "gestaltet" }),
        // Only what a browser lacks; what it supports in part is its own.
        onFeatureUsage: ({ feature, featureData, message }) => {
            if (featureData.missing !== undefined) fehlt.set(feature, message);
        },
    });
    for (const [, stil] of seite.matchAll(/<style>([\s\S]*?)<\/style>/g)) await postcss([pruefer]).process(stil, { from: undefined });
    assert.ok(fehlt.has("css-has"), "the check reads the style");
    assert.deepEqual([...fehlt].filter(([name]) => Ersatz[name] !== "doiuse").map(([, text]) => text), []);
});
