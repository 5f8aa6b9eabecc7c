// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a tablet or a phone, under a finger: real touch events, in
// Chromium through the DevTools protocol's touch input and in Firefox ESR
// through WebDriver BiDi's touch pointer (playwright's taps do nothing in
// Firefox, so Firefox is driven here over BiDi directly). Both headless, at the
// device's density, and both collect every error and warning of the page's
// console. Each has a touch screen's coarse pointer, which cannot hover. The
// device can be turned: its viewport changes.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { chromium } from "playwright-core";
import WebSocket from "ws";

import { Ansicht, Engine } from "./browser.mjs";
import { Eingabe } from "./eingabe.mjs";
import { ChromiumprofilMitMindestschrift, FirefoxMitMindestschrift } from "./lesehilfen.mjs";

const Pause = (ms) => new Promise((weiter) => setTimeout(weiter, ms));
const Aufruf = (funktion, argument) => `(${funktion})(${JSON.stringify(argument)})`;
// A finger held as long as a browser takes it for a long press.
const Gehalten = 1000;

// Chromium emulating a tablet or a phone: a mobile viewport, a touch screen and
// no mouse; zusatz, what else a device's description gives, its user agent, and
// the pupil's minimum font size (mindestschrift), which a profile of its own keeps.
async function ChromiumGeraet(adresse, viewport, dichte, { mindestschrift, ...zusatz }) {
    const programm = { executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium" };
    const optionen = { viewport, deviceScaleFactor: dichte, hasTouch: true, isMobile: true, ...zusatz };
    let kontext, schliesse;
    if (mindestschrift === undefined) {
        const browser = await chromium.launch(programm);
        kontext = await browser.newContext(optionen);
        schliesse = () => browser.close();
    } else {
        const profil = ChromiumprofilMitMindestschrift(mindestschrift);
        kontext = await chromium.launchPersistentContext(profil, { ...programm, ...optionen });
        schliesse = async () => {
            await kontext.close();
            rmSync(profil, { recursive: true, force: true });
        };
    }
    const seite = await kontext.newPage();
    const fehler = [];
    seite.on("pageerror", (f) => fehler.push(f.message));
    seite.on("console", (m) => ["error", "warning"].includes(m.type()) && fehler.push(m.text()));
    await seite.goto(adresse);
    const cdp = await kontext.newCDPSession(seite);
    const beruehre = (type, x, y) => cdp.send("Input.dispatchTouchEvent", {
        type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1 }],
    });
    return {
        fehler,
        evaluate: (funktion, argument) => seite.evaluate(Aufruf(funktion, argument)),
        async tippe(x, y) {
            await beruehre("touchStart", x, y);
            await beruehre("touchEnd");
        },
        halte: (x, y) => cdp.send("Input.synthesizeTapGesture", { x, y, duration: Gehalten, gestureSourceType: "touch" }),
        async wische(x, y, dy) {
            await beruehre("touchStart", x, y);
            for (let schritt = 1; schritt <= 10; ++schritt) await beruehre("touchMove", x, y + (dy * schritt) / 10);
            await beruehre("touchEnd");
        },
        drehe: (neu) => seite.setViewportSize(neu),
        bildschirm: (pfad) => seite.screenshot({ path: pfad }),
        schliesse,
    };
}

// A client of WebDriver BiDi over its web socket: commands and their answers,
// and the log's entries.
async function Bidi(adresse, aufEintrag) {
    const sockel = new WebSocket(adresse);
    await new Promise((fertig, fehler) => sockel.once("open", fertig).once("error", fehler));
    const offen = new Map();
    let nummer = 0;
    sockel.on("message", (daten) => {
        const nachricht = JSON.parse(daten);
        if (nachricht.method === "log.entryAdded") return aufEintrag(nachricht.params);
        const warte = offen.get(nachricht.id);
        if (warte === undefined) return;
        offen.delete(nachricht.id);
        if (nachricht.type === "error") warte.nein(new Error(`${nachricht.error}: ${nachricht.message}`));
        else warte.ja(nachricht.result);
    });
    return {
        sende: (method, params = {}) => new Promise((ja, nein) => {
            offen.set(++nummer, { ja, nein });
            sockel.send(JSON.stringify({ id: nummer, method, params }));
        }),
        schliesse: () => sockel.close(),
    };
}

// Firefox ESR with a fresh profile of its own.
async function FirefoxGeraet(adresse, viewport, dichte, { mindestschrift }) {
    const profil = mkdtempSync(join(tmpdir(), "sprechgestalt-firefox-"));
    // A touch screen, as Firefox sees one: a coarse pointer that cannot hover.
    const einstellungen = { "ui.primaryPointerCapabilities": 1, "ui.allPointerCapabilities": 1,
                            ...(mindestschrift === undefined ? {} : FirefoxMitMindestschrift(mindestschrift)) };
    writeFileSync(join(profil, "user.js"), Object.entries(einstellungen)
        .map(([name, wert]) => `user_pref(${JSON.stringify(name)}, ${wert});\n`).join(""));
    const browser = spawn(process.env.FIREFOX ?? "/usr/bin/firefox-esr", [
        "--headless", "--no-remote", "--profile", profil, "--remote-debugging-port=0", "about:blank",
    ], { stdio: ["ignore", "ignore", "pipe"] });
    let ausgabe = "";
    const sockel = await new Promise((fertig, fehler) => {
        browser.stderr.on("data", (teil) => {
            ausgabe += teil;
            const treffer = ausgabe.match(/WebDriver BiDi listening on (ws:\/\/\S+)/);
            if (treffer) fertig(treffer[1]);
        });
        browser.on("exit", () => fehler(new Error(`Firefox ended before it listened:\n${ausgabe}`)));
    });
    const fehler = [];
    const bidi = await Bidi(`${sockel}/session`, (eintrag) => {
        if (["error", "warn"].includes(eintrag.level)) fehler.push(eintrag.text);
    });
    await bidi.sende("session.new", { capabilities: {} });
    await bidi.sende("session.subscribe", { events: ["log.entryAdded"] });
    const [{ context }] = (await bidi.sende("browsingContext.getTree")).contexts;
    const drehe = (neu) => bidi.sende("browsingContext.setViewport", { context, viewport: neu, devicePixelRatio: dichte });
    await drehe(viewport);
    await bidi.sende("browsingContext.navigate", { context, url: adresse, wait: "complete" });
    const finger = (schritte) => bidi.sende("input.performActions", {
        context,
        actions: [{ type: "pointer", id: "finger", parameters: { pointerType: "touch" }, actions: schritte }],
    });
    const punkt = (x, y, duration = 0) => ({ type: "pointerMove", x: Math.round(x), y: Math.round(y), duration });
    return {
        fehler,
        async evaluate(funktion, argument) {
            const { result, exceptionDetails } = await bidi.sende("script.evaluate", {
                expression: `(async () => JSON.stringify(await ${Aufruf(funktion, argument)}) ?? "null")()`,
                target: { context }, awaitPromise: true,
            });
            if (exceptionDetails !== undefined) throw new Error(exceptionDetails.text);
            return JSON.parse(result.value);
        },
        tippe: (x, y) => finger([punkt(x, y), { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }]),
        halte: (x, y) => finger([
            punkt(x, y), { type: "pointerDown", button: 0 }, { type: "pause", duration: Gehalten },
            { type: "pointerUp", button: 0 },
        ]),
        wische: (x, y, dy) => finger([
            punkt(x, y), { type: "pointerDown", button: 0 }, punkt(x, y + dy, 200), { type: "pointerUp", button: 0 },
        ]),
        drehe,
        async bildschirm(pfad) {
            const { data } = await bidi.sende("browsingContext.captureScreenshot", { context });
            writeFileSync(pfad, Buffer.from(data, "base64"));
        },
        async schliesse() {
            await bidi.sende("session.end").catch(() => {});
            bidi.schliesse();
            browser.kill();
            await new Promise((fertig) => (browser.exitCode !== null ? fertig() : browser.once("exit", fertig)));
            rmSync(profil, { recursive: true, force: true });
        },
    };
}

// The page on a device of the given viewport and density, once its engine has
// loaded and it has been drawn.
export async function Geraet(engine, adresse, viewport, dichte = 2, zusatz = {}) {
    const geraet = await (engine === "firefox" ? FirefoxGeraet : ChromiumGeraet)(adresse, viewport, dichte, zusatz);
    const tippe = geraet.tippe;
    geraet.tippe = (x, y) => Eingabe(geraet, "click", () => tippe(x, y));
    for (const ende = Date.now() + 10000; !(await geraet.evaluate(() => globalThis.Sprechgestalt !== undefined));
         await Pause(50)) {
        if (Date.now() > ende) throw new Error("the engine did not load");
    }
    // Two frames later the page has been drawn: a busy Firefox that has not drawn
    // it yet hands a tap to nothing, and the pupil taps only what shows.
    await geraet.evaluate(() => new Promise((fertig) => requestAnimationFrame(() => requestAnimationFrame(() => fertig(true)))));
    return geraet;
}

// The smallest text and the smallest target that the pupil sees now, each with
// the control it belongs to; and how the page stands in the screen: whether it
// scrolls across, and what stands outside the page that the pupil can scroll or
// outside its own control.
export const Masse = (geraet) => geraet.evaluate(() => {
    const sichtbar = (e) => e.checkVisibility({ visibilityProperty: true, opacityProperty: true }) &&
        e.getBoundingClientRect().width > 1 && !e.closest(".ansage");
    const name = (e) => e.id || e.closest("[id]")?.id || e.tagName;
    let text = { groesse: Infinity };
    for (const e of document.querySelectorAll("#Form1 *")) {
        const eigenerText = [...e.childNodes].some((k) => k.nodeType === Node.TEXT_NODE && k.textContent.trim() !== "");
        const groesse = parseFloat(getComputedStyle(e).fontSize);
        if (eigenerText && sichtbar(e) && groesse < text.groesse) text = { groesse, control: name(e) };
    }
    let ziel = { kante: Infinity };
    const Ziele = '[role="menuitem"], [role="menuitemcheckbox"], #bNeu, #Panel1 label, [role="option"], #bPruefe, #bWiederhole';
    for (const e of document.querySelectorAll(Ziele)) {
        if (!sichtbar(e)) continue;
        const k = e.getBoundingClientRect();
        const kante = Math.min(k.width, k.height);
        if (kante < ziel.kante) ziel = { kante, breite: k.width, hoehe: k.height, control: name(e) };
    }
    const seite = document.documentElement;
    const draussen = [];
    // The blocks scroll inside the list, which stands in the page itself.
    for (const e of document.querySelectorAll("#Form1 *:not(#Probe, .ansage, .ansage *, #lbAuswahl *)")) {
        if (!sichtbar(e)) continue;
        const k = e.getBoundingClientRect();
        const oben = k.top + scrollY, unten = k.bottom + scrollY;
        if (k.left < -0.5 || k.right > seite.clientWidth + 0.5 || oben < -0.5 || unten > seite.scrollHeight + 0.5) {
            draussen.push(`${name(e)} ${Math.round(k.left)}..${Math.round(k.right)} x ${Math.round(oben)}..${Math.round(unten)}`);
        }
    }
    // No text past the screen's sides, even where its box stays inside: each
    // text's line boxes.
    const zeilen = document.createRange();
    for (const e of document.querySelectorAll("#Form1 *:not(#Probe, .ansage, .ansage *)")) {
        if (!sichtbar(e)) continue;
        for (const knoten of e.childNodes) {
            if (knoten.nodeType !== Node.TEXT_NODE || knoten.textContent.trim() === "") continue;
            zeilen.selectNodeContents(knoten);
            for (const k of zeilen.getClientRects()) {
                if (k.left < -0.5 || k.right > seite.clientWidth + 0.5) {
                    draussen.push(`the text of ${name(e)} ${Math.round(k.left)}..${Math.round(k.right)}`);
                }
            }
        }
    }
    // Each control's caption whole inside the control: its text's line boxes.
    for (const e of document.querySelectorAll(Ziele)) {
        if (!sichtbar(e)) continue;
        const rahmen = e.getBoundingClientRect();
        const inhalt = document.createRange();
        inhalt.selectNodeContents(e);
        for (const k of inhalt.getClientRects()) {
            if (k.left < rahmen.left - 0.5 || k.right > rahmen.right + 0.5 ||
                k.top < rahmen.top - 0.5 || k.bottom > rahmen.bottom + 0.5) {
                draussen.push(`the caption of ${name(e)} ${Math.round(k.left)}..${Math.round(k.right)} x ` +
                              `${Math.round(k.top)}..${Math.round(k.bottom)} past the control's ` +
                              `${Math.round(rahmen.left)}..${Math.round(rahmen.right)} x ` +
                              `${Math.round(rahmen.top)}..${Math.round(rahmen.bottom)}`);
            }
        }
    }
    return {
        text, ziel, draussen,
        schmal: seite.classList.contains("schmal"),
        quer: seite.scrollWidth > innerWidth,
        massstab: visualViewport.scale,
    };
});

// The middle of an element, and whether it stands whole inside the list.
export const Lage = (geraet, selektor) => geraet.evaluate((s) => {
    const k = document.querySelector(s).getBoundingClientRect();
    const liste = document.getElementById("lbAuswahl").getBoundingClientRect();
    return { x: k.x + k.width / 2, y: k.y + k.height / 2, sichtbar: k.top >= liste.top && k.bottom <= liste.bottom };
}, selektor);

// Where the page is longer than the screen, the pupil first brings a control
// that stands outside it into view; the device counts these scrolls.
async function InSicht(geraet, selektor, block) {
    const gerollt = await geraet.evaluate(([s, b]) => {
        const control = document.querySelector(s);
        const k = control.getBoundingClientRect();
        if (k.top >= 0 && k.bottom <= innerHeight + 0.5) return false;
        control.scrollIntoView({ block: b });
        return true;
    }, [selektor, block]);
    if (gerollt) geraet.seitenzuege = (geraet.seitenzuege ?? 0) + 1;
}

// A tap in the middle of a control, once it is in view.
export async function Tippe(geraet, selektor) {
    await InSicht(geraet, selektor, "center");
    const { x, y } = await Lage(geraet, selektor);
    await geraet.tippe(x, y);
}

// Until the list has stood still for two looks in a row, at a whole item or at
// its end, where the last block stands whole at the bottom of a list that the
// screen's height sizes.
async function ListeRuht(geraet) {
    let zuletzt = null;
    for (const ende = Date.now() + 5000; ; await Pause(100)) {
        const [oben, hoehe, ganzUnten] = await geraet.evaluate(() => {
            const liste = document.getElementById("lbAuswahl");
            return [liste.scrollTop, liste.firstElementChild.offsetHeight,
                    liste.scrollTop >= liste.scrollHeight - liste.clientHeight - 1];
        });
        if (oben === zuletzt && (oben % hoehe === 0 || ganzUnten)) return;
        zuletzt = oben;
        if (Date.now() > ende) throw new Error(`the list did not come to rest (${oben})`);
    }
}

// Swipes the list, a few items at a time, until the block stands whole in it,
// and taps it; gives the composed answer before and after. Firefox driven over
// BiDi hands a swipe's touch events to the page but pans nothing; there, after
// the swipe, the list is scrolled by two items for the pupil.
async function TippeBaustein(geraet, zeile) {
    const selektor = `#lbAuswahl-${zeile}`;
    await InSicht(geraet, "#lbAuswahl", "nearest");
    for (let zuege = 0; !(await Lage(geraet, selektor)).sichtbar; ++zuege) {
        if (zuege >= 8) throw new Error(`the block of row ${zeile} came not into view`);
        const liste = await Lage(geraet, "#lbAuswahl");
        const block = await Lage(geraet, selektor);
        const richtung = block.y > liste.y ? 1 : -1;
        await geraet.wische(liste.x, liste.y, -60 * richtung);
        if (Engine === "firefox") {
            await geraet.evaluate((r) => {
                const l = document.getElementById("lbAuswahl");
                l.scrollBy(0, 2 * l.firstElementChild.offsetHeight * r);
            }, richtung);
        }
        await ListeRuht(geraet);
    }
    // A list taller than the screen (large text on a phone held sideways)
    // shows the block whole once the page has brought it into view.
    await InSicht(geraet, selektor, "nearest");
    const antwort = () => geraet.evaluate(() => document.getElementById("lSprechgestalt").textContent);
    const vorher = await antwort();
    const { x, y } = await Lage(geraet, selektor);
    await geraet.tippe(x, y);
    return [vorher, await antwort()];
}

// Taps the block of the given text, wherever it stands in the list, and sees
// that it was added to the composed answer.
export async function TippeBlock(geraet, text) {
    const zeile = (await Ansicht(geraet)).eintraege.indexOf(text);
    assert.ok(zeile >= 0, `the block "${text}" is listed`);
    const [vorher, nachher] = await TippeBaustein(geraet, zeile);
    assert.equal(nachher, `${vorher}${text} `, `the tap on "${text}" picked it`);
}

// Which of the given controls stand whole in the screen.
export const ImBlick = (geraet, ids) => geraet.evaluate((ids) => ids.filter((id) => {
    const k = document.getElementById(id).getBoundingClientRect();
    return k.top >= -0.5 && k.bottom <= innerHeight + 0.5 && k.left >= -0.5 && k.right <= innerWidth + 0.5;
}), ids);

// Nothing selected, nothing zoomed, the page where it was.
export const Unberuehrt = (geraet) => geraet.evaluate(() => ({
    auswahl: getSelection().toString(),
    massstab: visualViewport.scale,
    seite: [scrollX, scrollY, visualViewport.offsetLeft, visualViewport.offsetTop],
}));
export const Ruhig = { auswahl: "", massstab: 1, seite: [0, 0, 0, 0] };
