// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a tablet, under a finger: real touch events, in Chromium through
// the DevTools protocol's touch input and in Firefox ESR through WebDriver
// BiDi's touch pointer (playwright's taps do nothing in Firefox, so Firefox is
// driven here over BiDi directly). Both headless, at a density of 2, and both
// collect every error and warning of the page's console.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { chromium } from "playwright-core";
import WebSocket from "ws";

const Pause = (ms) => new Promise((weiter) => setTimeout(weiter, ms));
const Aufruf = (funktion, argument) => `(${funktion})(${JSON.stringify(argument)})`;
// A finger held as long as a browser takes it for a long press.
const Gehalten = 1000;

// Chromium emulating a tablet: a mobile viewport, a touch screen and no mouse.
async function ChromiumTablet(adresse, viewport) {
    const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium" });
    const kontext = await browser.newContext({
        viewport, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
    });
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
        bildschirm: (pfad) => seite.screenshot({ path: pfad }),
        schliesse: () => browser.close(),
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
async function FirefoxTablet(adresse, viewport) {
    const profil = mkdtempSync(join(tmpdir(), "sprechgestalt-firefox-"));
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
    await bidi.sende("browsingContext.setViewport", { context, viewport, devicePixelRatio: 2 });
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

// The page on a tablet of the given viewport, once its engine has loaded.
export async function Tablet(engine, adresse, viewport) {
    const tablet = await (engine === "firefox" ? FirefoxTablet : ChromiumTablet)(adresse, viewport);
    for (const ende = Date.now() + 10000; !(await tablet.evaluate(() => globalThis.Sprechgestalt !== undefined));
         await Pause(50)) {
        if (Date.now() > ende) throw new Error("the engine did not load");
    }
    return tablet;
}
