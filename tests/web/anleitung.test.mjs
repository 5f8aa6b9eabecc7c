// SPDX-License-Identifier: GPL-3.0-or-later
// The teachers' guide (docs/anleitung.md) quotes every message that the page
// shows where the exercise cannot start, word for word, and shows pictures that
// are there.
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { test } from "node:test";

import { Engine } from "./browser.mjs";
import { Meldungen } from "./meldungen.mjs";

const Docs = new URL("../../docs/", import.meta.url);
const Anleitung = readFileSync(new URL("anleitung.md", Docs), "utf8");
const Einmal = { skip: Engine !== "chromium" && "the guide is the same whatever browser runs the tests" };

test("the guide quotes each message of the page word for word", Einmal, () => {
    const zitiert = [...Anleitung.matchAll(/„([^“]+)“/g)].map(([, text]) => text);
    assert.deepEqual(Object.values(Meldungen).filter((meldung) => !zitiert.includes(meldung)), []);
});

test("every picture of the guide is there, and says what it shows", Einmal, () => {
    const bilder = [...Anleitung.matchAll(/!\[([^\]]*)\]\(([^)]+)\)/g)];
    assert.ok(bilder.length >= 4, "the guide shows the exercise");
    for (const [, beschreibung, pfad] of bilder) {
        assert.ok(existsSync(new URL(pfad, Docs)), `${pfad} is there`);
        assert.ok(beschreibung.length > 20, `${pfad} is described for a screen reader`);
    }
});
