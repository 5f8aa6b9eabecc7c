// SPDX-License-Identifier: GPL-3.0-or-later
// The page's font, as the built page carries it: a subset of Liberation Sans,
// whose licence reserves the name "Liberation" to the original. Every record of
// its name table that names the font names it "Sprechgestalt Sans", the style
// calls it so, and its copyright and licence notices stay.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";

import { Engine, Ordner } from "./browser.mjs";

// The records that name the font: family, unique id, full name, PostScript
// name, the typographic and WWS names, the variations' prefix.
const Namen = [1, 3, 4, 6, 16, 17, 18, 21, 22, 25];

test("the page's font goes by a name of its own, never the reserved one, and keeps its notices", {
    skip: Engine !== "chromium" && "the built font is the same whatever browser runs the tests",
}, () => {
    const seite = readFileSync(join(Ordner, "index.html"), "utf8");
    const [, familie] = seite.match(/new FontFace\("([^"]+)"/);
    const [, daten] = seite.match(/atob\("([^"]+)"\)/);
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
