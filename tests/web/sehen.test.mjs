// SPDX-License-Identifier: GPL-3.0-or-later
// The page for a pupil who sees less well: browser zoom enlarges the window,
// and where it no longer fits the narrow layout takes over; with the text
// spacing of WCAG 1.4.12 or a minimum font size, nothing is cut or covered and
// every control takes its own clicks; the focus marks stand out; high contrast
// and the dark scheme keep every mark and every text readable.
import assert from "node:assert/strict";
import { mkdirSync, rmSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { chromium } from "playwright-core";

import { Ansicht, Engine, NachZweiBildern, NeueSeite, Oeffne, Ordner, Skript, StarteBrowser, Zuege } from "./browser.mjs";
import { PruefeFokusmarken } from "./fokus.mjs";
import {
    ChromiumprofilMitMindestschrift, FirefoxMitMindestschrift, FuegeStilHinzu, Textabstand,
} from "./lesehilfen.mjs";

let umgebung;
before(async () => { umgebung = await Oeffne(); });
after(async () => { await umgebung.schliesse(); });

const Bilder = join(Ordner, "..", "bildschirm");
mkdirSync(Bilder, { recursive: true });
const NurChromiumUndFirefox = Engine === "webkit" && "MiniBrowser's WebDriver sets no zoom, font size or colours";

// A problem posed and an answer begun, by the mouse: the window in use.
async function Stelle(seite) {
    await Skript(seite, Zuege(0, 1592, 7345));
    await seite.click("#bNeu");
    for (const block of ["addiere", "die Zahl", "7345", "zu", "der Zahl", "1592"]) {
        await seite.click(`#lbAuswahl-${(await Ansicht(seite)).eintraege.indexOf(block)}`);
    }
}

// The controls with text, and the drawn size of each one's text: its font
// size times the pixels per CSS pixel.
const Texte = ["Ende1", "Aufgabenart1", "bNeu", "cbMult", "GroupBox1Titel", "lTerm", "GroupBox2Titel",
               "lbAuswahl-0", "GroupBox3Titel", "lSprechgestalt", "bPruefe", "StatusPanel0"];
const Gezeichnet = (seite) => seite.evaluate((ids) => Object.fromEntries(ids.map((id) => {
    const e = document.getElementById(id);
    const text = e.type === "checkbox" ? e.parentElement : e;
    return [id, parseFloat(getComputedStyle(text).fontSize) * devicePixelRatio];
})), Texte);

test("browser zoom enlarges the window: at 200 % and 400 % every text at least 1.8 and 3.5 times as large, in the narrow layout",
     { skip: NurChromiumUndFirefox }, async () => {
    // Zoom on a window of 1280 x 800: the viewport shrinks in CSS pixels as each
    // CSS pixel takes more of the screen's.
    const stufen = [[1, 1], [2, 1.8], [4, 3.5]];
    let normal;
    for (const [zoom, mindestens] of stufen) {
        const seite = await NeueSeite(umgebung, { viewport: { width: 1280 / zoom, height: 800 / zoom },
                                                  deviceScaleFactor: zoom });
        await Stelle(seite);
        const groessen = await Gezeichnet(seite);
        const lage = await seite.evaluate(() => ({
            schmal: document.documentElement.classList.contains("schmal"),
            quer: document.documentElement.scrollWidth > innerWidth,
        }));
        if (zoom === 1) {
            normal = groessen;
            assert.deepEqual(lage, { schmal: false, quer: false }, "at 100 % the desktop's geometry");
        } else {
            assert.deepEqual(lage, { schmal: true, quer: false }, `at ${zoom * 100} % the narrow layout`);
            for (const id of Texte) {
                assert.ok(groessen[id] >= mindestens * normal[id], `${id} at ${zoom * 100} %: ${groessen[id]} px, ` +
                          `${normal[id]} px at 100 %`);
            }
        }
        await seite.screenshot({ path: join(Bilder, `zoom-${zoom * 100}-${Engine}.png`), fullPage: true });
        assert.deepEqual(seite.fehler, []);
        await seite.context().close();
    }
});

// Nothing that the pupil needs is cut or covered: no caption runs out of its
// box, and a click in the middle of each control reaches that control.
async function PruefeNichtsVerdeckt(seite, wo) {
    const befund = await seite.evaluate(() => {
        const sichtbar = (e) => e.checkVisibility() && e.getBoundingClientRect().width > 0;
        const Boxen = '[role="menuitem"], #bNeu, #Panel1 label, .titel, #lTerm, #lSprechgestalt, [role="option"], ' +
                      "#bPruefe, #bWiederhole, .feld";
        const geschnitten = [...document.querySelectorAll(Boxen)].filter(sichtbar)
            .filter((e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
            .map((e) => e.id || e.textContent);
        const verdeckt = [];
        for (const e of document.querySelectorAll('[role="menuitem"], #bNeu, #Panel1 label, #lbAuswahl, #bPruefe, #bWiederhole')) {
            if (!sichtbar(e)) continue;
            e.scrollIntoView({ block: "center" });
            const k = e.getBoundingClientRect();
            const dort = document.elementFromPoint(k.x + k.width / 2, k.y + k.height / 2);
            if (dort === null || !(e === dort || e.contains(dort))) verdeckt.push(`${e.id || e.textContent} by ${dort?.id}`);
        }
        // Every control takes its own clicks: the pupil's answer shows whole.
        const antwort = document.getElementById("lSprechgestalt");
        const box = document.getElementById("GroupBox3").getBoundingClientRect();
        const a = antwort.getBoundingClientRect();
        return {
            geschnitten, verdeckt,
            antwortGanz: a.right <= box.right + 0.5 && a.bottom <= box.bottom + 0.5,
            quer: document.documentElement.scrollWidth > innerWidth,
        };
    });
    assert.deepEqual(befund, { geschnitten: [], verdeckt: [], antwortGanz: true, quer: false }, wo);
}

// Styles that the pupil's tool adds to the text: the spacing of WCAG 1.4.12, and
// a larger line height alone, which makes the captions taller but no wider.
const Abstaende = [
    ["the text spacing of WCAG 1.4.12", "abstand", Textabstand],
    ["a line height of twice the text alone", "zeilenhoehe", "* { line-height: 2 !important; }"],
];
for (const [was, bild, stil] of Abstaende) {
    test(`with ${was} nothing is cut or covered, and every control takes its own clicks`,
         { skip: NurChromiumUndFirefox }, async () => {
        const seite = await NeueSeite(umgebung, { viewport: { width: 1280, height: 800 } });
        await Stelle(seite);
        await FuegeStilHinzu(seite, stil);
        await seite.waitForFunction(() => document.documentElement.classList.contains("schmal"));
        await PruefeNichtsVerdeckt(seite, was);
        await seite.click("#bPruefe");
        assert.equal((await Ansicht(seite)).panel0, "OK");
        await seite.screenshot({ path: join(Bilder, `${bild}-${Engine}.png`), fullPage: true });
        assert.deepEqual(seite.fehler, []);
        await seite.context().close();
    });
}

// The open mode menu hangs below the menu bar: that is no text that the bar
// cannot hold.
test("a text style that the window still holds keeps the desktop geometry, also with the mode menu open", async () => {
    const seite = await NeueSeite(umgebung, { viewport: { width: 1280, height: 800 } });
    await seite.keyboard.press("Alt+Shift+A");
    const lage = async () => {
        await NachZweiBildern(seite);
        return seite.evaluate(() => ({
            probe: document.getElementById("Probe").getBoundingClientRect().width,
            schmal: document.documentElement.classList.contains("schmal"),
            offen: !document.getElementById("Aufgabenart1Menue").hidden,
        }));
    };
    const vorher = await lage();
    await FuegeStilHinzu(seite, "* { letter-spacing: 0.01em !important; }");
    const nachher = await lage();
    assert.ok(nachher.probe > vorher.probe, "the probe has grown, so the layout was chosen anew");
    assert.deepEqual([vorher.schmal, nachher.schmal, nachher.offen], [false, false, true]);
    assert.deepEqual(seite.fehler, []);
    await seite.context().close();
});

// A browser whose minimum font size is 24 pixels.
async function MitMindestschrift() {
    if (Engine === "firefox") {
        const browser = await StarteBrowser({ firefoxUserPrefs: FirefoxMitMindestschrift(24) });
        return { browser, schliesse: () => browser.close() };
    }
    const profil = ChromiumprofilMitMindestschrift(24);
    const kontext = await chromium.launchPersistentContext(profil, {
        executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", viewport: { width: 1280, height: 800 },
    });
    return {
        browser: { newContext: async () => kontext },
        schliesse: async () => { await kontext.close(); rmSync(profil, { recursive: true, force: true }); },
    };
}

test("with a minimum font size of 24 nothing is cut or covered, and every control takes its own clicks",
     { skip: NurChromiumUndFirefox }, async () => {
    const gross = await MitMindestschrift();
    try {
        const seite = await NeueSeite({ browser: gross.browser, adresse: umgebung.adresse },
                                      { viewport: { width: 1280, height: 800 } });
        // An 11-pixel caption stands as high as a line of 24 pixels: the browser draws it so.
        const probe = await seite.evaluate(() => document.getElementById("Probe").getBoundingClientRect().height);
        assert.ok(probe >= 24, `the browser draws the text at 24 pixels at least: a line of ${probe}`);
        await Stelle(seite);
        assert.equal(await seite.evaluate(() => document.documentElement.classList.contains("schmal")), true,
                     "the narrow layout, as the desktop geometry cannot hold the text");
        await PruefeNichtsVerdeckt(seite, "minimum font size");
        await seite.screenshot({ path: join(Bilder, `mindestschrift-${Engine}.png`), fullPage: true });
        assert.deepEqual(seite.fehler, []);
    } finally {
        await gross.schliesse();
    }
});

// The contrast of two colours given as rgb() or rgba() over white.
function Kontrast(a, b) {
    const hell = (farbe) => {
        const [r, g, bl] = farbe.match(/[\d.]+/g).slice(0, 3).map((k) => {
            const c = Number(k) / 255;
            return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
    };
    const [x, y] = [hell(a), hell(b)].sort((p, q) => q - p);
    return (x + 0.05) / (y + 0.05);
}

test("in normal colours, light and dark, in the desktop's geometry and for fingers, every focus mark changes by " +
     "3 : 1 at least as much as a line of 2 pixels around its control", { skip: NurChromiumUndFirefox }, async () => {
    const Lagen = [["the desktop's geometry", {}], ["the layout for fingers", { viewport: { width: 390, height: 844 },
                                                                               deviceScaleFactor: 2 }]];
    for (const farben of ["light", "dark"]) {
        for (const [lage, optionen] of Lagen) {
            const seite = await NeueSeite(umgebung, { colorScheme: farben, ...optionen });
            const wo = `${farben}, ${lage}`;
            await Stelle(seite);
            await seite.keyboard.press("Tab"); // the keyboard in use: the marks show
            await PruefeFokusmarken(umgebung.browser, seite, `${wo}, Prüfe open`, [
                "Ende1", "Neu1", "Prfe1", "Wiederhole1", "Aufgabenart1", "bNeu", "cbAdd", "lbAuswahl", "bPruefe"]);
            await seite.click("#bPruefe");
            await PruefeFokusmarken(umgebung.browser, seite, `${wo}, after Prüfe`, ["Prfe1", "bWiederhole"]);
            await seite.click("#Aufgabenart1");
            await seite.click("#mWT");
            await PruefeFokusmarken(umgebung.browser, seite, `${wo}, mode aaSprechgestalt`, ["Memo"]);
            await seite.context().close();
        }
    }
});

// The computed colour of each system colour, as the page's high contrast has it.
const Systemfarben = (seite) => seite.evaluate(() => Object.fromEntries(
    ["Highlight", "HighlightText", "GrayText", "CanvasText", "Canvas"].map((name) => {
        const probe = document.createElement("span");
        probe.style.color = name;
        document.body.append(probe);
        const farbe = getComputedStyle(probe).color;
        probe.remove();
        return [name, farbe];
    })));

test("in forced colours, light and dark, the selected block, every focus mark and the greyed state show in the system's colours",
     { skip: Engine !== "chromium" && "only Chromium's driver forces colours" }, async () => {
    for (const farben of ["light", "dark"]) {
        const seite = await NeueSeite(umgebung, { forcedColors: "active", colorScheme: farben });
        await Stelle(seite);
        const system = await Systemfarben(seite);
        const farbe = (selektor) => seite.evaluate((s) => {
            const stil = getComputedStyle(document.querySelector(s));
            return { grund: stil.backgroundColor, text: stil.color, rand: stil.outlineColor, umriss: stil.outlineStyle };
        }, selektor);
        const gewaehlt = "#lbAuswahl [aria-selected='true']";
        await seite.keyboard.press("Tab"); // the keyboard in use: the marks show
        await seite.focus("#bNeu");
        let f = await farbe(gewaehlt);
        assert.deepEqual([f.grund, f.text], [system.Highlight, system.HighlightText], `${farben}: the selected block, the list not focused`);
        await seite.focus("#lbAuswahl");
        f = await farbe(gewaehlt);
        assert.deepEqual([f.grund, f.text], [system.Highlight, system.HighlightText], `${farben}: the selected block, the list focused`);
        assert.equal((await farbe("#lbAuswahl")).umriss, "solid", `${farben}: the list's focus mark`);
        assert.equal((await farbe("#Wiederhole1")).text, system.GrayText, `${farben}: a greyed command`);
        assert.equal((await farbe("#lTerm")).text, system.CanvasText, `${farben}: the term, not greyed`);
        await seite.keyboard.press("Alt+Shift+W"); // the greyed command, entered by its letter
        for (const id of ["Prfe1", "Wiederhole1"]) {
            await seite.evaluate((id) => document.getElementById(id).focus(), id);
            f = await farbe(`#${id}`);
            assert.ok(f.grund === system.Highlight || (f.umriss === "solid" && f.rand === system.Highlight),
                      `${farben}: the focus on ${id}, ${JSON.stringify(f)}`);
        }
        await seite.keyboard.press("Escape");
        await seite.screenshot({ path: join(Bilder, `kontrast-${farben}.png`) });
        assert.deepEqual(seite.fehler, []);
        await seite.context().close();
    }
});

test("in the dark scheme every text is at least 4.5 : 1 against its ground, and the pictures keep their white square",
     { skip: NurChromiumUndFirefox }, async () => {
    for (const farben of ["light", "dark"]) {
        const seite = await NeueSeite(umgebung, { colorScheme: farben });
        await Stelle(seite);
        await seite.click("#bPruefe");
        await seite.waitForFunction(() => document.getElementById("Image1").complete);
        const texte = await seite.evaluate(() => {
            const grund = (e) => {
                for (let k = e; k !== null; k = k.parentElement) {
                    const farbe = getComputedStyle(k).backgroundColor;
                    if (!/rgba\(.*, 0\)$/.test(farbe) && farbe !== "transparent") return farbe;
                }
                return getComputedStyle(document.body).backgroundColor;
            };
            return [...document.querySelectorAll("#Form1 *")].filter((e) => e.checkVisibility() &&
                [...e.childNodes].some((k) => k.nodeType === Node.TEXT_NODE && k.textContent.trim() !== "") &&
                e.closest('[aria-disabled="true"], .ansage') === null)
                .map((e) => ({ text: e.textContent.trim().slice(0, 20), farbe: getComputedStyle(e).color, grund: grund(e) }));
        });
        for (const { text, farbe, grund } of texte) {
            assert.ok(Kontrast(farbe, grund) >= 4.5, `${farben}, "${text}": ${farbe} on ${grund}`);
        }
        // The picture's corner, as drawn.
        const ecke = await seite.evaluate(() => {
            const bild = document.getElementById("Image1");
            const leinwand = document.createElement("canvas");
            leinwand.width = 200;
            leinwand.height = 200;
            const maler = leinwand.getContext("2d");
            maler.drawImage(bild, 0, 0, 200, 200);
            return [...maler.getImageData(2, 2, 1, 1).data];
        });
        assert.deepEqual(ecke, [255, 255, 255, 255], `${farben}: the picture's white square`);
        await seite.screenshot({ path: join(Bilder, `farben-${farben}-${Engine}.png`) });
        assert.deepEqual(seite.fehler, []);
        await seite.context().close();
    }
});
