// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's older browser engines, through PyQt: QtWebEngine 5.15 (Chromium 87),
// QtWebEngine 6.4 (Chromium 102) and QtWebKit 5.212 (a WebKit of Safari 10's
// time), each in a window of its own on a display of its own, driven by
// qt/fahrer.py, behind the few calls of playwright's page that the floor's
// tests make. The mouse is QtTest's real input.
import { spawn } from "node:child_process";
import { createInterface } from "node:readline";

// Each engine by the name of its driver (qt/fahrer.py); their packages are the
// group aeltere of scripts/packages.
export const QtEngines = {
    "QtWebEngine 5.15 (Chromium 87)": "webengine5",
    "QtWebEngine 6.4 (Chromium 102)": "webengine6",
    "QtWebKit 5.212": "webkit5",
};

const Pause = (ms) => new Promise((weiter) => setTimeout(weiter, ms));

// Chromium 87 and 102 know no checkVisibility, which the tests' readings use
// and the page does not.
const Sichtbarkeit = `if (typeof Element.prototype.checkVisibility !== "function") {
    Element.prototype.checkVisibility = function () {
        return this.getClientRects().length > 0 && getComputedStyle(this).visibility !== "hidden";
    };
}`;

// The page of one engine, in a window of width × height.
export async function StarteQt(engine, { width, height }) {
    const prozess = spawn("xvfb-run", ["--auto-servernum", "--server-args=-screen 0 1280x1024x24",
                                        "/usr/bin/python3", "-B", new URL("qt/fahrer.py", import.meta.url).pathname,
                                        QtEngines[engine], String(width), String(height)],
                          { stdio: ["pipe", "pipe", "pipe"] });
    let protokoll = "";
    prozess.stderr.on("data", (teil) => { protokoll = (protokoll + teil).slice(-4000); });
    const offen = new Map();
    const konsole = [];
    createInterface({ input: prozess.stdout }).on("line", (zeile) => {
        const antwort = JSON.parse(zeile);
        konsole.push(...antwort.konsole);
        offen.get(antwort.n)?.(antwort);
        offen.delete(antwort.n);
    });
    const beendet = new Promise((weiter) => prozess.once("exit", weiter));
    let n = 0;
    // One command, answered within zeit ms.
    const frage = (auftrag, zeit = 30000) => {
        const nummer = ++n;
        return new Promise((fertig, fehler) => {
            const uhr = setTimeout(() => fehler(new Error(`${engine}: no answer to ${JSON.stringify(auftrag)}` +
                                                          `\n${protokoll}`)), zeit);
            offen.set(nummer, (antwort) => {
                clearTimeout(uhr);
                if (antwort.fehler !== undefined) fehler(new Error(`${engine}: ${antwort.fehler}`));
                else fertig(antwort);
            });
            prozess.stdin.write(`${JSON.stringify({ n: nummer, ...auftrag })}\n`);
        });
    };
    const seite = {
        // What the page's console said at error level since the start.
        konsole,
        async goto(adresse) {
            const { ok } = await frage({ lade: adresse });
            if (!ok) throw new Error(`${engine} did not load ${adresse}`);
        },
        // A function of the test, run in the page with its argument; its
        // value goes as JSON, which both engines' bridges carry alike.
        async evaluate(funktion, argument) {
            const quelle = `${Sichtbarkeit}\nJSON.stringify((${funktion})(${JSON.stringify(argument) ?? ""}))`;
            const { wert } = await frage({ js: quelle });
            return wert === undefined || wert === null ? undefined : JSON.parse(wert);
        },
        async waitForFunction(funktion, argument, { timeout = 30000 } = {}) {
            for (const ende = Date.now() + timeout; ; await Pause(50)) {
                const wert = await seite.evaluate(funktion, argument);
                if (wert) return wert;
                if (Date.now() > ende) throw new Error(`${engine}: not met in ${timeout} ms: ${funktion}`);
            }
        },
        mouse: { click: (x, y) => frage({ klick: [x, y] }) },
        // The middle of the element, as playwright clicks it: brought into
        // view, and once it stands still over two frames (a list that is
        // filled anew scrolls to its top in the next frame).
        async click(selektor) {
            const messe = () => seite.evaluate(function (s) {
                var element = document.querySelector(s);
                element.scrollIntoView({ block: "nearest" });
                var kasten = element.getBoundingClientRect();
                return { x: kasten.left + kasten.width / 2, y: kasten.top + kasten.height / 2 };
            }, selektor);
            let stelle = await messe();
            for (let versuch = 0; ; ++versuch) {
                await frage({ zwei_bilder: true });
                const jetzt = await messe();
                if (jetzt.x === stelle.x && jetzt.y === stelle.y) break;
                if (versuch === 100) throw new Error(`${engine}: ${selektor} never stood still`);
                stelle = jetzt;
            }
            await seite.mouse.click(stelle.x, stelle.y);
        },
        screenshot: ({ path }) => frage({ bild: path }),
        async close() {
            prozess.stdin.end();
            await Promise.race([beendet, Pause(10000)]);
            prozess.kill();
        },
    };
    return seite;
}
