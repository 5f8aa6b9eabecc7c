// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start, before its module: gives the module the engine's
// WebAssembly, which the page carries at its end; gives the window's first
// control the focus; once the window has been shown, names the manifest where a
// server serves the site, as the one file has none beside it; holds a Neu that
// the pupil asks for before the exercise has loaded, which the module then
// carries out once; runs the engine as JavaScript where the browser refuses
// WebAssembly; and tells the pupil when the exercise cannot start: in a browser
// that can run neither, or where the file was cut short (its module or either
// form of its engine incomplete). A classic script, written into the
// page's head, so that it also speaks where the module never runs: then the
// window is greyed and takes no input, and the message stands in it and goes to
// its live region.
"use strict";
(() => {
    // A browser older than the page's oldest has been told so (wache.js).
    if (window.SprechgestaltZuAlt === true) return;
    // Served by a web server, rather than opened as a file.
    const imNetz = location.protocol === "http:" || location.protocol === "https:";
    // The site beside the page, its manifest and offline copy, where the page is
    // its folder's index, as a server serves the site. The one file served
    // alone, as a learning platform serves an upload, goes by a name of its own
    // and has nothing beside it to ask for; a sandboxed frame, without an origin
    // of its own, may keep no copy.
    const mitSite = imNetz && /\/(index\.html)?$/.test(location.pathname) && self.origin !== "null";
    const Meldungen = {
        browser: "Die Übung kann in diesem Browser nicht starten: Er kann kein WebAssembly ausführen, " +
            "oder es ist ausgeschaltet. Bitte öffne sie in einem anderen, aktuellen Browser, " +
            "zum Beispiel Firefox, Chrome, Edge oder Safari.",
        datei: "Die Übung kann nicht starten: Die Datei ist nicht vollständig, wahrscheinlich ging beim " +
            "Kopieren oder Herunterladen etwas schief. Bitte hole sie dir noch einmal von dort, " +
            "wo du sie bekommen hast.",
        netz: "Die Übung kann nicht starten: Die Seite kam nicht vollständig an. Bitte lade sie neu. " +
            "Hilft das nicht, sag bitte der Person Bescheid, von der du die Adresse hast.",
    };
    // An engine of the length the build wrote that does not run needs what
    // this browser lacks.
    let vollstaendig = true;
    let gemeldet = false;
    const melde = () => {
        if (gemeldet) return;
        gemeldet = true;
        const Meldung = vollstaendig ? Meldungen.browser : Meldungen[imNetz ? "netz" : "datei"];
        const zeige = () => {
            // The attribute, which greys the window where the browser does not know inert.
            for (const teil of document.querySelectorAll("#Form1 > nav, #Flaeche")) teil.setAttribute("inert", "");
            // A file cut short in its head has no window: the message then stands alone.
            let feld = document.getElementById("Laden");
            if (feld === null) {
                feld = document.body.appendChild(document.createElement("p"));
                feld.setAttribute("role", "status");
            }
            feld.textContent = Meldung;
            feld.hidden = false;
        };
        if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", zeige, { once: true });
        else zeige();
    };
    // The module's own word that its engine did not start.
    document.addEventListener("sprechgestalt:ladefehler", melde);
    // A module cut short never runs, and never asks for the engine.
    let begonnen = false;
    addEventListener("load", () => {
        if (!begonnen) {
            vollstaendig = false;
            melde();
        }
    }, { once: true });

    // The focus on the window's first control from its first paint, as the
    // desktop gives it, but not in a frame: there the host page keeps the focus
    // until the pupil clicks into the exercise (browsers refuse a frame of
    // another site the focus of its own accord).
    if (window === top) {
        const wache = new MutationObserver(() => {
            const erster = document.querySelector("[data-zuerst]");
            if (erster !== null) {
                wache.disconnect();
                erster.focus();
            }
        });
        wache.observe(document, { childList: true, subtree: true });
    }

    // What the page needs only once its window has been shown, done then, so
    // that it holds up no part of the first paint: as soon as the browser
    // reports that paint, or at the pupil's first input where it reports none
    // (as for a tab opened in the background).
    const nachher = [];
    let gezeigt = !globalThis.PerformanceObserver?.supportedEntryTypes?.includes("paint");
    const zeige = () => {
        if (gezeigt) return;
        gezeigt = true;
        for (const aufgabe of nachher.splice(0)) aufgabe();
    };
    if (!gezeigt) {
        const maler = new PerformanceObserver((liste) => {
            if (liste.getEntriesByName("first-contentful-paint").length === 0) return;
            maler.disconnect();
            zeige();
        });
        maler.observe({ type: "paint", buffered: true });
        for (const art of ["pointerdown", "keydown"]) addEventListener(art, zeige, { capture: true, once: true });
    }
    const wennGezeigt = (aufgabe) => (gezeigt ? aufgabe() : nachher.push(aufgabe));

    // The manifest is read to install the page, never to show it.
    if (mitSite) {
        wennGezeigt(() => {
            const manifest = document.head.appendChild(document.createElement("link"));
            manifest.rel = "manifest";
            manifest.href = "manifest.json";
        });
    }

    // The buttons and menu commands clicked before the handlers are there, of
    // which the page carries out a Neu.
    const gehalten = new Set();
    const halte = (ereignis) => {
        const control = ereignis.target instanceof Element && ereignis.target.closest("button, [role=menuitem]");
        if (control) gehalten.add(control.id);
    };
    document.addEventListener("click", halte, true);

    globalThis.SprechgestaltStart = {
        mitSite,
        wennGezeigt,
        // Data written into the page in base64, as bytes: by the browser's own
        // decoder where it has one, which is many times quicker at the start
        // than any loop; else by a plain loop, which at the start, before any
        // of it is compiled, is ten times quicker than Uint8Array.from with a
        // function.
        bytes(base64) {
            if (typeof Uint8Array.fromBase64 === "function") return Uint8Array.fromBase64(base64);
            const zeichen = atob(base64);
            const bytes = new Uint8Array(zeichen.length);
            for (let i = 0; i < zeichen.length; ++i) bytes[i] = zeichen.charCodeAt(i);
            return bytes;
        },
        // The engine's bytes, from the page's end.
        wasm() {
            begonnen = true;
            const daten = document.getElementById("Engine");
            let bytes = new Uint8Array(0);
            try {
                bytes = this.bytes(daten.textContent);
            } catch {
                // missing, or cut short inside a group of four letters
            }
            vollstaendig = bytes.length === Number(daten?.dataset.bytes);
            return bytes;
        },
        // The engine, from its WebAssembly or, where the browser refuses that,
        // from its JavaScript, by the loader LadeAsynchron (Engine.mjs); a promise of it.
        // The engine as JavaScript runs on the imports as a script of its own,
        // which the page's policy lets in by its hash, and only then, as it is
        // twice the WebAssembly's size to compile: the one file carries it at
        // its end, the site's page fetches it from beside it (data-src).
        engine(LadeAsynchron) {
            const wasmBinary = this.wasm();
            const daten = document.getElementById("EngineSkript");
            const beiseite = daten?.dataset.src;
            let quelle = beiseite === undefined ? daten?.textContent ?? "" : undefined;
            let gefragt = false;
            const alsSkript = (einfuhr) => {
                gefragt = true;
                if (quelle === undefined) return null;
                this.einfuhr = einfuhr;
                const skript = document.createElement("script");
                skript.textContent = quelle;
                document.head.appendChild(skript).remove();
                delete this.einfuhr;
                vollstaendig &&= this.engineAlsSkript !== undefined;
                return this.engineAlsSkript ?? null;
            };
            const lade = () => LadeAsynchron({ wasmBinary, alsSkript });
            return lade().catch((fehler) => {
                if (quelle !== undefined || !gefragt) throw fehler;
                // Not there, or not whole, counts as the page cut short.
                return fetch(beiseite).then((antwort) => (antwort.ok ? antwort.text() : "")).catch(() => "")
                    .then((text) => {
                        quelle = text;
                        return lade();
                    });
            });
        },
        // The ids of the controls clicked; from now on the handlers take the clicks.
        gehalten() {
            document.removeEventListener("click", halte, true);
            return gehalten;
        },
    };
})();
