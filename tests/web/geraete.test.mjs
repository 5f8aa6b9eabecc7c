// SPDX-License-Identifier: GPL-3.0-or-later
// Every phone and tablet of the device list that playwright-core ships, upright
// and sideways, in Chromium, each with its viewport, density, touch screen and
// user agent: at the start, with a problem posed, with the mode menu opened by
// a tap and by its key, and after Prüfe, the page scrolls not across and
// nothing stands outside it, every text is at least 16 pixels and every target
// at least 44 x 44. The smallest
// text and target of each class of device are printed. On a spread of them, a
// whole exercise by touch in each mode, with the page scrolls that the pupil
// needs counted: none on a phone held upright from 360 x 640 or on a tablet,
// at most one on a smaller phone or one held sideways.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { devices } from "playwright-core";

import { Ansicht, Engine, NeueSeite, Oeffne, Ordner, Skript, Zuege } from "./browser.mjs";
import { Geraet, ImBlick, Masse, Tippe, TippeBlock } from "./finger.mjs";

const NurChromium = Engine !== "chromium" && "the device list emulates phones and tablets in Chromium";

let umgebung;
before(async () => { umgebung = await Oeffne(); });
after(async () => { await umgebung.schliesse(); });

const Bilder = join(Ordner, "..", "bildschirm");
mkdirSync(Bilder, { recursive: true });

// Every device with a touch screen: all but the desktops.
const Geraete = Object.entries(devices).filter(([, d]) => d.hasTouch);

// The class of a device by its name and its shorter side.
function Klasse(name, { width, height }) {
    if (/Z (Fold|Flip)/.test(name)) return "fold";
    const kurz = Math.min(width, height);
    if (kurz >= 600) return "tablet";
    return kurz < 400 ? "small phone" : "large phone";
}

function PruefeMasse(masse, wo) {
    assert.equal(masse.schmal, true, `${wo}: the layout for fingers`);
    assert.ok(masse.text.groesse >= 16, `${wo}: the smallest text, ${JSON.stringify(masse.text)}`);
    assert.ok(masse.ziel.kante >= 44, `${wo}: the smallest target, ${JSON.stringify(masse.ziel)}`);
    assert.equal(masse.quer, false, `${wo}: no scrolling across`);
    assert.deepEqual(masse.draussen, [], `${wo}: nothing outside the page`);
}

// A device's name as part of a file's: "iPad (gen 7)" as "iPad-gen-7".
const Dateiname = (name) => name.replace(/\W+/g, "-").replace(/-$/, "");

// Devices whose view with the mode menu open is kept as a screenshot.
const MitBild = ["iPhone 15 Pro Max", "iPad (gen 7)", "iPad (gen 7) landscape", "Galaxy Tab S4", "Galaxy Tab S4 landscape"];

// A device's description as a context takes it: all but the browser it names.
const Kontext = ({ defaultBrowserType, ...optionen }) => optionen; // eslint-disable-line no-unused-vars

// The views of one device, each measured; the smallest text and target of all.
async function Ansichten(name, beschreibung) {
    const seite = await NeueSeite(umgebung, Kontext(beschreibung));
    try {
        const masse = [];
        const miss = async (wann) => {
            const m = await Masse(seite);
            PruefeMasse(m, `${name}, ${wann}`);
            masse.push(m);
        };
        await miss("at start");
        await Skript(seite, Zuege(0, 7345, 1592));
        await seite.click("#bNeu");
        for (const block of ["addiere", "die Zahl", "1592", "zu", "der Zahl", "7345"]) {
            await seite.click(`#lbAuswahl-${(await Ansicht(seite)).eintraege.indexOf(block)}`);
        }
        await miss("with a problem posed and answered");
        await seite.click("#Aufgabenart1");
        await seite.waitForSelector("#mWT", { state: "visible" });
        await miss("with the mode menu open");
        if (MitBild.includes(name)) {
            await seite.screenshot({ path: join(Bilder, `menue-${Dateiname(name)}.png`) });
        }
        // Each of the menu's captions on one line: none breaks inside a word.
        const zeilen = await seite.evaluate(() => [...document.querySelectorAll('[role="menuitemcheckbox"]')].map((e) => {
            const text = document.createRange();
            text.selectNodeContents(e);
            return new Set([...text.getClientRects()].map((k) => Math.round(k.bottom))).size;
        }));
        assert.deepEqual(zeilen, [1, 1], `${name}: the mode menu's captions each on one line`);
        await seite.click("#Aufgabenart1");
        // By its key the menu takes the focus, which would scroll to a menu off the screen.
        await seite.keyboard.press("Alt+Shift+A");
        await seite.waitForSelector("#mWT", { state: "visible" });
        await miss("with the mode menu opened by its key");
        await seite.keyboard.press("Escape");
        await seite.keyboard.press("Escape");
        await seite.click("#bPruefe");
        assert.equal((await Ansicht(seite)).panel0, "OK", `${name}: the answer composed`);
        await miss("after Prüfe");
        assert.deepEqual(seite.fehler, [], name);
        return {
            text: Math.min(...masse.map((m) => m.text.groesse)),
            ziel: Math.min(...masse.map((m) => m.ziel.kante)),
        };
    } finally {
        await seite.context().close();
    }
}

test(`all ${Geraete.length} phones and tablets of the device list: no scrolling across, nothing outside, ` +
     "text of 16 pixels and targets of 44 at least, in every view", { skip: NurChromium }, async (t) => {
    const klassen = new Map();
    const offen = [...Geraete];
    // Two devices at a time, each in a context of its own.
    const Arbeiter = async () => {
        for (let naechstes; (naechstes = offen.shift()) !== undefined;) {
            const [name, beschreibung] = naechstes;
            const befund = await Ansichten(name, beschreibung);
            const klasse = Klasse(name, beschreibung.viewport);
            const bisher = klassen.get(klasse) ?? { anzahl: 0, text: Infinity, ziel: Infinity };
            klassen.set(klasse, { anzahl: bisher.anzahl + 1, text: Math.min(bisher.text, befund.text),
                                  ziel: Math.min(bisher.ziel, befund.ziel) });
        }
    };
    await Promise.all([Arbeiter(), Arbeiter()]);
    for (const [klasse, { anzahl, text, ziel }] of klassen) {
        t.diagnostic(`${klasse}: ${anzahl} devices, smallest text ${text} px, smallest target ${ziel} px`);
    }
});

// The spread: the smallest phones, upright and sideways, a large iPhone, the
// largest phones, a fold each way and tablets each way.
const Auswahl = [
    "iPhone SE", "Galaxy Z Flip 6 Cover", "Galaxy S5", "Galaxy S5 landscape", "iPhone SE landscape",
    "iPhone 15 Pro Max", "iPhone 17 Pro Max landscape", "Pixel 10 Pro XL", "Galaxy Z Fold 6 Cover",
    "Galaxy Z Fold 7", "Galaxy Z Fold 7 landscape", "iPad (gen 7)", "iPad Pro 11 landscape", "Galaxy Tab S9",
    "Blackberry PlayBook landscape",
];

// Whether a phone may need a page scroll: one smaller than 360 x 640 or held
// sideways; a fold's inner screen is a tablet's.
function DarfRollen(name, { width, height }) {
    if (Klasse(name, { width, height }) === "tablet" || /Z Fold \d( landscape)?$/.test(name)) return false;
    return width > height || width < 360 || height < 640;
}

for (const name of Auswahl) {
    const { viewport, deviceScaleFactor, ...zusatz } = Kontext(devices[name]);
    const darf = DarfRollen(name, viewport) ? 1 : 0;
    test(`on ${name} (${viewport.width} x ${viewport.height}), by touch: a whole exercise in each mode, ` +
         `with ${darf ? "at most one page scroll" : "no page scroll"} each`, { skip: NurChromium }, async (t) => {
        const geraet = await Geraet(Engine, umgebung.adresse, viewport, deviceScaleFactor, zusatz);
        try {
            // Neu by its button and by its menu command, each where the page starts.
            const Faelle = [
                [false, "#bNeu", ["addiere", "die Zahl", "56", "zu", "734"]],
                [true, "#Neu1", ["734", "+", "56"]],
            ];
            for (const [wort, neu, bloecke] of Faelle) {
                const modus = wort ? "aaSprechgestalt" : "aaTerm";
                if (wort) {
                    await Tippe(geraet, "#Aufgabenart1");
                    await Tippe(geraet, "#mWT");
                }
                // Each exercise from the top of the page, where the pupil finds it.
                await geraet.evaluate(() => scrollTo(0, 0));
                geraet.seitenzuege = 0;
                await Skript(geraet, Zuege(0, 734, 56, { wort, zeile: 6 }));
                await Tippe(geraet, neu);
                for (const block of bloecke) {
                    await TippeBlock(geraet, block);
                    if (!darf) {
                        assert.deepEqual(await ImBlick(geraet, ["lbAuswahl", "GroupBox3", "bPruefe"]),
                                         ["lbAuswahl", "GroupBox3", "bPruefe"],
                                         `${modus}: the list, the answer and Prüfe in view while the pupil picks`);
                    }
                }
                await Tippe(geraet, "#bPruefe");
                const a = await Ansicht(geraet);
                assert.deepEqual([a.panel0, a.panel2, a.bild1], ["OK", "Wert: 790", true], modus);
                // The picture too where the screen is high enough for both.
                const urteil = [...(viewport.height >= 320 ? ["Image1"] : []), "StatusPanel0", "StatusPanel2"];
                assert.deepEqual(await ImBlick(geraet, urteil), urteil, `${modus}: "OK" and the value in view`);
                t.diagnostic(`${modus}: ${geraet.seitenzuege} page scrolls`);
                assert.ok(geraet.seitenzuege <= darf, `${modus}: ${geraet.seitenzuege} page scrolls`);
                if (!wort) await geraet.bildschirm(join(Bilder, `geraet-${Dateiname(name)}.png`));
            }
            assert.deepEqual(geraet.fehler, []);
        } finally {
            await geraet.schliesse();
        }
    });
}
