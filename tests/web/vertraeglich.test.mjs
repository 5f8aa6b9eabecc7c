// SPDX-License-Identifier: GPL-3.0-or-later
// The built page's scripts against the oldest browsers of the page's list that
// must run a whole exercise: es-check reads the syntax and the language's
// built-ins of each script as the browser gets it, eslint-plugin-compat the
// browser's interfaces that the sources call. Each use beyond the list must
// have its fallback beside it, named here.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { after, test } from "node:test";

import { ESLint } from "eslint";
import compat from "eslint-plugin-compat";

import { Ordner } from "./browser.mjs";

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
    // saat.mjs: the page's start by the wall clock
    "performance.timeOrigin": "eslint",
};

const ordner = mkdtempSync(join(tmpdir(), "sprechgestalt-vertraeglich-"));
after(() => rmSync(ordner, { recursive: true, force: true }));

test("every script of the built page parses and finds its built-ins in the oldest browsers of the list", () => {
    const seite = readFileSync(join(Ordner, "index.html"), "utf8");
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
