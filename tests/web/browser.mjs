// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a browser from Debian: Chromium driven headless through the
// DevTools protocol, Firefox ESR headless through WebDriver BiDi
// (SPRECHGESTALT_BROWSER=firefox), or WebKitGTK's MiniBrowser on an X display
// through classic WebDriver (SPRECHGESTALT_BROWSER=webkit). The built site served on 127.0.0.1, a fresh browser context for
// each page, and what the pupil sees read off the page as the desktop tests read
// the window.
import { createHash } from "node:crypto";
import { join } from "node:path";

import { chromium, firefox } from "playwright-core";

import { Starte } from "../../web/server.mjs";
import { StarteWebKit } from "./webkit.mjs";

export { Zuege } from "./zuege.mjs";

export const Ordner = join(process.env.SPRECHGESTALT_WEB_BUILD ?? "build-web/web", "seite");
// The window: the menu bar of 19 pixels above the client area of 665 x 493.
export const Fenster = { width: 665, height: 512 };

// The browser the tests run in.
export const Engine = process.env.SPRECHGESTALT_BROWSER ?? "chromium";
// firefoxUserPrefs: preferences for Firefox, such as the benchmarks' clock.
export function StarteBrowser({ firefoxUserPrefs } = {}) {
    if (Engine === "webkit") return StarteWebKit();
    if (Engine === "firefox") {
        return firefox.launch({ channel: "moz-firefox", executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr",
                                firefoxUserPrefs });
    }
    return chromium.launch({
        executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
        // Scroll bars as a pupil's browser shows them.
        ignoreDefaultArgs: ["--hide-scrollbars"],
    });
}

export async function Oeffne(startoptionen = {}) {
    const server = await Starte(Ordner);
    const browser = await StarteBrowser(startoptionen);
    return {
        adresse: `http://127.0.0.1:${server.address().port}/`,
        browser,
        server,
        async schliesse() {
            await browser.close();
            await new Promise((fertig) => server.close(fertig));
        },
    };
}

// Tests that need more of the browser than classic WebDriver gives, skipped in
// WebKit: answering a request in the server's place, switching the network
// off, reading the accessibility tree, starting a browser without a display.
export const OhneWebDriver = Engine === "webkit" &&
    "classic WebDriver cannot answer requests, switch the network off or read the accessibility tree";

// What the driving tool itself makes the browser report for the page: the
// service worker that a test's context blocks, and, for a screenshot in
// Firefox, playwright's style "body {}", which the page's policy refuses and
// Firefox reports by this style's hash. The tool's faults, not the page's.
const VomWerkzeug = [
    "Service Worker registration blocked by Playwright",
    `'sha256-${createHash("sha256").update("body {}").digest("base64")}'`,
];

// A fresh context and the page in it, once its engine is loaded; every
// failure of the page, and every breach of its security policy, is collected.
// With nachEinemLink, the tab shows the page once before, as when the pupil
// came by a link: no browser then lets the page close its tab. (Firefox lets a
// page close a tab that its driver opened and that has shown nothing else.)
export async function NeueSeite(umgebung, optionen = {}, { nachEinemLink = false } = {}) {
    const kontext = await umgebung.browser.newContext({ viewport: Fenster, serviceWorkers: "block", ...optionen });
    const seite = await kontext.newPage();
    seite.setDefaultTimeout(5000);
    seite.fehler = [];
    const melde = (text) => VomWerkzeug.some((teil) => text.includes(teil)) || seite.fehler.push(text);
    seite.on("pageerror", (fehler) => melde(fehler.message));
    seite.on("console", (meldung) => ["error", "warning"].includes(meldung.type()) && melde(meldung.text()));
    // Each page is left only once its engine has loaded: a download cut off by
    // leaving the page fails it, and that page would report the failure.
    const geladen = () => seite.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
    if (nachEinemLink) {
        await seite.goto(`${umgebung.adresse}?vorher`);
        await geladen();
    }
    await seite.goto(umgebung.adresse);
    await geladen();
    return seite;
}

// What Chromium says when Ende asks to close a tab that the page may not close;
// the page then shows that it has ended, as it should.
export const NichtGeschlossen = "Scripts may close only the windows that were opened by them.";

// Every property of the window that the handlers may change, by the names of
// the desktop tests' snapshot.
export function Ansicht(seite) {
    return seite.evaluate(() => {
        const e = (id) => document.getElementById(id);
        const sichtbar = (id) => e(id).checkVisibility();
        const an = (id) => e(id).getAttribute("aria-disabled") !== "true";
        const haken = (id) => e(id).getAttribute("aria-checked") === "true";
        const optionen = Array.from(e("lbAuswahl").children);
        return {
            pruefeSichtbar: sichtbar("bPruefe"),
            prfe1An: an("Prfe1"),
            wiederholeSichtbar: sichtbar("bWiederhole"),
            wiederhole1An: an("Wiederhole1"),
            bild1: sichtbar("Image1"),
            bild2: sichtbar("Image2"),
            memoSichtbar: sichtbar("Memo"),
            lTermAn: !e("lTerm").classList.contains("aus"),
            mTW: haken("mTW"),
            mWT: haken("mWT"),
            lTerm: e("lTerm").textContent,
            memo: e("Memo").value,
            antwort: e("lSprechgestalt").textContent,
            groupBox3: e("GroupBox3Titel").textContent,
            panel0: e("StatusPanel0").textContent,
            panel1: e("StatusPanel1").textContent,
            panel2: e("StatusPanel2").textContent,
            eintraege: optionen.map((option) => option.textContent),
            gewaehlt: optionen.findIndex((option) => option.getAttribute("aria-selected") === "true"),
        };
    });
}

// The four invariants of the window, as the desktop tests check them.
export function Invarianten(a) {
    const fehler = [];
    const gilt = (bedingung, text) => bedingung || fehler.push(text);
    gilt(a.pruefeSichtbar === a.prfe1An, "bPruefe shown exactly when Prfe1 is enabled");
    gilt(a.wiederholeSichtbar === a.wiederhole1An, "bWiederhole shown exactly when Wiederhole1 is enabled");
    gilt(!(a.bild1 && a.bild2), "at most one picture");
    gilt(!((a.bild1 || a.bild2) && a.pruefeSichtbar), "a picture only while Prüfe is hidden");
    gilt(a.panel2 === "" || (a.panel0 === "OK" && a.bild1), "panel 2 is empty except in Judged right");
    gilt(!a.pruefeSichtbar || (a.panel0 === "" && a.panel2 === ""), "both panels empty while Prüfe is open");
    gilt(a.mTW !== a.mWT, "exactly one mode item checked");
    gilt(a.memoSichtbar === a.mWT, "Memo shown exactly in mode aaSprechgestalt");
    gilt(a.lTermAn === !a.mWT, "lTerm disabled exactly in mode aaSprechgestalt");
    return fehler;
}

// A click where the control stands in the window, shown or not: what lies there
// takes it, as under a pupil's finger.
export async function KlickeAuf(seite, selektor) {
    const stelle = await seite.evaluate((s) => {
        const control = document.querySelector(s);
        const war = control.hidden;
        control.hidden = false;
        const kasten = control.getBoundingClientRect();
        control.hidden = war;
        return { x: kasten.x + kasten.width / 2, y: kasten.y + kasten.height / 2 };
    }, selektor);
    await seite.mouse.click(stelle.x, stelle.y);
}

// The last message said to a screen reader.
export function Gesagt(seite) {
    return seite.evaluate(() => globalThis.Sprechgestalt.Form1.Ansage.zuletzt);
}

// Scripted draws, as the desktop tests' script source gives them: every draw is
// answered from the list, and one beyond it fails the handler at once.
export function Skript(seite, antworten) {
    return seite.evaluate((antworten) => {
        const rest = [...antworten];
        globalThis.Sprechgestalt.engine.SetzeSkript({
            gesaet() {},
            ziehe(n) {
                if (rest.length === 0) throw new Error(`no answer left for a draw from [0, ${n})`);
                return rest.shift();
            },
        });
    }, antworten);
}
