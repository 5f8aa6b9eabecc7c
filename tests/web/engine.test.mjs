// SPDX-License-Identifier: GPL-3.0-or-later
// The engine compiled to WebAssembly, as the page loads it, run by Node's test
// runner: the same rules as the desktop program, with scripted draws, and the
// page's seed source.
//
//   node --test tests/web/      (after the web build; SPRECHGESTALT_WEB_BUILD=dir)
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { Saat } from "../../web/seite/saat.mjs";

const ordner = process.env.SPRECHGESTALT_WEB_BUILD ?? "build-web/web";
const { default: Lade } = await import(join(process.cwd(), ordner, "sprechgestalt_engine.mjs"));
const engine = await Lade({ wasmBinary: readFileSync(join(ordner, "sprechgestalt_engine.wasm")) });

// Answers every draw from the list and records every seeding, as the desktop
// tests' script source does; a draw beyond the list fails at once.
class Skript {
    constructor(antworten) {
        this.antworten = [...antworten];
        this.saaten = [];
        this.grenzen = [];
    }
    gesaet(saat) {
        this.saaten.push(saat);
    }
    ziehe(n) {
        this.grenzen.push(n);
        if (this.antworten.length === 0) throw new Error(`no answer left for a draw from [0, ${n})`);
        return this.antworten.shift();
    }
}

function mitSkript(antworten, tu) {
    const skript = new Skript(antworten);
    engine.SetzeSkript(skript);
    try {
        tu(skript);
    } finally {
        engine.SetzeSkript(null);
    }
    return skript;
}

const texte = (liste) => Array.from({ length: liste.size() }, (_, i) => liste.get(i));
// Draws that leave every block in its place: k - 1 from [0, k), for k = n down to 2.
const ohneTausch = (n) => Array.from({ length: n - 1 }, (_, i) => n - 1 - i);

test("a problem in mode aaTerm: term, blocks in slot order, judgement and value", () => {
    const aufgabe = new engine.TAufgabe();
    const skript = mitSkript([0, 734, 56, ...ohneTausch(14)], () => {
        assert.equal(engine.NeueAufgabe(aufgabe, true, false, false, false, engine.aaTerm), true);
        assert.equal(engine.Termtext(aufgabe), "734 + 56");
        assert.deepEqual(texte(engine.BausteinListe(aufgabe, engine.aaTerm)), [
            "addiere", "subtrahiere", "multipliziere", "dividiere", "zu", "zur", "von", "mit",
            "durch", "die Zahl", "der Zahl", "Zahl", "734", "56",
        ]);
    });
    assert.deepEqual(skript.grenzen.slice(0, 3), [4, 10000, 10000]);
    assert.equal(skript.saaten.length, 2, "a new problem and its shuffle each seed the generator");
    let antwort = "";
    for (const block of ["addiere", "die Zahl", "56", "zur", "Zahl", "734"]) {
        antwort = engine.AntwortAnhaengen(antwort, block);
    }
    assert.equal(antwort, "addiere die Zahl 56 zur Zahl 734 ");
    assert.equal(engine.Pruefe(aufgabe, engine.aaTerm, antwort), true);
    assert.equal(engine.Pruefe(aufgabe, engine.aaTerm, "addiere die Zahl 56 zur Zahl 734."), false);
    assert.equal(engine.Urteilstext(true), "OK");
    assert.equal(engine.Urteilstext(false), "falsch");
    assert.equal(engine.Werttext(engine.Termwert(aufgabe)), "Wert: 790");
    aufgabe.delete();
});

test("a problem in mode aaSprechgestalt: the drawn wording and the term as the answer", () => {
    const aufgabe = new engine.TAufgabe();
    mitSkript([2, 12, 34, ...ohneTausch(3), 3], () => {
        engine.NeueAufgabe(aufgabe, false, false, true, false, engine.aaSprechgestalt);
        assert.deepEqual(texte(engine.BausteinListe(aufgabe, engine.aaSprechgestalt)), ["12", "*", "34"]);
        assert.equal(engine.GezeigteFassung(aufgabe), "multipliziere 12 mit 34");
    });
    assert.equal(engine.Pruefe(aufgabe, engine.aaSprechgestalt, "12 * 34 "), true);
    assert.equal(engine.Pruefe(aufgabe, engine.aaSprechgestalt, "34 * 12 "), false);
    assert.equal(engine.Werttext(engine.Termwert(aufgabe)), "Wert: 408");
    aufgabe.delete();
});

test("no kind ticked: no problem, no seeding, no draw", () => {
    const aufgabe = new engine.TAufgabe();
    const skript = mitSkript([], () => {
        assert.equal(engine.NeueAufgabe(aufgabe, false, false, false, false, engine.aaTerm), false);
    });
    assert.deepEqual([skript.saaten, skript.grenzen], [[], []]);
    aufgabe.delete();
});

test("the page's seeds: two read back to back differ, and reach the engine's generator", () => {
    assert.notEqual(Saat(), Saat());
    const stehend = () => 1765843200000;  // a browser may round its clock that coarsely
    assert.notEqual(Saat(stehend), Saat(stehend), "the random source is mixed in");
    engine.SetzeSaatquelle(Saat);
    const aufgabe = new engine.TAufgabe();
    const skript = mitSkript([0, 1, 2, ...ohneTausch(14)], () => {
        engine.NeueAufgabe(aufgabe, true, false, false, false, engine.aaTerm);
        engine.BausteinListe(aufgabe, engine.aaTerm);
    });
    assert.equal(skript.saaten.length, 2);
    assert.notEqual(skript.saaten[0], skript.saaten[1], "the problem and its shuffle");
    // Every bit of the seed reaches the generator, the highest too.
    const hoch = (1n << 64n) - 5n;
    engine.SetzeSaatquelle(() => hoch);
    const gross = mitSkript([0, 1, 2], () => engine.NeueAufgabe(aufgabe, true, false, false, false, engine.aaTerm));
    assert.deepEqual(gross.saaten, [hoch]);
    engine.SetzeSaatquelle(Saat);
    // The real generator, seeded from the page: many problems, all in range.
    for (let i = 0; i < 2000; ++i) {
        engine.NeueAufgabe(aufgabe, true, false, false, false, engine.aaTerm);
        const [a, , b] = engine.Termtext(aufgabe).split(" ").map(Number);
        assert.ok(a >= 0 && a <= 9999 && b >= 0 && b <= 9999, engine.Termtext(aufgabe));
    }
    aufgabe.delete();
});

test("a text longer than the engine's memory at the start grows it, and the engine goes on", () => {
    const aufgabe = new engine.TAufgabe();
    mitSkript([0, 734, 56], () => engine.NeueAufgabe(aufgabe, true, false, false, false, engine.aaTerm));
    const lang = "addiere ".repeat(4 << 20); // 32 MiB, twice the memory the engine starts with
    assert.equal(engine.Pruefe(aufgabe, engine.aaTerm, lang), false);
    assert.equal(engine.AntwortAnhaengen(lang, "56").length, lang.length + 3);
    assert.equal(engine.Pruefe(aufgabe, engine.aaTerm, "addiere 56 zu 734 "), true);
    aufgabe.delete();
});
