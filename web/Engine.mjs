// SPDX-License-Identifier: GPL-3.0-or-later
// The window's handlers and the engine in WebAssembly, for the page and for the
// tests under Node: their plain C calls (Schnittstelle.cpp) as the page uses
// them. A handler reads and writes the controls through the view that the page
// gives (SetzeSteuerelemente): an object with the calls of the controls'
// interface, by control name and in JavaScript strings. Each handler is a
// call of the engine by its name (engine.bNeuClick(aufgabe)), and
// engine.Ausloeser says what raises it: [control or key, handler] per row.
// Where the browser refuses WebAssembly (Safari before 16 under the page's
// policy, which it cannot read; a browser that has it switched off), the same
// engine runs as JavaScript, which binaryen's wasm2js made of the WebAssembly
// and the page carries beside it.
//
//   const engine = Lade({ wasmBinary, alsSkript })    the module's bytes, and a
//       function that runs the engine as JavaScript on the imports it is given
//       and gives its exports (or null where it cannot)
//   LadeAsynchron({ wasmBinary, alsSkript })          a promise of the engine,
//       for the page: it also runs the WebAssembly where the browser refuses
//       to compile it on the page's own thread
const Kodierer = new TextEncoder();
const Dekodierer = new TextDecoder();

export default function Lade({ wasmBinary, alsSkript = () => null }) {
    return Baue((imports) => {
        try {
            return Sofort(wasmBinary, imports);
        } catch (fehler) {
            return Ersatz(imports, alsSkript)(fehler);
        }
    });
}

export function LadeAsynchron({ wasmBinary, alsSkript = () => null }) {
    return new Promise((fertig) => fertig(Baue((imports) => {
        const ersatz = Ersatz(imports, alsSkript);
        try {
            return Sofort(wasmBinary, imports);
        } catch (fehler) {
            // Chrome and Edge up to about 110 (the last on Windows 7), and the
            // Samsung Internet of their time, refuse a module of over 4 KB on
            // the page's thread, by a RangeError, and compile it only apart.
            if (!(fehler instanceof RangeError)) return ersatz(fehler);
            return WebAssembly.instantiate(wasmBinary, imports)
                .then(({ instance }) => ({ exporte: instance.exports, art: "WebAssembly" }), ersatz);
        }
    })));
}

// Compiled and instantiated at once: for a module this small, the browser's
// own asynchronous compiling costs more in the tasks it waits for than it
// saves.
const Sofort = (wasmBinary, imports) => ({
    exporte: new WebAssembly.Instance(new WebAssembly.Module(wasmBinary), imports).exports,
    art: "WebAssembly",
});

// Where the WebAssembly does not run, the engine as JavaScript, on the same imports.
const Ersatz = (imports, alsSkript) => (fehler) => {
    // Imports that do not fit are the page's own fault, in either form.
    if (typeof WebAssembly === "object" && fehler instanceof WebAssembly.LinkError) throw fehler;
    const exporte = alsSkript(imports);
    if (exporte === null) throw fehler;
    return { exporte, art: "JavaScript" };
};

// The engine on the exports that instanziere(imports) gives, with the form
// they run in ({ exporte, art }), or on a promise of them.
function Baue(instanziere) {
    let saatquelle = null;
    let skript = null;
    let ansicht = null;
    let c = null;
    const Bytes = (zeiger, laenge) => new Uint8Array(c.memory.buffer, zeiger, laenge);
    const Text = (zeiger, laenge) => Dekodierer.decode(Bytes(zeiger, laenge));
    const Nullbeendet = (zeiger) => {
        const bytes = new Uint8Array(c.memory.buffer, zeiger);
        return Dekodierer.decode(bytes.subarray(0, bytes.indexOf(0)));
    };
    const Schreibe64 = (ziel, [hoch, tief]) => {
        const speicher = new DataView(c.memory.buffer);
        speicher.setUint32(ziel, tief, true);
        speicher.setUint32(ziel + 4, hoch, true);
    };
    // A control's name stands in the engine's memory for good: read once.
    const namen = new Map();
    const Name = (zeiger) => {
        let name = namen.get(zeiger);
        if (name === undefined) {
            name = Nullbeendet(zeiger);
            namen.set(zeiger, name);
        }
        return name;
    };
    // A text for the engine, in its input buffer; gives its length in bytes.
    const Gib = (text) => {
        const bytes = Kodierer.encode(text);
        // The buffer first: making room may grow the memory, and a view made before would be detached.
        const ziel = c.eingabe(bytes.length);
        Bytes(ziel, bytes.length).set(bytes);
        return bytes.length;
    };
    const imports = {
        seite: {
            // A seed as two 32-bit halves, high first, as the engine takes it
            // in memory (little-endian) and gives it.
            saat: (ziel) => Schreibe64(ziel, saatquelle()),
            gesaet: (hoch, tief) => skript.gesaet([hoch >>> 0, tief >>> 0]),
            ziehe: (n) => skript.ziehe(n),
            angekreuzt: (name) => ansicht.angekreuzt(Name(name)),
            ankreuzen: (name, an) => ansicht.ankreuzen(Name(name), Boolean(an)),
            beschriftung: (name) => Gib(ansicht.beschriftung(Name(name))),
            beschrifte: (name, text, laenge) => ansicht.beschrifte(Name(name), Text(text, laenge)),
            zeige: (name, sichtbar) => ansicht.zeige(Name(name), Boolean(sichtbar)),
            aktiviere: (name, an) => ansicht.aktiviere(Name(name), Boolean(an)),
            fuelle_liste: (texte, laenge, anzahl) =>
                ansicht.fuelleListe(anzahl === 0 ? [] : Text(texte, laenge - 1).split("\0")),
            gewaehlter_baustein: () => {
                const baustein = ansicht.gewaehlterBaustein();
                return baustein === null ? -1 : Gib(baustein);
            },
            sage: (text, laenge) => ansicht.sage(Text(text, laenge)),
            schliesse: () => ansicht.schliesse(),
        },
        env: { emscripten_notify_memory_growth() {} },
        wasi_snapshot_preview1: {
            // Nanoseconds since the epoch, for the built-in generator's default
            // seed, which only the tests use (the page gives its own source).
            // The address comes last; the engine in JavaScript passes the
            // 64-bit precision before it as two halves.
            clock_time_get(...argumente) {
                const ziel = argumente[argumente.length - 1];
                const ns = Date.now() * 1e6;
                Schreibe64(ziel, [Math.floor(ns / 2 ** 32), ns % 2 ** 32]);
                return 0;
            },
            proc_exit(code) {
                throw new Error(`Die Engine hat aufgegeben (${code})`);
            },
        },
    };
    // The engine once its exports are there.
    function Fertig({ exporte, art }) {
        c = exporte;
        c._initialize();

        // A failure of the page's own that leaves a handler midway passes through
        // the engine's frames, which leave their stack behind; it is set back.
        const Stapel = c.stackSave ?? c.emscripten_stack_get_current;
        const StapelZurueck = c.stackRestore ?? c._emscripten_stack_restore;
        const Geschuetzt = (aufruf) => (...argumente) => {
            const stapel = Stapel();
            try {
                return aufruf(...argumente);
            } catch (fehler) {
                StapelZurueck(stapel);
                throw fehler;
            }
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

        const engine = {
            // The form the engine runs in: "WebAssembly", or "JavaScript".
            Art: art,
            TAufgabe,
            // The controls that the handlers read and write.
            SetzeSteuerelemente(steuerelemente) {
                ansicht = steuerelemente;
            },
            // A function that gives a fresh 64-bit seed, for every seeding, as its
            // two unsigned 32-bit halves, [high, low].
            SetzeSaatquelle(quelle) {
                saatquelle = quelle;
                c.setze_saatquelle(quelle !== null);
            },
            // Scripted draws for the tests: every seeding and draw goes to the
            // object's gesaet([high, low]) and ziehe(n); null gives them back to the generator.
            SetzeSkript(quelle) {
                skript = quelle;
                c.setze_skript(quelle !== null);
            },
        };
        const Vorsilbe = "handler_";
        for (const [name, aufruf] of Object.entries(c)) {
            if (name.startsWith(Vorsilbe)) engine[name.slice(Vorsilbe.length)] = Geschuetzt((aufgabe) => aufruf(aufgabe.zeiger));
        }
        engine.Ausloeser = Nullbeendet(c.ausloeser()).trimEnd().split("\n").map((zeile) => zeile.split(" "));
        return engine;
    }

    const geladen = instanziere(imports);
    return geladen instanceof Promise ? geladen.then(Fertig) : Fertig(geladen);
}
