// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the WebAssembly's download as soon as the page's head is read, and tells the
// pupil when the exercise cannot start because a part of it did not load: the
// page's module (a server that sends it with the wrong media type, a
// file missing or blocked) or its WebAssembly (missing, blocked, or a browser
// without it). A classic script, written into the page ahead of the module, so
// that it also speaks where the module never runs. The window stays greyed and
// inert, and the message stands in it and goes to its live region.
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
            const feld = document.getElementById("Laden");
            feld.classList.add("fehler");
            feld.textContent = Meldung;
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

    // A fetch of its own, which the module takes over, and no preload: WebKit
    // hands no preload on to a fetch and would download the file twice. The
    // build names the file with its version, as every file the page names.
    const wasm = fetch("sprechgestalt_engine.wasm");
    wasm.catch(() => {}); // the module reports a failure
    globalThis.SprechgestaltWasm = wasm;
})();
