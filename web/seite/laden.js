// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start, before its module: starts the WebAssembly's download as soon
// as the page's head is read; holds a Neu that the pupil asks for before the
// exercise has loaded, which the module then carries out once; and tells the
// pupil when the exercise cannot start because a part of it did not load: the
// page's module (a server that sends it with the wrong media type, a file
// missing or blocked) or its WebAssembly (missing, blocked, or a browser
// without it). A classic script, written into the page ahead of the module, so
// that it also speaks where the module never runs: then the window is greyed
// and takes no input, and the message stands in it and goes to its live region.
"use strict";
(() => {
    const Meldung = "Die Übung kann nicht starten: Ein Teil von ihr ließ sich nicht laden. " +
        "Bitte lade die Seite neu. Hilft das nicht, sag bitte der Person Bescheid, " +
        "die an deiner Schule die Computer betreut.";
    let gemeldet = false;
    const melde = () => {
        if (gemeldet) return;
        gemeldet = true;
        const zeige = () => {
            for (const teil of document.querySelectorAll("#Form1 > nav, #Flaeche")) teil.inert = true;
            const feld = document.getElementById("Laden");
            feld.textContent = Meldung;
            feld.hidden = false;
        };
        if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", zeige, { once: true });
        else zeige();
    };
    // A script's failure to load reaches the document only on the way down.
    document.addEventListener("error", (ereignis) => {
        if (ereignis.target instanceof HTMLScriptElement) melde();
    }, true);
    // The module's own word that its engine did not start.
    document.addEventListener("sprechgestalt:ladefehler", melde);

    // Neu, by its button or its menu command, before the handlers are there.
    let neu = false;
    const halte = (ereignis) => {
        if (ereignis.target instanceof Element && ereignis.target.closest("#bNeu, #Neu1")) neu = true;
    };
    document.addEventListener("click", halte, true);

    // A fetch of its own, which the module takes over, and no preload: WebKit
    // hands no preload on to a fetch and would download the file twice. The
    // build names the file with its version, as every file the page names.
    const wasm = fetch("sprechgestalt_engine.wasm");
    wasm.catch(() => {}); // the module reports a failure
    globalThis.SprechgestaltStart = {
        wasm,
        // Whether a Neu is held; from now on the handlers take the clicks.
        neuGehalten() {
            document.removeEventListener("click", halte, true);
            return neu;
        },
    };
})();
