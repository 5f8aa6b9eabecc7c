// SPDX-License-Identifier: GPL-3.0-or-later
// The page's font, as the built page carries it: a subset of Liberation Sans,
// whose licence reserves the name "Liberation" to the original. Every record of
// its name table that names the font names it "Sprechgestalt Sans", the style
// calls it so, and its copyright and licence notices stay. And every engine
// draws the window's text in it: a browser may take a font as loaded and still
// draw in its own, so the drawn letters are compared with the system's
// Liberation Sans.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";

import { Engine, NeueSeite, Oeffne, Ordner } from "./browser.mjs";

// The records that name the font: family, unique id, full name, PostScript
// name, the typographic and WWS names, the variations' prefix.
const Namen = [1, 3, 4, 6, 16, 17, 18, 21, 22, 25];

test("the page's font goes by a name of its own, never the reserved one, and keeps its notices", {
    skip: Engine !== "chromium" && "the built font is the same whatever browser runs the tests",
}, () => {
    const seite = readFileSync(join(Ordner, "index.html"), "utf8");
    const [, familie] = seite.match(/new FontFace\("([^"]+)"/);
    const [, daten] = seite.match(/\.bytes\("([^"]+)"\)/);
    assert.equal(familie, "Sprechgestalt Sans");
    const ordner = mkdtempSync(join(tmpdir(), "sprechgestalt-schrift-"));
    try {
        writeFileSync(join(ordner, "schrift.woff2"), Buffer.from(daten, "base64"));
        execFileSync("woff2_decompress", [join(ordner, "schrift.woff2")], { stdio: "ignore" });
        const eintraege = JSON.parse(execFileSync("/usr/bin/python3", ["-c", `
import json, sys
from fontTools.ttLib import TTFont
print(json.dumps([[n.nameID, n.toUnicode()] for n in TTFont(sys.argv[1])["name"].names]))
`, join(ordner, "schrift.ttf")], { encoding: "utf8" }));
        const benannt = eintraege.filter(([nummer]) => Namen.includes(nummer));
        assert.ok(benannt.some(([nummer, text]) => nummer === 1 && text === "Sprechgestalt Sans"), "the family");
        assert.deepEqual(benannt.filter(([, text]) => /liberation/i.test(text)), [], "no record names it Liberation");
        const hinweise = Object.fromEntries(eintraege.filter(([nummer]) => [0, 13].includes(nummer)));
        assert.match(hinweise[0] ?? "", /Copyright \(c\) 2012 Red Hat/, "the copyright notice");
        assert.match(hinweise[13] ?? "", /SIL Open Font License/, "the licence notice");
    } finally {
        rmSync(ordner, { recursive: true, force: true });
    }
});

test("the window's text is drawn in the page's own font, the letters of the system's Liberation Sans", async () => {
    const umgebung = await Oeffne();
    try {
        const seite = await NeueSeite(umgebung);
        const gezeichnet = await seite.evaluate(() => {
            // The share of the pixels inked by either text whose ink differs by more than a quarter.
            const Tinte = (schrift) => {
                const maler = document.createElement("canvas").getContext("2d", { willReadFrequently: true });
                maler.canvas.width = 400;
                maler.canvas.height = 40;
                maler.font = `24px ${schrift}`;
                maler.fillText("Multiplikation Wähle aus: Prüfe", 2, 30);
                return maler.getImageData(0, 0, 400, 40).data;
            };
            const Abweichung = (a, b) => {
                let getintet = 0;
                let anders = 0;
                for (let i = 3; i < a.length; i += 4) {
                    if (a[i] === 0 && b[i] === 0) continue;
                    ++getintet;
                    if (Math.abs(a[i] - b[i]) > 64) ++anders;
                }
                return anders / getintet;
            };
            const [eigen, liberation, dejavu] = ['"Sprechgestalt Sans"', '"Liberation Sans"', '"DejaVu Sans"'].map(Tinte);
            // The window's own caption beside the same text in the system's font.
            const probe = document.getElementById("Probe");
            const vergleich = probe.cloneNode(true);
            vergleich.removeAttribute("id");
            vergleich.style.fontFamily = '"Liberation Sans"';
            probe.after(vergleich);
            const breiten = [probe, vergleich].map((e) => e.getBoundingClientRect().width);
            vergleich.remove();
            return { liberation: Abweichung(eigen, liberation), dejavu: Abweichung(eigen, dejavu), breiten };
        });
        assert.ok(gezeichnet.dejavu > 0.3, `the canvas tells two fonts apart: ${JSON.stringify(gezeichnet)}`);
        assert.ok(gezeichnet.liberation < 0.1, `the canvas draws the letters of Liberation Sans: ${JSON.stringify(gezeichnet)}`);
        const [probe, vergleich] = gezeichnet.breiten;
        assert.ok(Math.abs(probe - vergleich) < 1, `the window's caption as wide as in Liberation Sans: ${probe}, ${vergleich}`);
        await seite.context().close();
    } finally {
        await umgebung.schliesse();
    }
});
