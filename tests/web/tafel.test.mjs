// SPDX-License-Identifier: GPL-3.0-or-later
// The page shown for a class: in full screen on a projector or a board, and on
// a board's large touch screen without it, the window fills the screen at the
// form's proportions, everything grown as one, so that the back row reads it:
// the term's letters at least 6 % of the screen's height, no text below 2 %.
// A whole exercise in both modes, by mouse or by finger, with the mode menu,
// Wiederhole and the judgement in the screen; leaving full screen gives back
// the window at the form's size, mid-exercise, with the answer kept.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";

import {
    Ansicht, Engine, Fenster, NachZweiBildern, NeuerTab, Ordner, Skript, StarteBrowser, Zuege,
} from "./browser.mjs";
import { OrteDerControls } from "./geometrie.mjs";
import { Starte } from "../../web/server.mjs";

const Bilder = join(Ordner, "..", "bildschirm");
mkdirSync(Bilder, { recursive: true });

let server;
before(async () => { server = await Starte(Ordner); });
after(() => new Promise((fertig) => server.close(fertig)));

// The screens as the page sees them: a 4K board at a scale of 2 is 1920 x 1080.
const Bildschirme = [
    { width: 1920, height: 1080, skala: 1 },
    { width: 2560, height: 1440, skala: 1 },
    { width: 1920, height: 1080, skala: 2 },
];
const Name = ({ width, height, skala }) => `${width * skala} x ${height * skala}` + (skala > 1 ? ` at ${skala}` : "");

// Firefox as a touch screen has it: a coarse pointer that cannot hover; and
// full screen entered and left at once, without its transition and its notice.
const FirefoxFinger = { "ui.primaryPointerCapabilities": 1, "ui.allPointerCapabilities": 1 };
const FirefoxVollbild = { "full-screen-api.transition-duration.enter": "0 0",
                          "full-screen-api.transition-duration.leave": "0 0", "full-screen-api.warning.timeout": 0 };

// The page on that screen, in a viewport that fills it.
async function Tafel(bildschirm, finger) {
    const browser = await StarteBrowser({
        bildschirm, firefoxUserPrefs: { ...FirefoxVollbild, ...(finger && FirefoxFinger) },
    });
    const viewport = { width: bildschirm.width, height: bildschirm.height };
    const seite = await NeuerTab(browser, {
        viewport, deviceScaleFactor: bildschirm.skala, hasTouch: finger,
        ...(Engine === "chromium" && { screen: viewport }),
    });
    seite.schliesse = () => browser.close();
    await seite.goto(`http://127.0.0.1:${server.address().port}/`);
    await seite.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
    await NachZweiBildern(seite);
    return seite;
}

// Full screen, as the pupil's click on the page's ground asks for it (F11 is
// the browser's own key, which no driver here presses). With no window
// manager to do it, the test makes WebKit's window as large as the screen
// first; in full screen its tool bar then gives the page its place.
async function Vollbild(seite, bildschirm) {
    if (Engine === "webkit") {
        await seite.treiber.manage().window().setRect({ x: 0, y: 0, width: bildschirm.width, height: bildschirm.height });
    }
    await seite.evaluate(() => document.addEventListener("click", () => document.documentElement.requestFullscreen(),
                                                           { once: true }));
    await seite.mouse.click(3, 3);
    await seite.waitForFunction(() => Boolean(document.fullscreenElement));
    await seite.waitForFunction(({ width, height }) => document.documentElement.classList.contains("tafel") &&
                                    innerWidth === width && innerHeight === height, bildschirm);
    await NachZweiBildern(seite);
}

// How the window stands on the screen, and the drawn size of each text: its
// font size times the window's drawn pixels per pixel of the form.
const Masse = (seite) => seite.evaluate(() => {
    const fenster = document.getElementById("Form1");
    const k = fenster.getBoundingClientRect();
    const mass = k.width / parseFloat(getComputedStyle(fenster).width);
    const sichtbar = (e) => e.checkVisibility({ visibilityProperty: true }) && e.getBoundingClientRect().width > 1 &&
        !e.closest(".ansage, #Probe");
    const name = (e) => e.id || e.closest("[id]").id;
    const groesse = (e) => parseFloat(getComputedStyle(e).fontSize) * mass;
    let kleinste = { groesse: Infinity };
    for (const e of fenster.querySelectorAll("*")) {
        const text = e.tagName === "TEXTAREA" ? e.value :
            [...e.childNodes].filter((t) => t.nodeType === Node.TEXT_NODE).map((t) => t.textContent).join("");
        if (text.trim() !== "" && sichtbar(e) && groesse(e) < kleinste.groesse) kleinste = { groesse: groesse(e), control: name(e) };
    }
    // Whatever shows of the window stands inside it; the blocks scroll inside their list.
    const draussen = [...fenster.querySelectorAll("*:not(.ansage, .ansage *, #lbAuswahl *)")].filter(sichtbar)
        .filter((e) => {
            const r = e.getBoundingClientRect();
            return r.left < k.left - 0.5 || r.right > k.right + 0.5 || r.top < k.top - 0.5 || r.bottom > k.bottom + 0.5;
        }).map(name);
    const seite = document.documentElement;
    return {
        tafel: seite.classList.contains("tafel"),
        fenster: { links: k.left, oben: k.top, rechts: k.right, unten: k.bottom, breite: k.width, hoehe: k.height },
        viewport: { breite: innerWidth, hoehe: innerHeight },
        rollt: seite.scrollWidth > innerWidth || seite.scrollHeight > innerHeight,
        term: groesse(document.getElementById("lTerm")), kleinste, draussen, mass,
    };
});

// The window fills the screen at the form's proportions, every control where
// the form puts it, grown as one, and the class reads it.
async function PruefeKlassenblick(seite, bildschirm) {
    const m = await Masse(seite);
    const { width: breite, height: hoehe } = bildschirm;
    assert.equal(m.tafel, true, "the class view");
    assert.ok(m.fenster.breite >= 0.9 * breite || m.fenster.hoehe >= 0.9 * hoehe,
              `the window ${m.fenster.breite} x ${m.fenster.hoehe} fills at least 90 % of the screen across or down`);
    assert.ok(m.fenster.links >= -0.5 && m.fenster.oben >= -0.5 && m.fenster.rechts <= breite + 0.5 &&
              m.fenster.unten <= hoehe + 0.5, `the window inside the screen: ${JSON.stringify(m.fenster)}`);
    assert.equal(m.rollt, false, "nothing to scroll");
    assert.deepEqual(m.draussen, [], "nothing cut");
    assert.ok(m.term >= 0.06 * hoehe, `the term's letters ${m.term.toFixed(1)} px, 6 % of ${hoehe}`);
    assert.ok(m.kleinste.groesse >= 0.02 * hoehe,
              `the smallest text ${m.kleinste.groesse.toFixed(1)} px (${m.kleinste.control}), 2 % of ${hoehe}`);
    const [ist, soll] = await OrteDerControls(seite);
    for (const [id, [x, y, w, h]] of Object.entries(soll)) {
        const erwartet = [x, y, w, h].map((wert) => wert * m.mass);
        assert.ok(ist[id].every((wert, i) => Math.abs(wert - erwartet[i]) <= m.mass),
                  `${id} at ${ist[id].map(Math.round)}, the form's ${soll[id]} grown ${m.mass.toFixed(3)} times`);
    }
    return m;
}

// What the class must see without scrolling: each of these whole inside the screen.
const InSicht = (seite, ids) => seite.evaluate((ids) => ids.filter((id) => {
    const k = document.getElementById(id).getBoundingClientRect();
    return !(k.width > 0 && k.left >= 0 && k.top >= 0 && k.right <= innerWidth + 0.5 && k.bottom <= innerHeight + 0.5);
}), ids);

// A whole exercise in each mode, by mouse or by finger; Chromium taps, and
// Firefox, whose taps reach no page over WebDriver BiDi, clicks for the finger.
// The first judgement as the class sees it goes to the picture's file.
async function Uebung(seite, finger, bild) {
    const druecke = (selektor) => (finger && Engine === "chromium" ? seite.tap(selektor) : seite.click(selektor));
    const antworte = async (bloecke) => {
        for (const block of bloecke) await druecke(`#lbAuswahl-${(await Ansicht(seite)).eintraege.indexOf(block)}`);
        await druecke("#bPruefe");
        const a = await Ansicht(seite);
        assert.deepEqual(await InSicht(seite, ["Image1", "bWiederhole", "StatusPanel0", "StatusPanel2"]), [],
                         "the judgement and Wiederhole in view");
        return [a.antwort, a.panel0, a.panel2];
    };
    await Skript(seite, Zuege(0, 734, 56));
    await druecke("#bNeu");
    assert.equal((await Ansicht(seite)).lTerm, "734 + 56");
    assert.deepEqual(await antworte(["addiere", "56", "zu", "734"]), ["addiere 56 zu 734 ", "OK", "Wert: 790"]);
    await NachZweiBildern(seite); // WebKit draws a picture coarse first, then sharp
    await seite.screenshot({ path: bild });

    await druecke("#Aufgabenart1");
    assert.deepEqual(await InSicht(seite, ["Aufgabenart1Menue"]), [], "the mode menu inside the screen");
    await druecke("#mWT");
    await Skript(seite, Zuege(0, 12, 5, { wort: true }));
    await druecke("#bNeu");
    assert.equal((await Ansicht(seite)).memo, "addiere die Zahl 5 zur Zahl 12");
    assert.deepEqual(await antworte(["12", "+", "5"]), ["12 + 5 ", "OK", "Wert: 17"]);
    // Another try begun: the window as the pupil leaves it.
    await Skript(seite, Zuege(0, 12, 5, { wort: true }).slice(3, 5));
    await druecke("#bWiederhole");
    await druecke(`#lbAuswahl-${(await Ansicht(seite)).eintraege.indexOf("12")}`);
    assert.equal((await Ansicht(seite)).antwort, "12 ");
}

const Bild = (name) => join(Bilder, `tafel-${name.replaceAll(/\W+/g, "-")}${Engine === "chromium" ? "" : `-${Engine}`}.png`);

const Zeiger = [["mouse", false], ["touch", true]];
for (const bildschirm of Bildschirme) {
    for (const [zeiger, finger] of Zeiger) {
        test(`in full screen on ${Name(bildschirm)}, by ${zeiger}: the window fills the screen, a whole exercise, and back`, {
            skip: finger && Engine === "webkit" && "WebKit on this X display has no touch screen",
        }, async (t) => {
            const seite = await Tafel(bildschirm, finger);
            t.after(() => seite.schliesse());
            await Vollbild(seite, bildschirm);
            const m = await PruefeKlassenblick(seite, bildschirm);
            await Uebung(seite, finger, Bild(`${Name(bildschirm)} ${zeiger}`));
            await PruefeKlassenblick(seite, bildschirm);
            const vorher = await Ansicht(seite);

            // Leaving full screen: a mouse's window at the form's size, in the middle;
            // a finger's, on a screen this large, the class view still.
            await seite.evaluate(() => document.exitFullscreen());
            await seite.waitForFunction(() => !document.fullscreenElement);
            await NachZweiBildern(seite);
            const danach = await Masse(seite);
            if (finger) {
                assert.equal(danach.tafel, true, "a large touch screen keeps the class view");
            } else {
                await seite.waitForFunction(() => !document.documentElement.classList.contains("tafel"));
                const { fenster, viewport } = await Masse(seite);
                assert.deepEqual([fenster.breite, fenster.hoehe], [Fenster.width, Fenster.height], "the form's size");
                assert.ok(Math.abs(fenster.links - (viewport.breite - fenster.breite) / 2) < 0.5, "centred across");
            }
            assert.deepEqual(await Ansicht(seite), vorher, "the exercise as it was, the answer kept");
            assert.ok(m.mass > 2, `grown ${m.mass} times`);
            assert.deepEqual(seite.fehler, []);
        });
    }
}

test("on a touch board of 1920 x 1080 without full screen: the window fills the screen and a whole exercise by finger", {
    skip: Engine === "webkit" && "WebKit on this X display has no touch screen",
}, async (t) => {
    const bildschirm = Bildschirme[0];
    const seite = await Tafel(bildschirm, true);
    t.after(() => seite.schliesse());
    await PruefeKlassenblick(seite, bildschirm);
    await Uebung(seite, true, Bild("brett 1920 x 1080"));
    await PruefeKlassenblick(seite, bildschirm);
    // The board's browser shows its tool bar: the window fits the height that is left.
    await seite.setViewportSize({ width: 1920, height: 990 });
    await seite.waitForFunction(() => Math.abs(document.getElementById("Form1").getBoundingClientRect().height - innerHeight) < 0.5);
    const { fenster, draussen } = await Masse(seite);
    assert.ok(fenster.oben >= -0.5 && fenster.unten <= 990.5, `the window inside the viewport: ${JSON.stringify(fenster)}`);
    assert.deepEqual(draussen, []);
    assert.deepEqual(seite.fehler, []);
});
