// SPDX-License-Identifier: GPL-3.0-or-later
// The site's build: its mark comes from the contents of every file and the
// release, so that a changed file gives the whole site a new mark, and browsers
// and the offline copy fetch the new build; the same sources give the same mark.
// Each build is made from a copy of the sources (seitenbau.mjs).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, test } from "node:test";

import { Engine, Kopie } from "./browser.mjs";
import { BaueSite } from "./seitenbau.mjs";

const arbeit = mkdtempSync(join(tmpdir(), "sprechgestalt-seitenbau-"));
after(() => rmSync(arbeit, { recursive: true, force: true }));

// Builds the site of a release, after aendere(copy's root) has changed its
// sources; gives the build's mark that the site's service worker names.
let nummer = 0;
function Baue(aendere = () => {}, release = "0.1.0") {
    const ziel = BaueSite(join(arbeit, String(++nummer)), { aendere, release });
    const seite = join(ziel, "seite");
    const { version, kennung } = Kopie(seite);
    assert.equal(version, release, "the offline copy named by the release");
    const seitentext = readFileSync(join(seite, "index.html"), "utf8");
    assert.ok(seitentext.includes(`<meta name="version" content="${release}">`), "the page says its release");
    const alle = [...seitentext.matchAll(/\?v=([0-9a-f]{16})/g)].map(([, v]) => v);
    assert.ok(seitentext.includes(`"manifest.json?v=${kennung}"`) && alle.every((v) => v === kennung),
              "the page names the manifest beside it with the build's mark");
    // An old iPad at the school's site takes from its cache, which the servers keep
    // for a year, whatever the new page does not name anew: the engine as JavaScript too.
    assert.match(seitentext, new RegExp(`id="EngineSkript" data-src="[^"?]+\\?v=${kennung}"`),
                 "the page names the engine as JavaScript beside it with the build's mark");
    return kennung;
}

const Hinten = (datei, text) => (quelle) => appendFileSync(join(quelle, datei), text);
const Ersetze = (datei, alt, neu) => (quelle) =>
    writeFileSync(join(quelle, datei), readFileSync(join(quelle, datei), "utf8").replace(alt, neu));

test("a change to any one file's contents or to the release gives the site a new mark, the same sources the same", {
    skip: Engine !== "chromium" && "the build is the same whatever browser runs the tests",
}, () => {
    const vorher = Baue();
    assert.equal(Baue(), vorher, "the same sources, the same mark");
    assert.notEqual(Baue(() => {}, "0.2.0"), vorher, "the next release");
    const aenderungen = {
        "the page": Hinten("web/seite/index.html", "<!-- -->\n"),
        "the style it carries": Hinten("web/seite/fenster.css", "/* */\n"),
        "a module": Hinten("web/seite/liste.mjs", "globalThis.geaendert = true;\n"),
        "a picture": Hinten("ui/bilder/Image1.svg", "<!-- -->\n"),
        "a caption of the desktop's form": Ersetze("ui/TForm1.ui", "Aufgabe:", "Die Aufgabe:"),
        "a place in the desktop's form": Ersetze("ui/TForm1.ui", "<x>248</x>", "<x>249</x>"),
        // A custom section of three bytes' name, which no engine reads.
        "the WebAssembly": Hinten("sprechgestalt_engine.wasm", Buffer.from([0, 4, 3, 0x6e, 0x65, 0x75])),
    };
    for (const [was, aendere] of Object.entries(aenderungen)) {
        assert.notEqual(Baue(aendere), vorher, was);
    }
});

// The style for browsers without cascade layers: each later layer's selectors
// heavier by IDs that no element has, put before a pseudo-element (after it the
// selector would be invalid, and the browser would drop the rule); a :focus twin
// of each :focus-visible rule; the rules outside any layer the heaviest.
test("the style without layers keeps the layers' order by weight, a pseudo-element last", {
    skip: Engine !== "chromium" && "the build is the same whatever browser runs the tests",
}, () => {
    const stil = "@layer a, b;\n@layer a { #x .y { color: red } }\n" +
        "@layer b { .g::before { color: blue } .f:focus-visible { color: green } }\n.w { color: black }";
    // As the build runs it, with Debian's PostCSS.
    const schichten = new URL("../../web/bau/Schichten.mjs", import.meta.url).href;
    const ohne = execFileSync("node", ["--input-type=module", "-e",
        `import { OhneSchichten } from ${JSON.stringify(schichten)}; ` +
        `process.stdout.write(OhneSchichten([${JSON.stringify(stil)}])[0]);`,
    ], { env: { ...process.env, NODE_PATH: "/usr/share/nodejs" }, encoding: "utf8" });
    const leer = ":not(#\\#)";
    const selektoren = [...ohne.matchAll(/([^{}]+?)\s*\{[^{}]*color/g)].map(([, s]) => s.trim().replace(/^@supports[^{]*\{\s*/, ""));
    assert.deepEqual(selektoren, [
        "#x .y",
        `.g${leer.repeat(2)}::before`,
        `.f:focus-visible${leer.repeat(2)}`,
        `.f:focus${leer.repeat(2)}`,
        `.w${leer.repeat(4)}`,
    ]);
    assert.match(ohne, /@supports not selector\(:focus-visible\)\s*\{\s*\.f:focus/);
});
