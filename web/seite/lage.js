// SPDX-License-Identifier: GPL-3.0-or-later
// Chooses the window's layout before the page is first drawn, and anew when the
// pupil turns the device, zooms or resizes the browser: the desktop's geometry
// where a mouse points and the whole window fits the viewport, and otherwise
// the narrow layout (the class "schmal"), the same controls sized for fingers
// and fitted to the screen. It serves every phone and tablet, whose finger the
// desktop's small boxes would miss, and takes over where the desktop geometry
// cannot hold the text, because the browser draws it larger or spaced wider
// than the form: then a caption runs out of its box.
// Where the page is shown for a class, the class view (the class "tafel"): the
// desktop's geometry grown as one to fill the viewport, so that the back row
// reads it. That is so in full screen, and on a touch screen large enough
// for the window more than twice, an interactive board. A classic script,
// written into the page's head.
"use strict";
(() => {
    const seite = document.documentElement;
    // The window's size, which the build writes from the form.
    const breite = Number("@Fensterbreite@"), hoehe = Number("@Fensterhoehe@");
    const passt = matchMedia(`(min-width: ${breite}px) and (min-height: ${hoehe}px)`);
    const finger = matchMedia("(pointer: coarse)");
    // F11 and an installed app's full screen in Chromium and Firefox; the
    // Fullscreen API everywhere, Safari's by its prefix.
    const vollbildModus = matchMedia("(display-mode: fullscreen)");
    const vollbild = () => vollbildModus.matches || Boolean(document.fullscreenElement || document.webkitFullscreenElement);
    const tafelgross = () => Math.min(screen.width, screen.height) > 2 * hoehe &&
                             Math.max(screen.width, screen.height) > 2 * breite;
    // Boxes of the form that a larger or wider text overflows first, and the menu
    // bar by its width alone, as its open menu hangs below it.
    const Eng = "#Panel1 label, #Flaeche button, .gruppe";
    const breiter = (box) => box.scrollWidth > box.clientWidth + 1;
    const hoeher = (box) => box.scrollHeight > box.clientHeight + 1;
    let zuGross = false;
    const waehle = () => {
        const desktop = passt.matches && !zuGross;
        const mass = Math.min(innerWidth / breite, innerHeight / hoehe);
        const tafel = desktop && mass > 1 && (finger.matches ? tafelgross() : vollbild());
        if (tafel) seite.style.setProperty("--tafel", String(mass));
        seite.classList.toggle("tafel", tafel);
        seite.classList.toggle("schmal", !tafel && (finger.matches || !desktop));
        passe();
    };
    // In the narrow layout, where the text is so large that the window would
    // run past the screen's edge (a minimum font size, or wide text spacing, on
    // a small phone): first the kinds in one column, then the whole window.
    const Stufen = ["eng", "einspaltig"];
    const passe = () => {
        for (const stufe of Stufen) seite.classList.remove(stufe);
        const fenster = document.getElementById("Form1");
        if (fenster === null || !seite.classList.contains("schmal")) return;
        for (const stufe of Stufen) {
            if (fenster.scrollWidth <= fenster.clientWidth + 1) return;
            seite.classList.add(stufe);
        }
    };
    // Measured only in the desktop geometry, which the text either fits or not;
    // the class view only draws it larger.
    const miss = () => {
        if (!passt.matches || (finger.matches && !tafelgross())) return;
        seite.classList.remove("schmal");
        zuGross = [...document.querySelectorAll("#MainMenu1")].some(breiter) ||
                  [...document.querySelectorAll(Eng)].some((box) => breiter(box) || hoeher(box));
    };
    const neu = () => {
        miss();
        waehle();
    };
    for (const frage of [passt, finger, vollbildModus]) {
        // Safari before 14 tells a change only to addListener.
        if (typeof frage.addEventListener === "function") frage.addEventListener("change", neu);
        else frage.addListener(neu);
    }
    // The class view follows the viewport's size, and full screen as the page
    // enters and leaves it.
    addEventListener("resize", waehle);
    for (const art of ["fullscreenchange", "webkitfullscreenchange"]) document.addEventListener(art, waehle);
    waehle();
    // The probe, a caption in the form's font that no layout changes, grows with
    // a style that the browser or an extension adds to the text; where the
    // browser cannot observe it (iOS before 13.4), measured once the page is read.
    addEventListener("DOMContentLoaded", () => {
        if (typeof ResizeObserver === "function") new ResizeObserver(neu).observe(document.getElementById("Probe"));
        else neu();
    }, { once: true });
})();
