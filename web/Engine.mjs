// SPDX-License-Identifier: GPL-3.0-or-later
// The engine in WebAssembly, for the page and for the tests under Node: its
// plain C calls (Schnittstelle.cpp) as the page's handlers use them. Texts go
// to the engine through its input buffer and come back through its output
// buffer, UTF-8 with a zero byte after each.
//
//   const engine = await Lade({ wasmBinary })            the module's bytes, or
//   const engine = await Lade({ instanziiere })          (imports) => { instance }
const Kodierer = new TextEncoder();
const Dekodierer = new TextDecoder();

export default async function Lade({ wasmBinary, instanziiere }) {
    let saatquelle = null;
    let skript = null;
    let c = null;
    const imports = {
        seite: {
            saat: () => saatquelle(),
            // Seeds are unsigned 64-bit numbers; a WebAssembly i64 arrives signed.
            gesaet: (saat) => skript.gesaet(BigInt.asUintN(64, saat)),
            ziehe: (n) => skript.ziehe(n),
        },
        env: { emscripten_notify_memory_growth() {} },
        wasi_snapshot_preview1: {
            // Nanoseconds since the epoch, for the built-in generator's default seed.
            clock_time_get(_uhr, _genauigkeit, ziel) {
                new DataView(c.memory.buffer).setBigUint64(ziel, BigInt(Date.now()) * 1000000n, true);
                return 0;
            },
            proc_exit(code) {
                throw new Error(`Die Engine hat aufgegeben (${code})`);
            },
        },
    };
    const { instance } = wasmBinary !== undefined ? await WebAssembly.instantiate(wasmBinary, imports)
                                                  : await instanziiere(imports);
    c = instance.exports;
    c._initialize();

    const Lies = () => Dekodierer.decode(new Uint8Array(c.memory.buffer, c.ausgabe(), c.ausgabe_laenge() - 1))
                                 .split("\0");
    const Text = () => Lies()[0];
    const Gib = (...texte) => {
        const bytes = Kodierer.encode(texte.map((t) => `${t}\0`).join(""));
        // The buffer first: making room may grow the memory, and a view made before would be detached.
        const ziel = c.eingabe(bytes.length);
        new Uint8Array(c.memory.buffer, ziel, bytes.length).set(bytes);
    };

    // The record of one problem, in the engine's memory until delete().
    class TAufgabe {
        constructor() {
            this.zeiger = c.aufgabe_neu();
        }
        delete() {
            c.aufgabe_frei(this.zeiger);
            this.zeiger = 0;
        }
    }

    // The blocks, as a list the page reads by size() and get(i).
    class Texte {
        constructor(texte) {
            this.texte = texte;
        }
        size() {
            return this.texte.length;
        }
        get(i) {
            return this.texte[i];
        }
        delete() {}
    }

    return {
        TAufgabe,
        aaTerm: c.aa_term(),
        aaSprechgestalt: c.aa_sprechgestalt(),
        NeueAufgabe: (aufgabe, add, sub, mult, div, modus) =>
            Boolean(c.neue_aufgabe(aufgabe.zeiger, add, sub, mult, div, modus)),
        Termtext: (aufgabe) => (c.termtext(aufgabe.zeiger), Text()),
        BausteinListe: (aufgabe, modus) => {
            const anzahl = c.bausteine(aufgabe.zeiger, modus);
            return new Texte(anzahl === 0 ? [] : Lies());
        },
        GezeigteFassung: (aufgabe) => (c.gezeigte_fassung(aufgabe.zeiger), Text()),
        AntwortAnhaengen: (antwort, baustein) => (Gib(antwort, baustein), c.antwort_anhaengen(), Text()),
        Pruefe: (aufgabe, modus, antwort) => (Gib(antwort), Boolean(c.pruefe(aufgabe.zeiger, modus))),
        Termwert: (aufgabe) => c.termwert(aufgabe.zeiger),
        Urteilstext: (richtig) => (c.urteilstext(richtig), Text()),
        Werttext: (wert) => (c.werttext(wert), Text()),
        // A function that gives a fresh 64-bit seed as a BigInt, for every seeding.
        SetzeSaatquelle(quelle) {
            saatquelle = quelle;
            c.setze_saatquelle(quelle !== null);
        },
        // Scripted draws for the tests: every seeding and draw goes to the
        // object's gesaet(seed) and ziehe(n); null gives them back to the generator.
        SetzeSkript(quelle) {
            skript = quelle;
            c.setze_skript(quelle !== null);
        },
    };
}
