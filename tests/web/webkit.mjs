// SPDX-License-Identifier: GPL-3.0-or-later
// WebKitGTK's MiniBrowser, driven through WebKitWebDriver over classic W3C
// WebDriver, behind the few calls of playwright's page that the page tests
// make: each context is a WebDriver session with a browser of its own, keys and
// the pointer are WebDriver actions, and scripts run in the page. The browsers
// of a test file show on an X display of their own, as the wheel goes through
// the X server's pointer, which meets the topmost window of its display. This
// WebKitWebDriver speaks no BiDi: nothing here sees the page's console, so
// konsole.test.mjs reads it off MiniBrowser run on its own.
import { execFile, spawn } from "node:child_process";
import { writeFileSync } from "node:fs";
import { createServer } from "node:net";

import { Builder, Key, Origin } from "selenium-webdriver";

import { Namen } from "./dienste/zertifikat.mjs";

export const MiniBrowser = process.env.MINIBROWSER ?? "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
// Painted by Skia on the processor: without a GPU, WebKit's OpenGL here is
// Mesa's llvmpipe, and with Skia painting through it too, the compositor's and
// Skia's threads have crashed the web process now and then (a segfault inside
// swrast_dri.so, in about one of six runs of the model's replay), never the page.
export const SkiaAufDerCpu = { WEBKIT_SKIA_ENABLE_CPU_RENDERING: "1" };

const Tasten = {
    Alt: Key.ALT, Shift: Key.SHIFT, Control: Key.CONTROL, Tab: Key.TAB, Enter: Key.ENTER, Space: Key.SPACE,
    Backspace: Key.BACK_SPACE, Escape: Key.ESCAPE, Home: Key.HOME, End: Key.END, ArrowLeft: Key.ARROW_LEFT,
    ArrowUp: Key.ARROW_UP, ArrowRight: Key.ARROW_RIGHT, ArrowDown: Key.ARROW_DOWN, F2: Key.F2, Delete: Key.DELETE,
    PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN,
};
const Taste = (name) => Tasten[name] ?? (name.length === 1 ? name.toLowerCase() : null) ?? name;

const Pause = (ms) => new Promise((weiter) => setTimeout(weiter, ms));

// Asks bedingung() every takt ms until it gives a true value, which it returns;
// after zeit ms it fails with the message was() gives.
async function Bis(bedingung, was, { zeit = 5000, takt = 50 } = {}) {
    for (const ende = Date.now() + zeit; ; await Pause(takt)) {
        const wert = await bedingung();
        if (wert) return wert;
        if (Date.now() > ende) throw new Error(was());
    }
}

// A function of the test, run in the page with its argument, or a script's
// text; a promise it returns is awaited there.
const Skriptquelle = (funktion) =>
    typeof funktion === "string" ? funktion : `return (${funktion}).apply(null, arguments);`;

function FreierPort() {
    return new Promise((fertig, fehler) => {
        const probe = createServer().listen(0, "127.0.0.1", () => {
            const { port } = probe.address();
            probe.close(() => fertig(port));
        }).on("error", fehler);
    });
}

class Maus {
    constructor(seite) { this.seite = seite; this.x = 0; this.y = 0; }
    async move(x, y) {
        this.x = Math.round(x);
        this.y = Math.round(y);
        await this.seite.treiber.actions({ async: true }).move({ x: this.x, y: this.y, origin: Origin.VIEWPORT }).perform();
    }
    async click(x, y) {
        await this.move(x, y);
        await this.seite.treiber.actions({ async: true }).press().release().perform();
        await this.seite.naechsterFrame();
    }
    // A notch of the X server's wheel where the pointer stands: WebKit ends no
    // scroll that WebDriver's wheel began, so the list never came to rest.
    async wheel(dx, dy) {
        const [links, oben] = await this.seite.evaluate(() => [screenX + outerWidth - innerWidth,
                                                                screenY + outerHeight - innerHeight]);
        const knopf = dy > 0 ? "5" : dy < 0 ? "4" : dx > 0 ? "7" : "6";
        await new Promise((fertig, fehler) => execFile("xdotool", [
            "mousemove", String(links + this.x), String(oben + this.y), "click", knopf,
        ], { env: { ...process.env, DISPLAY: this.seite.kontext.anzeige } }, (f) => (f ? fehler(f) : fertig())));
    }
}

class Tastatur {
    constructor(seite) { this.seite = seite; }
    // "Alt+Shift+P": the modifiers down, the key pressed, the modifiers up.
    async press(folge) {
        const teile = folge.split("+").map(Taste);
        const aktion = this.seite.treiber.actions({ async: true });
        for (const teil of teile) aktion.keyDown(teil);
        for (const teil of teile.reverse()) aktion.keyUp(teil);
        await aktion.perform();
        await this.seite.naechsterFrame();
    }
    async type(text) {
        const aktion = this.seite.treiber.actions({ async: true });
        for (const zeichen of text) aktion.keyDown(zeichen).keyUp(zeichen);
        await aktion.perform();
        await this.seite.naechsterFrame();
    }
}

class Ort {
    constructor(seite, selektor) { this.seite = seite; this.selektor = selektor; }
    count() { return this.seite.evaluate((s) => document.querySelectorAll(s).length, this.selektor); }
    boundingBox() {
        return this.seite.evaluate((s) => {
            const k = document.querySelector(s)?.getBoundingClientRect();
            return k === undefined ? null : { x: k.x, y: k.y, width: k.width, height: k.height };
        }, this.selektor);
    }
    scrollIntoViewIfNeeded() {
        return this.seite.evaluate((s) => document.querySelector(s).scrollIntoView({ block: "nearest" }), this.selektor);
    }
}

// A session of its own, as playwright's context; closing it ends the browser.
class Kontext {
    constructor(treiber, anzeige) { this.treiber = treiber; this.anzeige = anzeige; this.offen = true; this.bekannt = []; }
    // A window that the page opens, as a page of its own.
    async waitForEvent(art) {
        if (art !== "page") throw new Error(`a context's event that WebDriver does not give: ${art}`);
        const neu = await Bis(async () => {
            const fenster = await this.treiber.getAllWindowHandles();
            return fenster.find((f) => !this.bekannt.includes(f));
        }, () => "no window opened");
        this.bekannt.push(neu);
        await this.treiber.switchTo().window(neu);
        return new Seite(this.treiber, this, neu);
    }
    async close() {
        if (!this.offen) return;
        this.offen = false;
        await this.treiber.quit();
    }
}

class Seite {
    constructor(treiber, kontext, fenster = null) {
        this.treiber = treiber;
        this.kontext = kontext;
        this.fenster = fenster;
        this.geschlossen = false;
        this.mouse = new Maus(this);
        this.keyboard = new Tastatur(this);
        this.zeit = 5000;
    }
    context() { return this.kontext; }
    // What a handler leaves for the next frame is done before the test reads
    // the page, as playwright's input waits for it.
    naechsterFrame() {
        return this.evaluate(() => new Promise((fertig) => requestAnimationFrame(() => requestAnimationFrame(fertig))))
            .catch(() => {}); // the window may have closed
    }
    isClosed() { return this.geschlossen; }
    async waitForEvent(art) {
        if (art !== "close") throw new Error(`a page's event that WebDriver does not give: ${art}`);
        await Bis(async () => !(await this.treiber.getAllWindowHandles()).includes(this.fenster),
                  () => "the window stayed open");
        this.geschlossen = true;
    }
    setDefaultTimeout(ms) { this.zeit = ms; }
    // Errors are collected only by the test's own listeners; see above.
    on() {}
    goto(adresse) { return this.treiber.get(adresse); }
    reload() { return this.treiber.navigate().refresh(); }
    title() { return this.treiber.getTitle(); }
    evaluate(funktion, argument) { return this.treiber.executeScript(Skriptquelle(funktion), argument); }
    waitForFunction(funktion, argument, { polling = 50, timeout = this.zeit } = {}) {
        return Bis(() => this.evaluate(funktion, argument), () => `waitForFunction: ${timeout} ms exceeded`,
                   { zeit: timeout, takt: polling });
    }
    locator(selektor) { return new Ort(this, selektor); }
    focus(selektor) { return this.evaluate((s) => document.querySelector(s).focus(), selektor); }
    textContent(selektor) { return this.evaluate((s) => document.querySelector(s).textContent, selektor); }
    getAttribute(selektor, name) {
        return this.evaluate(([s, name]) => document.querySelector(s).getAttribute(name), [selektor, name]);
    }
    isVisible(selektor) {
        return this.evaluate((s) => {
            const e = document.querySelector(s);
            if (e === null || !e.checkVisibility({ visibilityProperty: true })) return false;
            const k = e.getBoundingClientRect();
            return k.width > 0 && k.height > 0;
        }, selektor);
    }
    // Where playwright clicks: the middle of the element, scrolled into view.
    async mitte(selektor) {
        await this.waitForFunction((s) => document.querySelector(s)?.checkVisibility(), selektor);
        return this.evaluate((s) => {
            const e = document.querySelector(s);
            e.scrollIntoView({ block: "nearest", inline: "nearest" });
            const k = e.getBoundingClientRect();
            return { x: k.x + k.width / 2, y: k.y + k.height / 2 };
        }, selektor);
    }
    async click(selektor) {
        const { x, y } = await this.mitte(selektor);
        await this.mouse.click(x, y);
    }
    async hover(selektor) {
        const { x, y } = await this.mitte(selektor);
        await this.mouse.move(x, y);
    }
    async screenshot({ path }) {
        writeFileSync(path, Buffer.from(await this.treiber.takeScreenshot(), "base64"));
    }
}

// The window sized so that the page's viewport is the one asked for; the page
// learns of a new size a moment after the window has it.
async function SetzeViewport(treiber, { width, height }) {
    const innen = () => treiber.executeScript("return [innerWidth, innerHeight]");
    const aussen = await treiber.manage().window().getRect();
    const jetzt = await innen();
    await treiber.manage().window().setRect({
        width: aussen.width + width - jetzt[0], height: aussen.height + height - jetzt[1],
    });
    let zuletzt;
    await Bis(async () => {
        zuletzt = await innen();
        return zuletzt[0] === width && zuletzt[1] === height;
    }, () => `MiniBrowser gives a viewport of ${zuletzt.join(" x ")}, not ${width} x ${height}`, { takt: 20 });
}

// An X server of its own, on the first free display, which it names on a pipe
// once it takes connections; it ends with the test file, whatever ends that.
async function EigeneAnzeige({ width, height, skala }) {
    const xserver = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", `${width * skala}x${height * skala}x24`, "-nolisten", "tcp"],
                          { stdio: ["ignore", "ignore", "pipe", "pipe"] });
    process.once("exit", () => xserver.kill());
    // It tells of each display it found taken; that is said only should it fail.
    let gesagt = "";
    xserver.stderr.on("data", (teil) => { gesagt += teil; });
    const nummer = await new Promise((fertig, fehler) => {
        let gelesen = "";
        xserver.stdio[3].on("data", (teil) => {
            gelesen += teil;
            if (gelesen.includes("\n")) fertig(gelesen.trim());
        });
        xserver.on("exit", () => fehler(new Error(`Xvfb ended at its start: ${gesagt}`)));
    });
    return { anzeige: `:${nummer}`, xserver };
}

// WebKitWebDriver on a free port, and a browser that opens a session of its
// own for each context. WebKitWebDriver keeps one session at a time: a new
// context ends the one before, as the tests are done with it by then.
// zertifikat: a school's certificate, which each browser then takes for the
// names that it is good for; bildschirm: the screen's size as the page sees it,
// and by how much the desktop scales it (GDK_SCALE).
export async function StarteWebKit({ zertifikat, bildschirm = { width: 1280, height: 1024, skala: 1 } } = {}) {
    const { anzeige, xserver } = await EigeneAnzeige(bildschirm);
    const port = await FreierPort();
    const treiberdienst = spawn(process.env.WEBKITWEBDRIVER ?? "WebKitWebDriver", [`--port=${port}`], {
        stdio: ["ignore", "ignore", "inherit"],
        env: { ...process.env, ...SkiaAufDerCpu, DISPLAY: anzeige, GDK_SCALE: String(bildschirm.skala) },
    });
    const adresse = `http://127.0.0.1:${port}`;
    await Bis(() => {
        if (treiberdienst.exitCode !== null) throw new Error("WebKitWebDriver ended at its start");
        return fetch(`${adresse}/status`).then((antwort) => antwort.ok, () => false);
    }, () => "WebKitWebDriver did not start", { zeit: 10000 });
    let zuletzt = null;
    return {
        async newContext({ viewport } = {}) {
            await zuletzt?.close();
            const treiber = await new Builder().usingServer(adresse).withCapabilities({
                browserName: "MiniBrowser",
                // Popups as the tests open them, from a script rather than a click.
                "webkitgtk:browserOptions": {
                    binary: MiniBrowser, args: ["--automation", "--javascript-can-open-windows-automatically=true"],
                    ...(zertifikat && {
                        certificates: Namen.map((host) => ({ host, certificateFile: zertifikat.zertifikat })),
                    }),
                },
            }).build();
            const seite = new Seite(treiber, new Kontext(treiber, anzeige));
            zuletzt = seite.context();
            zuletzt.bekannt = await treiber.getAllWindowHandles();
            await SetzeViewport(treiber, viewport);
            return { newPage: async () => seite, close: () => zuletzt.close() };
        },
        async close() {
            await zuletzt?.close();
            for (const dienst of [treiberdienst, xserver]) {
                dienst.kill();
                await new Promise((fertig) => dienst.exitCode !== null ? fertig() : dienst.on("exit", fertig));
            }
        },
    };
}
