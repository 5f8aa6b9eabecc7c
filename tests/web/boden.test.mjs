// SPDX-License-Identifier: GPL-3.0-or-later
// The page as the oldest browsers of its list meet it, emulated in the engines
// here: by a script that the test's server writes into the page before the
// page's own, what that browser lacks of what the page uses is taken away (an
// API removed, a selector it does not know refused as it refuses one, the
// policy's keyword it does not know ignored, the style's rules of a selector it
// does not know dropped, as the style's standard drops them), and a whole
// exercise runs in each mode; where the browser is one the window is designed
// for, every control stands where the form puts it and every focus mark stands
// out. A browser older than the list gets a word that fits it, alone in the
// window. That each script parses there is the build's lowering, which the
// compatibility check reads.
import assert from "node:assert/strict";
import { mkdirSync, readFileSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join } from "node:path";
import { after, before, test } from "node:test";
import { createContext, runInContext } from "node:vm";

import {
    Engine, Fenster, OhneWebDriver, Ordner, Quellhash, Richtlinie, Skript, StarteBrowser, Zuege,
} from "./browser.mjs";
import { Meldungen } from "./meldungen.mjs";
import { WartendeEingaben } from "./eingabe.mjs";
import { PruefeFokusmarken } from "./fokus.mjs";
import { OrteDerControls } from "./geometrie.mjs";
import { GanzeUebung } from "./uebung.mjs";

// The site as each browser meets it, at /<number>/: its page with the policy
// as that browser reads it, without the keywords and directives it does not
// know (Safari before 16 knows no permission for WebAssembly alone, and so
// refuses it), and first of its scripts the one that takes away what else it
// lacks, let in by its hash.
const Emuliert = [];
const Ort = (fehlt) => {
    if (!Emuliert.includes(fehlt)) Emuliert.push(fehlt);
    return `/${Emuliert.indexOf(fehlt)}/`;
};
function Emulierte(seite, fehlt) {
    const vorher = `(${Entferne})(${JSON.stringify(fehlt)});`;
    const richtlinie = /(<meta http-equiv="Content-Security-Policy" content="[^"]*?script-src)([^"]*">)/;
    const text = Richtlinie(seite, fehlt.richtlinie ?? [])
        .replace(richtlinie, (_, anfang, rest) => `${anfang} ${Quellhash(vorher)}${rest}<script>${vorher}</script>`);
    if (!text.includes(vorher)) throw new Error("the page's policy was not found");
    return text;
}
// The last look of each exercise, to be opened.
const Bilder = join(Ordner, "..", "bildschirm");
mkdirSync(Bilder, { recursive: true });
const Typen = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".json": "application/json",
                ".png": "image/png" };

// What each browser lacks; the keyword wasm-unsafe-eval only Chrome 97,
// Firefox 102 and Safari 16 know, the directive worker-src Safari 15.5 (and
// Firefox 78 refuses no WebAssembly under a policy). BigInt (Safari 14) stays,
// as the driver's own scripts in the page need it: the compatibility check
// finds any use.
const Neu = ["Uint8Array.fromBase64", "HTMLElement.prototype.inert"];
const Alt = ["'wasm-unsafe-eval'", "worker-src"];
const VorSafari14 = {
    apis: [...Neu, "Element.prototype.replaceChildren", "MediaQueryList.prototype.addEventListener",
           "Performance.prototype.timeOrigin", "HTMLDialogElement.prototype.showModal"],
    selektoren: [":is(", ":where(", ":has(", ":focus-visible"],
    stil: [":is(", ":where(", ":has(", ":focus-visible", "selector(", "@layer"],
    richtlinie: Alt,
};
// An iPad held upright, as a school's tablet cart has them: a touch screen.
const IPad = { viewport: { width: 810, height: 1080 }, hasTouch: true };
// The smallest phone of its time.
const Telefon = { viewport: { width: 320, height: 568 }, hasTouch: true };
const Boden = {
    "Firefox ESR 115": {
        apis: ["Uint8Array.fromBase64"],
        selektoren: [],
        stil: [":has("],
        gestaltet: true,
        // Without :has() the mark stands around the box, not its caption.
        kaestchen: true,
    },
    "iOS 12.5": { ...VorSafari14, apis: [...VorSafari14.apis, "ResizeObserver"], geraet: IPad },
    "Safari 13.1": VorSafari14,
    "Chrome 80": {
        apis: [...Neu, "Element.prototype.replaceChildren"],
        selektoren: [":is(", ":where(", ":has("],
        stil: [":is(", ":where(", ":has(", "@layer"],
        richtlinie: ["'wasm-unsafe-eval'"],
        aufDerSeite: 4096,
    },
    // The last on Windows 7 and 8.1.
    "Chrome 109": {
        apis: ["Uint8Array.fromBase64"],
        selektoren: [],
        aufDerSeite: 4096,
    },
    "Firefox ESR 78": {
        apis: [...Neu, "HTMLDialogElement.prototype.showModal"],
        selektoren: [":has(", ":focus-visible"],
        stil: [":has(", ":focus-visible", "@layer"],
    },
    // macOS, before 15.4: no :has() and no :focus-visible.
    "Safari 15.0": {
        apis: [...Neu, "HTMLDialogElement.prototype.showModal"],
        selektoren: [":has(", ":focus-visible"],
        stil: [":has(", ":focus-visible", "@layer"],
        richtlinie: Alt,
        gestaltet: true,
        kaestchen: true,
    },
    "iPadOS 15.8": {
        apis: ["Uint8Array.fromBase64"],
        selektoren: [],
        richtlinie: ["'wasm-unsafe-eval'"],
        gestaltet: true,
        geraet: IPad,
    },
};

let browser;
let server;
before(async () => {
    browser = await StarteBrowser();
    server = createServer((anfrage, antwort) => {
        const [, nummer, datei] = new URL(anfrage.url, "http://ort").pathname.match(/^\/(\d+)\/(.*)$/);
        const seite = datei === "" || datei === "index.html";
        antwort.writeHead(200, { "Content-Type": Typen[seite ? ".html" : extname(datei)], "Cache-Control": "no-store" });
        const text = readFileSync(join(Ordner, seite ? "index.html" : datei));
        antwort.end(seite ? Emulierte(text.toString(), Emuliert[nummer]) : text);
    });
    await new Promise((fertig) => server.listen(0, "127.0.0.1", fertig));
});
after(async () => {
    await browser.close();
    server.closeAllConnections();
    await new Promise((fertig) => server.close(fertig));
});

// Runs in the page before its own scripts.
function Entferne({ apis, selektoren, stil = [], aufDerSeite }) {
    // The largest module the browser compiles on the page's own thread; a
    // larger one only apart (WebAssembly.compile, WebAssembly.instantiate).
    if (aufDerSeite !== undefined) {
        const Echt = WebAssembly.Module;
        WebAssembly.Module = class extends Echt {
            constructor(bytes) {
                if (bytes.byteLength > aufDerSeite) {
                    throw new RangeError("WebAssembly.Compile is disallowed on the main thread, " +
                                         "if the buffer size is larger than 4KB.");
                }
                super(bytes);
            }
        };
    }
    for (const pfad of apis) {
        const teile = pfad.split(".");
        const name = teile.pop();
        const ziel = teile.reduce((objekt, teil) => objekt[teil], globalThis);
        delete ziel[name];
        // What an object inherits stays unless covered.
        if (name in ziel) Object.defineProperty(ziel, name, { value: undefined, configurable: true });
    }
    const unbekannt = (selektor) => selektoren.some((teil) => selektor.includes(teil));
    for (const art of [Document.prototype, Element.prototype, DocumentFragment.prototype]) {
        for (const name of ["querySelector", "querySelectorAll", "matches", "closest"]) {
            const echt = art[name];
            if (echt === undefined) continue;
            art[name] = function (selektor) {
                if (unbekannt(selektor)) throw new DOMException(`'${selektor}' is not a valid selector.`, "SyntaxError");
                return echt.call(this, selektor);
            };
        }
    }
    // The style's rules whose selector names what the browser does not know;
    // an @supports selector() holds as the browser knows the selector, and
    // not at all where it does not know selector() ("selector(" in stil).
    const unbekanntImStil = (text) => stil.some((teil) => text.includes(teil));
    const gilt = (bedingung) => {
        const [, nicht, selektor] = bedingung.match(/^(not )?selector\((.*)\)$/) ?? [];
        if (selektor === undefined) return true;
        if (unbekanntImStil("selector(")) return false;
        return unbekanntImStil(selektor) === Boolean(nicht);
    };
    const verwirf = (liste) => {
        for (let i = 0; i < liste.cssRules.length;) {
            const regel = liste.cssRules[i];
            if (regel.selectorText !== undefined) {
                if (unbekanntImStil(regel.selectorText)) liste.deleteRule(i);
                else ++i;
            } else if (unbekanntImStil("@layer") && regel.constructor.name.startsWith("CSSLayer")) {
                liste.deleteRule(i); // an at-rule that the browser does not know, dropped whole
            } else if (regel.conditionText?.includes("selector(")) {
                // As the emulated browser reads it: its rules in its place, or none.
                const innen = gilt(regel.conditionText) ? [...regel.cssRules].map((r) => r.cssText) : [];
                liste.deleteRule(i);
                innen.forEach((text, k) => liste.insertRule(text, i + k));
            } else {
                if (regel.cssRules !== undefined) verwirf(regel);
                ++i;
            }
        }
    };
    addEventListener("DOMContentLoaded", () => {
        for (const blatt of document.styleSheets) verwirf(blatt);
    });
}

// The page as that browser takes it, in a fresh context, up to its first paint.
async function Geladen(fehlt, optionen = {}) {
    // (WebKit's driver knows no touch, and its display has no room for the tablet upright.)
    const geraet = OhneWebDriver ? {} : fehlt.geraet;
    const kontext = await browser.newContext({ viewport: Fenster, ...geraet, serviceWorkers: "block", ...optionen });
    const seite = WartendeEingaben(await kontext.newPage());
    seite.setDefaultTimeout(30000);
    await seite.goto(`http://127.0.0.1:${server.address().port}${Ort(fehlt)}`);
    return seite;
}
async function Seite(fehlt) {
    const seite = await Geladen(fehlt);
    await seite.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
    return seite;
}

for (const [name, fehlt] of Object.entries(Boden)) {
    test(`as ${name} meets the page, a whole exercise runs in each mode`, async () => {
        const seite = await Seite(fehlt);
        const fehler = [];
        // Firefox reports its refusal of the WebAssembly as the page's error.
        seite.on("pageerror", (f) => f.message.includes("'wasm-unsafe-eval'") || fehler.push(f.message));
        assert.equal(await seite.evaluate(() => globalThis.Sprechgestalt.engine.Art),
                     fehlt.richtlinie?.includes("'wasm-unsafe-eval'") ? "JavaScript" : "WebAssembly");

        await GanzeUebung(seite);
        assert.deepEqual(fehler, []);
        await seite.screenshot({ path: join(Bilder, `boden-${name.replaceAll(/\W+/g, "-")}-${Engine}.png`) });
        await seite.context().close();
    });
}

// The desktop's geometry, in a window of the desktop's size.
for (const [name, fehlt] of Object.entries(Boden).filter(([, { gestaltet }]) => gestaltet)) {
    test(`as ${name} shows the page, every control stands where the form puts it`, async () => {
        const seite = await Seite({ ...fehlt, geraet: undefined });
        await Skript(seite, Zuege(0, 734, 56));
        await seite.click("#bNeu");
        const [ist, soll] = await OrteDerControls(seite);
        assert.deepEqual(ist, soll);
        await seite.context().close();
    });
}

for (const [name, fehlt] of Object.entries(Boden).filter(([, { gestaltet }]) => gestaltet)) {
    test(`as ${name} shows the page, every focus mark stands out, the check boxes' too`, {
        // Its screenshots of a region compared in a page of their own: a second session, which ends the first.
        skip: OhneWebDriver && "WebKitWebDriver keeps one session at a time",
    }, async () => {
        const seite = await Seite(fehlt);
        await seite.keyboard.press("Tab"); // the keyboard in use: the marks show
        await PruefeFokusmarken(browser, seite, name, ["Ende1", "Aufgabenart1", "bNeu", "cbAdd", "cbDiv", "lbAuswahl"],
                                { kaestchen: fehlt.kaestchen });
        await seite.context().close();
    });
}

// Older than the list: no modules, or not the built-ins that the page's scripts need.
const Darunter = [
    ["an iPad on iOS 10.3", "Mozilla/5.0 (iPad; CPU OS 10_3_3 like Mac OS X) AppleWebKit/603.3.8 (KHTML, like Gecko) " +
     "Version/10.0 Mobile/14G60 Safari/602.1", "ios"],
    ["Chrome 70 on Windows 7", "Mozilla/5.0 (Windows NT 6.1; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) " +
     "Chrome/70.0.3538.110 Safari/537.36", "alt"],
];
for (const [name, userAgent, meldung] of Darunter) {
    test(`${name} says what to do, and nothing else`,
         { skip: OhneWebDriver && "the WebDriver here gives a session no user agent of its own" }, async () => {
        for (const geraet of [{}, Telefon]) {
            const seite = await Geladen({ apis: ["Object.fromEntries"], selektoren: [] }, { userAgent, ...geraet });
            await seite.waitForFunction((text) => document.getElementById("Laden").textContent === text,
                                        Meldungen[meldung]);
            assert.deepEqual(await seite.evaluate(() => ({
                zeile: document.getElementById("Laden").checkVisibility(),
                form: [...document.querySelectorAll("#Form1 > nav, #Flaeche, #Fehlerbox")]
                    .map((teil) => teil.checkVisibility()),
                quer: document.documentElement.scrollWidth > innerWidth,
                bereit: globalThis.Sprechgestalt !== undefined,
            })), { zeile: true, form: [false, false, false], quer: false, bereit: false }, JSON.stringify(geraet));
            // What a screen reader finds: the message, and nothing to tick.
            const [, gefunden] = (await seite.locator("body").ariaSnapshot()).match(/^- status: (.*)$/s) ?? [];
            assert.equal(gefunden?.startsWith('"') ? JSON.parse(gefunden) : gefunden, Meldungen[meldung]);
            await seite.context().close();
        }
    });
}

// Firefox 63 and 64 have Object.fromEntries but not globalThis, which no
// driver can take from a page, as its own scripts need it: there the page's
// first script runs on its own, in a realm without it, beside one with it.
test("Firefox 64, which lacks globalThis, is told that it is too old; Firefox 65 is not", () => {
    const wache = readFileSync(new URL("../../web/seite/wache.js", import.meta.url), "utf8");
    for (const [version, ohneGlobalThis, zuAlt] of [[64, true, true], [65, false, false]]) {
        const teile = [1, 2, 3].map(() => ({ style: {} }));
        const laden = { textContent: "", removeAttribute(name) { delete this[name]; }, hidden: "" };
        let gelesen = () => {};
        const welt = createContext({
            window: {},
            navigator: { userAgent: `Mozilla/5.0 (Windows NT 6.1; Win64; x64; rv:${version}.0) Gecko/20100101 Firefox/${version}.0` },
            document: {
                createElement: () => ({ noModule: false }),
                addEventListener: (_, weiter) => { gelesen = weiter; },
                querySelectorAll: () => teile,
                getElementById: () => laden,
            },
        });
        if (ohneGlobalThis) runInContext("delete globalThis.globalThis", welt);
        runInContext(wache, welt);
        gelesen();
        const gesagt = { zuAlt: welt.window.SprechgestaltZuAlt === true, zeile: laden.textContent,
                         weg: teile.map((teil) => teil.style.display === "none") };
        assert.deepEqual(gesagt, zuAlt ? { zuAlt, zeile: Meldungen.alt, weg: [true, true, true] }
                                       : { zuAlt, zeile: "", weg: [false, false, false] }, `Firefox ${version}`);
    }
});

// Where the browser knows no worker-src, the offline copy's worker falls to child-src.
for (const [name, fehlt] of Object.entries(Boden).filter(([, { richtlinie }]) => richtlinie?.includes("worker-src"))) {
    test(`as ${name} reads the policy, the page keeps its offline copy`, async () => {
        const seite = await Geladen(fehlt, { serviceWorkers: "allow" });
        // Bounded: a refused copy never becomes ready.
        assert.equal(await seite.evaluate(() => Promise.race([navigator.serviceWorker.ready.then(() => "bereit"),
            new Promise((fertig) => setTimeout(() => fertig("nicht bereit"), 15000))])), "bereit");
        await seite.context().close();
    });
}
