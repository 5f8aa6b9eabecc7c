// SPDX-License-Identifier: GPL-3.0-or-later
// The window's handlers and the engine compiled to WebAssembly, as the page
// loads them, run by Node's test runner against controls held in memory: the
// same rules as the desktop program, with scripted draws, and the page's seed
// source; each in both forms of the engine, WebAssembly and, where that is
// refused, JavaScript.
//
//   node --test tests/web/      (after the web build; SPRECHGESTALT_WEB_BUILD=dir)
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { beforeEach, describe, test } from "node:test";

import { Saat } from "../../web/seite/saat.mjs";
import { Zuege } from "./zuege.mjs";

const ordner = process.env.SPRECHGESTALT_WEB_BUILD ?? "build-web/web";
const { default: Lade } = await import("../../web/Engine.mjs");
const Formen = {
    WebAssembly: Lade({ wasmBinary: readFileSync(join(ordner, "sprechgestalt_engine.wasm")) }),
    // The page's start runs the build's script, which hands the page the engine's function.
    JavaScript: Lade({
        wasmBinary: new Uint8Array(0), // refused, as a browser that cannot run it refuses it
        alsSkript(einfuhr) {
            const start = { einfuhr };
            new Function("SprechgestaltStart", readFileSync(join(ordner, "seitenbau", "sprechgestalt_engine.js"), "utf8"))(start);
            return start.engineAlsSkript;
        },
    }),
};
let engine;

// The window's controls as plain values, as the form starts them.
class Steuerelemente {
    constructor() {
        this.haken = { cbAdd: true, cbSub: false, cbMult: false, cbDiv: false, mTW: true, mWT: false };
        this.texte = { GroupBox1: "Aufgabe:", GroupBox3: "Die Sprechgestalt lautet:" };
        this.sichtbar = {};
        this.an = {};
        this.eintraege = [];
        this.gewaehlt = -1;
        this.gesagt = [];
    }
    angekreuzt(name) { return this.haken[name]; }
    ankreuzen(name, an) { this.haken[name] = an; }
    beschriftung(name) { return this.texte[name] ?? ""; }
    beschrifte(name, text) { this.texte[name] = text; }
    zeige(name, sichtbar) { this.sichtbar[name] = sichtbar; }
    aktiviere(name, an) { this.an[name] = an; }
    fuelleListe(texte) { this.eintraege = texte; this.gewaehlt = -1; }
    gewaehlterBaustein() { return this.gewaehlt < 0 ? null : this.eintraege[this.gewaehlt]; }
    sage(text) { this.gesagt.push(text); }
    schliesse() { this.geschlossen = true; }

    // A pick of the first block with this text.
    picke(aufgabe, text) {
        this.gewaehlt = this.eintraege.indexOf(text);
        assert.ok(this.gewaehlt >= 0, `"${text}" is listed`);
        engine.lbAuswahlClick(aufgabe);
    }
}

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

for (const [art, form] of Object.entries(Formen)) describe(`the engine as ${art}`, () => {
    test("runs in the form asked for", () => assert.equal(form.Art, art));
    beforeEach(() => {
        engine = form;
    });

    let fenster, aufgabe;
    beforeEach(() => {
        fenster = new Steuerelemente();
        engine.SetzeSteuerelemente(fenster);
        aufgabe = new engine.TAufgabe();
        engine.FormCreate(aufgabe);
    });

    test("a problem in mode aaTerm: term, blocks in slot order, judgement and value", () => {
        assert.deepEqual([fenster.sichtbar.bPruefe, fenster.an.Prfe1, fenster.sichtbar.bWiederhole], [false, false, false]);
        const skript = mitSkript(Zuege(0, 734, 56), () => engine.bNeuClick(aufgabe));
        assert.deepEqual(skript.grenzen.slice(0, 3), [4, 10000, 10000]);
        assert.equal(skript.saaten.length, 2, "a new problem and its shuffle each seed the generator");
        assert.equal(fenster.texte.lTerm, "734 + 56");
        assert.deepEqual(fenster.eintraege, [
            "addiere", "subtrahiere", "multipliziere", "dividiere", "zu", "zur", "von", "mit",
            "durch", "die Zahl", "der Zahl", "Zahl", "734", "56",
        ]);
        assert.equal(fenster.gesagt.at(-1), "Aufgabe: 734 + 56");
        for (const block of ["addiere", "die Zahl", "56", "zur", "Zahl", "734"]) fenster.picke(aufgabe, block);
        assert.equal(fenster.texte.lSprechgestalt, "addiere die Zahl 56 zur Zahl 734 ");
        engine.bPruefeClick(aufgabe);
        assert.deepEqual([fenster.texte.StatusPanel0, fenster.texte.StatusPanel2], ["OK", "Wert: 790"]);
        assert.deepEqual([fenster.sichtbar.Image1, fenster.sichtbar.bPruefe, fenster.an.Wiederhole1], [true, false, true]);
        assert.equal(fenster.gesagt.at(-1), "OK. Wert: 790");
    });

    test("a problem in mode aaSprechgestalt: the drawn wording and the term as the answer", () => {
        engine.mWTClick(aufgabe);
        assert.equal(fenster.texte.GroupBox3, "Der Term lautet:");
        fenster.haken.cbAdd = false;
        fenster.haken.cbMult = true;
        mitSkript(Zuege(2, 12, 34, { wort: true, zeile: 3 }), () => engine.bNeuClick(aufgabe));
        assert.deepEqual(fenster.eintraege, ["12", "*", "34"]);
        assert.equal(fenster.texte.Memo, "multipliziere 12 mit 34");
        for (const block of ["34", "*", "12"]) fenster.picke(aufgabe, block);
        engine.bPruefeClick(aufgabe);
        assert.deepEqual([fenster.texte.StatusPanel0, fenster.texte.StatusPanel2, fenster.sichtbar.Image2],
                         ["falsch", "", true], "the factors in the other order");
        mitSkript(Zuege(2, 12, 34, { wort: true }).slice(3, 5), () => engine.bWiederholeClick(aufgabe));
        for (const block of ["12", "*", "34"]) fenster.picke(aufgabe, block);
        engine.LiesVor(aufgabe);
        assert.equal(fenster.gesagt.at(-1), "Aufgabe: multipliziere 12 mit 34. Der Term lautet: 12 * 34");
        engine.bPruefeClick(aufgabe);
        assert.deepEqual([fenster.texte.StatusPanel0, fenster.texte.StatusPanel2], ["OK", "Wert: 408"]);
    });

    test("no kind ticked: no problem, no seeding, no draw", () => {
        fenster.haken.cbAdd = false;
        const skript = mitSkript([], () => engine.bNeuClick(aufgabe));
        assert.deepEqual([skript.saaten, skript.grenzen, fenster.texte.lTerm, fenster.gesagt], [[], [], undefined, []]);
    });

    test("the page's seeds: two read back to back differ, and reach the engine's generator", () => {
        assert.notEqual(Saat(), Saat());
        const stehend = () => 1765843200000;  // a browser may round its clock that coarsely
        const [eine, andere] = [Saat(stehend), Saat(stehend)];
        assert.ok(eine[0] !== andere[0] && eine[1] !== andere[1], "the random source is mixed into both halves");
        engine.SetzeSaatquelle(Saat);
        const skript = mitSkript(Zuege(0, 1, 2), () => engine.bNeuClick(aufgabe));
        assert.equal(skript.saaten.length, 2);
        assert.notEqual(skript.saaten[0], skript.saaten[1], "the problem and its shuffle");
        // Every bit of the seed reaches the generator, the highest too.
        const hoch = [0xffffffff, 0xfffffffb];
        engine.SetzeSaatquelle(() => hoch);
        const gross = mitSkript(Zuege(0, 1, 2), () => engine.bNeuClick(aufgabe));
        assert.deepEqual(gross.saaten, [hoch, hoch]);
        engine.SetzeSaatquelle(Saat);
        // The real generator, seeded from the page: many problems, all in range.
        for (let i = 0; i < 2000; ++i) {
            engine.bNeuClick(aufgabe);
            const [a, , b] = fenster.texte.lTerm.split(" ").map(Number);
            assert.ok(a >= 0 && a <= 9999 && b >= 0 && b <= 9999, fenster.texte.lTerm);
        }
    });

    test("without the page's source, the engine seeds from the system clock, in nanoseconds", () => {
        engine.SetzeSaatquelle(null);
        const vorher = Date.now();
        const [[hoch, tief]] = mitSkript(Zuege(0, 1, 2), () => engine.bNeuClick(aufgabe)).saaten;
        const ms = Math.round((hoch * 2 ** 32 + tief) / 1e6); // a double of nanoseconds rounds
        assert.ok(ms >= vorher && ms <= Date.now(), `${ms} lies between ${vorher} and now`);
        engine.SetzeSaatquelle(Saat);
    });

    test("a text longer than the engine's memory at the start grows it, and the engine goes on", () => {
        mitSkript(Zuege(0, 734, 56), () => engine.bNeuClick(aufgabe));
        fenster.texte.lSprechgestalt = "addiere ".repeat(4 << 20); // 32 MiB, twice the memory the engine starts with
        fenster.picke(aufgabe, "56");
        assert.equal(fenster.texte.lSprechgestalt.length, 8 * (4 << 20) + 3);
        engine.bPruefeClick(aufgabe);
        assert.equal(fenster.texte.StatusPanel0, "falsch");
        mitSkript(Zuege(0, 734, 56).slice(3), () => engine.bWiederholeClick(aufgabe));
        for (const block of ["addiere", "56", "zu", "734"]) fenster.picke(aufgabe, block);
        engine.bPruefeClick(aufgabe);
        assert.equal(fenster.texte.StatusPanel0, "OK");
    });

    test("a text that the pupil typed passes to the engine whole, letters beyond ASCII included", () => {
        engine.mWTClick(aufgabe);
        fenster.texte.Memo = "Größe: 7 · 5 € – ✓";
        fenster.texte.lSprechgestalt = "12 ";
        engine.LiesVor(aufgabe);
        assert.equal(fenster.gesagt.at(-1), "Aufgabe: Größe: 7 · 5 € – ✓. Der Term lautet: 12");
    });

    test("a failure of the page midway through a handler leaves the engine whole", () => {
        // The script runs out in the middle of the draws, more often than the
        // engine's stack would bear if each failure left its frames behind there
        // (about 190 bytes of 5 MiB).
        for (let i = 0; i < 40000; ++i) {
            assert.throws(() => mitSkript([0, 734], () => engine.bNeuClick(aufgabe)), /no answer left/);
        }
        mitSkript(Zuege(0, 734, 56), () => engine.bNeuClick(aufgabe));
        assert.equal(fenster.texte.lTerm, "734 + 56");
    });
});
