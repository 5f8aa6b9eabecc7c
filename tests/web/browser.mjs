// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a browser from Debian: Chromium driven headless through the
// DevTools protocol, Firefox ESR headless through WebDriver BiDi
// (SPRECHGESTALT_BROWSER=firefox), or WebKitGTK's MiniBrowser on an X display
// through classic WebDriver (SPRECHGESTALT_BROWSER=webkit). The built site served on 127.0.0.1, a fresh browser context for
// each page, and what the pupil sees read off the page as the desktop tests read
// the window.
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";

import { chromium, firefox } from "playwright-core";

import { Fenstergroesse } from "../../web/bau/Fensterbau.mjs";
import { LiesFormular } from "../../web/bau/Formular.mjs";
import { Starte } from "../../web/server.mjs";
import { WartendeEingaben } from "./eingabe.mjs";
import { StarteWebKit } from "./webkit.mjs";

export { Zuege } from "./zuege.mjs";

export const Ordner = join(process.env.SPRECHGESTALT_WEB_BUILD ?? "build-web/web", "seite");
// The one file that a teacher hands out, beside the site's page.
export const Einzeldatei = "Sprechgestalt.html";
// The files of the site, which its page and its offline copy use: all but that one.
export const Sitedateien = () => readdirSync(Ordner).filter((datei) => datei !== Einzeldatei);
// The release as a school downloads it (scripts/check-release leaves it in
// build-web/ausgabe, and the test command names it in SPRECHGESTALT_AUSGABE):
// its folder and the name of each of its files, which holds the version. Where
// none is named, the tests of its files are skipped.
export const Ausgabe = process.env.SPRECHGESTALT_AUSGABE;
export const Ausgabedatei = (muster) => {
    const datei = readdirSync(Ausgabe).find((name) => muster.test(name));
    if (datei === undefined) throw new Error(`the release in ${Ausgabe} has no file ${muster}`);
    return join(Ausgabe, datei);
};
export const OhneAusgabe = Ausgabe === undefined && "no release is named (SPRECHGESTALT_AUSGABE)";
// The offline copy's name, which the site's service worker holds: the release's
// version and the build's mark, made of the site's contents.
export const Kopiename = /^sprechgestalt-(\d+\.\d+\.\d+)-([0-9a-f]{16})$/;
export function Kopie(ordner = Ordner) {
    const name = readFileSync(join(ordner, "sw.js"), "utf8").match(/const Kopie = "([^"]*)"/)[1];
    const [, version, kennung] = name.match(Kopiename);
    return { version, kennung };
}

// The policy that the site's page in ordner states of itself, as its servers send it.
export const Seitenrichtlinie = (ordner = Ordner) => readFileSync(join(ordner, "index.html"), "utf8")
    .match(/http-equiv="Content-Security-Policy" content="([^"]+)"/)[1];
// A script's or a style's text as the page's policy names it, by its hash.
export const Quellhash = (text) => `'sha256-${createHash("sha256").update(text).digest("base64")}'`;
// The page's text with its policy as a browser reads it that does not know
// these keywords ("'wasm-unsafe-eval'") and directives ("worker-src"): without them.
export const Richtlinie = (text, unbekannt) => unbekannt.reduce((t, teil) => {
    const ohne = teil.startsWith("'") ? t.replace(` ${teil}`, "") : t.replace(new RegExp(`${teil} [^;]*; `), "");
    if (ohne === t) throw new Error(`the page's policy names no ${teil}`);
    return ohne;
}, text);
// The page copied alone, under another name, into a folder whose name has
// blanks and umlauts, as a teacher hands it out; gone when the tests end.
export function KopiereSeite() {
    const ordner = mkdtempSync(join(tmpdir(), "sprechgestalt-datei-"));
    const kopie = join(ordner, "Übungen für Klasse 3", "Rechnen in Worten.html");
    mkdirSync(dirname(kopie));
    copyFileSync(join(Ordner, Einzeldatei), kopie);
    process.once("exit", () => rmSync(ordner, { recursive: true, force: true }));
    return kopie;
}

// The window: the page's menu bar above the client area and the status bar, as
// the form gives them.
const fenster = Fenstergroesse(LiesFormular());
export const Fenster = { width: fenster.breite, height: fenster.hoehe };

// The browser the tests run in.
export const Engine = process.env.SPRECHGESTALT_BROWSER ?? "chromium";

// Firefox with a profile of its own for each context, made from one that
// trusts the school's certificate: a context is then a browser of its own.
function FirefoxMitZertifikat(start, { nss }) {
    return {
        async newContext(optionen) {
            const ordner = mkdtempSync(join(tmpdir(), "sprechgestalt-profil-"));
            for (const datei of ["cert9.db", "key4.db"]) copyFileSync(join(nss, datei), join(ordner, datei));
            const kontext = await firefox.launchPersistentContext(ordner, { ...start, ...optionen });
            const schliesse = kontext.close.bind(kontext);
            kontext.close = async () => {
                await schliesse();
                rmSync(ordner, { recursive: true, force: true });
            };
            return kontext;
        },
        close: async () => {},
    };
}

// firefoxUserPrefs: preferences for Firefox, such as the benchmarks' clock;
// zertifikat: a school's certificate (dienste/zertifikat.mjs), which the
// browser then trusts; bildschirm: the screen's size as the page sees it and
// its density ({ width, height, skala }), where the browser takes it from its
// start (Firefox, WebKit) rather than from each context (Chromium's screen).
export function StarteBrowser({ firefoxUserPrefs, zertifikat, bildschirm } = {}) {
    if (Engine === "webkit") return StarteWebKit({ zertifikat, bildschirm });
    if (Engine === "firefox") {
        const start = { channel: "moz-firefox", executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr",
                        firefoxUserPrefs,
                        ...(bildschirm && { env: { ...process.env, MOZ_HEADLESS_WIDTH: String(bildschirm.width),
                                                   MOZ_HEADLESS_HEIGHT: String(bildschirm.height) } }) };
        return zertifikat ? FirefoxMitZertifikat(start, zertifikat) : firefox.launch(start);
    }
    return chromium.launch({
        executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
        // Scroll bars as a pupil's browser shows them.
        ignoreDefaultArgs: ["--hide-scrollbars"],
        // Chromium finds the authorities that its user trusts under the home folder.
        ...(zertifikat && { env: { ...process.env, HOME: zertifikat.heim } }),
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
    Quellhash("body {}"),
];

// Two frames later: what the page does at its next drawing (a resize
// observer) is done.
export const NachZweiBildern = (seite) =>
    seite.evaluate(() => new Promise((fertig) => requestAnimationFrame(() => requestAnimationFrame(() => fertig()))));

// A fresh context and a tab in it, which collects the failures of its pages.
export async function NeuerTab(browser, optionen = {}) {
    const kontext = await browser.newContext({ viewport: Fenster, serviceWorkers: "block", ...optionen });
    const seite = WartendeEingaben(await kontext.newPage());
    // Bounds, not waits: as long as a busy old computer may take to load or draw.
    seite.setDefaultTimeout(30000);
    seite.fehler = [];
    const melde = (text) => VomWerkzeug.some((teil) => text.includes(teil)) || seite.fehler.push(text);
    seite.on("pageerror", (fehler) => melde(fehler.message));
    seite.on("console", (meldung) => ["error", "warning"].includes(meldung.type()) && melde(meldung.text()));
    return seite;
}

// A fresh context and the page in it, once its engine is loaded; every
// failure of the page, and every breach of its security policy, is collected.
// With nachEinemLink, the tab shows the page once before, as when the pupil
// came by a link: no browser then lets the page close its tab. (Firefox lets a
// page close a tab that its driver opened and that has shown nothing else.)
export async function NeueSeite(umgebung, optionen = {}, { nachEinemLink = false } = {}) {
    const seite = await NeuerTab(umgebung.browser, optionen);
    // Each page is left only once its engine has loaded: a download cut off by
    // leaving the page fails it, and that page would report the failure. The
    // test begins once the window has been drawn, as the pupil begins once it
    // shows: WebKit, busy, draws it first a second or two after it could run.
    const geladen = () => seite.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
    if (nachEinemLink) {
        await seite.goto(`${umgebung.adresse}?vorher`);
        await geladen();
    }
    await seite.goto(umgebung.adresse);
    await geladen();
    await NachZweiBildern(seite);
    return seite;
}

// What Chromium says when Ende asks to close a tab that the page may not close;
// the page then shows that it has ended, as it should.
export const NichtGeschlossen = "Scripts may close only the windows that were opened by them.";

// Every property of the window that the handlers may change, as the desktop
// tests' snapshot describes it: each field read off its control.
const { felder } = JSON.parse(readFileSync(new URL("../modell/Ansicht.json", import.meta.url), "utf8"));
export function Ansicht(seite) {
    return seite.evaluate((felder) => {
        const e = (id) => document.getElementById(id);
        const optionen = (id) => Array.from(e(id).children);
        const lies = {
            sichtbar: (id) => e(id).checkVisibility(),
            // A menu command is greyed by its state, a label by its class.
            an: (id) => e(id).getAttribute("aria-disabled") !== "true",
            haken: (id) => e(id).getAttribute("aria-checked") === "true",
            // A group box's caption is its title; Memo's text its value.
            text: (id) => {
                const control = e(`${id}Titel`) ?? e(id);
                return control.tagName === "TEXTAREA" ? control.value : control.textContent;
            },
            eintraege: (id) => optionen(id).map((option) => option.textContent),
            gewaehlt: (id) => optionen(id).findIndex((option) => option.getAttribute("aria-selected") === "true"),
            gesagt: () => globalThis.Sprechgestalt.Form1.Ansage.zuletzt,
        };
        return Object.fromEntries(felder.map(([name, id, eigenschaft]) => [name, lies[eigenschaft](id)]));
    }, felder);
}

// A click where the control stands in the window, shown or not: what lies there
// takes it, as under a pupil's finger. Where the page is longer than the
// screen, the pupil has brought the control into view first.
export async function KlickeAuf(seite, selektor) {
    const stelle = await seite.evaluate((s) => {
        const control = document.querySelector(s);
        if (!control.hidden) control.scrollIntoView({ block: "nearest" });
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
