// SPDX-License-Identifier: GPL-3.0-or-later
// Chooses the window's layout before the page is first drawn, and anew when the
// pupil turns the device, zooms or resizes the browser: the desktop's geometry
// where a mouse points and the whole window fits the viewport, and otherwise
// the narrow layout (the class "schmal"), the same controls sized for fingers
// and fitted to the screen. It serves every phone and tablet, whose finger the
// desktop's small boxes would miss, and takes over where the desktop geometry
// cannot hold the text, because the browser draws it larger or spaced wider
// than the form: then a caption runs out of its box. A classic script, written
// into the page's head.
"use strict";
(() => {
    const seite = document.documentElement;
    // The window's size, which the build writes from the form.
    const passt = matchMedia("(min-width: @Fensterbreite@px) and (min-height: @Fensterhoehe@px)");
    const finger = matchMedia("(pointer: coarse)");
    // Boxes of the form that a larger or wider text overflows first, and the menu
    // bar by its width alone, as its open menu hangs below it.
    const Eng = "#Panel1 label, #Flaeche button, .gruppe";
    const breiter = (box) => box.scrollWidth > box.clientWidth + 1;
    const hoeher = (box) => box.scrollHeight > box.clientHeight + 1;
    let zuGross = false;
    const waehle = () => seite.classList.toggle("schmal", finger.matches || !passt.matches || zuGross);
    // Measured only in the desktop geometry, which the text either fits or not.
    const miss = () => {
        if (finger.matches || !passt.matches) return;
        seite.classList.remove("schmal");
        zuGross = [...document.querySelectorAll("#MainMenu1")].some(breiter) ||
                  [...document.querySelectorAll(Eng)].some((box) => breiter(box) || hoeher(box));
        waehle();
    };
    for (const frage of [passt, finger]) {
        const neu = () => {
            waehle();
            miss();
        };
        // Safari before 14 tells a change only to addListener.
        if (typeof frage.addEventListener === "function") frage.addEventListener("change", neu);
        else frage.addListener(neu);
    }
    waehle();
    // The probe, a caption in the form's font that no layout changes, grows with
    // a style that the browser or an extension adds to the text; where the
    // browser cannot observe it (iOS before 13.4), measured once the page is read.
    addEventListener("DOMContentLoaded", () => {
        if (typeof ResizeObserver === "function") new ResizeObserver(miss).observe(document.getElementById("Probe"));
        else miss();
    }, { once: true });
})();
