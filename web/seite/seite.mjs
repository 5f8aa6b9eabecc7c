// SPDX-License-Identifier: GPL-3.0-or-later
// The window of the browser edition: its controls wired to the handlers, which
// run in the engine's WebAssembly, compiled from the same sources as the
// desktop's, and read and write the controls through the page's view of them.
import { LadeAsynchron } from "../Engine.mjs";
import { Ansage } from "./ansage.mjs";
import { Hauptmenue } from "./menue.mjs";
import { Auswahlliste } from "./liste.mjs";
import { Saat } from "./saat.mjs";
import { Steuerelemente } from "./steuerelemente.mjs";

// The module runs once the page is read and styled; the engine stands at the
// page's end, which laden.js reads, and the window starts as soon as it has
// loaded.
let engine;
globalThis.SprechgestaltStart.engine(LadeAsynchron).then((geladen) => {
    engine = geladen;
    performance.mark("engine");
    engine.SetzeSaatquelle(Saat);
    Beginne();
}, (fehler) => {
    // The window says so (laden.js); the failure goes on to the console.
    document.dispatchEvent(new Event("sprechgestalt:ladefehler"));
    throw fehler;
});

const element = (id) => document.getElementById(id);
// Prüfe, Wiederhole, Neu and the mode each hide or show controls; where the
// focused one goes away, the focus moves on in tab order, which is the order of
// the window's controls on the page, as the build writes them from the form.
// (:is() is unknown to Safari before 14 and Chrome before 88)
const Tabfolge = [...document.querySelectorAll("#Flaeche button, #Flaeche input, #Flaeche textarea, #Flaeche [tabindex]")]
    .map((control) => control.id);

class TForm1 {
    constructor() {
        this.Aufgabe = new engine.TAufgabe();
        // Ende takes the window away; with it go the keys the page listens for.
        this.Ende = new AbortController();
        // What raises each handler, as the engine says: a button's click, a
        // menu item, a pick in the list, or a key without Alt, Ctrl or Shift.
        const befehle = {};
        const tasten = {};
        let pick = null;
        for (const [quelle, name] of engine.Ausloeser) {
            const control = element(quelle);
            const rolle = control?.getAttribute("role") ?? "";
            if (control === null) tasten[quelle] = this.behandler(name);
            else if (rolle.startsWith("menuitem")) befehle[quelle] = this.behandler(name);
            else if (rolle === "listbox") pick = this.behandler(name);
            else control.addEventListener("click", this.behandler(name));
        }
        this.Liste = new Auswahlliste(element("lbAuswahl"), pick);
        this.Ansage = new Ansage(document.querySelectorAll(".ansage"));
        engine.SetzeSteuerelemente(new Steuerelemente(this.Liste, this.Ansage, () => this.Schliesse()));
        this.Menue = new Hauptmenue(element("MainMenu1"), befehle, (vorher) => this.fokussiere(vorher),
                                    this.Ende.signal);
        document.addEventListener("keydown", (ereignis) => {
            const handler = tasten[ereignis.key];
            if (handler !== undefined && !ereignis.altKey && !ereignis.ctrlKey && !ereignis.shiftKey) {
                ereignis.preventDefault();
                handler();
            }
        }, { signal: this.Ende.signal });
        // A click on the bare window or on a box leaves the focus where it is.
        element("Form1").addEventListener("mousedown", (ereignis) => {
            if (ereignis.target.closest("button, label, input, textarea, [tabindex]") === null) {
                ereignis.preventDefault();
            }
        });
        this.behandler("FormCreate")();
    }

    // Every handler is timed, and a failure in one is shown in the error box;
    // the page goes on with the next event.
    behandler(name) {
        return () => {
            // Once ended, nothing is left to handle (older browsers keep the
            // listeners that the end takes away).
            if (this.Ende.signal.aborted) return;
            const fokus = document.activeElement;
            performance.mark(name);
            try {
                engine[name](this.Aufgabe);
            } catch (fehler) {
                ZeigeFehler(fehler);
            } finally {
                performance.measure(name, name);
                performance.clearMarks(name);
            }
            if (this.Ende.signal.aborted) {
                this.Aufgabe.delete();
                return;
            }
            if (!this.sichtbar(fokus)) this.fokussiere(fokus);
            if (name === "bPruefeClick") ZeigeUrteil();
        };
    }

    // A browser lets a page close its tab only when the page is all the tab has
    // shown, as in an installed app's window; elsewhere the page ends the
    // exercise and says that the tab can be closed. Nothing is kept, as on the desktop.
    Schliesse() {
        window.close();
        this.Ende.abort();
        element("Form1").remove();
        element("Beendet").hidden = false;
        element("bNeustart").addEventListener("click", () => location.reload());
        element("bNeustart").focus();
    }

    sichtbar(control) {
        return control !== null && control.isConnected && control.closest("[hidden]") === null;
    }

    // To the control, or where it is hidden now, to the next one in tab order.
    fokussiere(control) {
        if (control === null || !control.isConnected) return;
        const stelle = Tabfolge.indexOf(control.id);
        if (this.sichtbar(control) || stelle < 0) {
            control.focus();
            return;
        }
        for (let schritt = 1; schritt <= Tabfolge.length; ++schritt) {
            const naechstes = element(Tabfolge[(stelle + schritt) % Tabfolge.length]);
            if (this.sichtbar(naechstes)) {
                naechstes.focus();
                return;
            }
        }
    }
}

// In the narrow layout, where the page is longer than the screen, "OK" or
// "falsch" and the value are brought into view, and the picture with them
// where the screen holds both.
function ZeigeUrteil() {
    if (!document.documentElement.classList.contains("schmal")) return;
    const bild = [element("Image1"), element("Image2")].find((b) => !b.hidden);
    const status = element("StatusBar");
    status.scrollIntoView({ block: "nearest" });
    const oben = bild?.getBoundingClientRect().top ?? 0;
    if (oben < 0 && status.getBoundingClientRect().bottom - oben <= innerHeight) scrollBy(0, oben);
}

function ZeigeFehler(fehler) {
    const box = element("Fehlerbox");
    element("FehlerboxText").textContent = fehler instanceof Error ? fehler.message : "Unbekannter Fehler";
    element("FehlerboxOK").onclick = () => box.close();
    box.showModal();
}

function Beginne() {
    const Form1 = new TForm1();
    // Ready: the handlers take every event from now on, and a Neu asked for
    // before, by any control that raises it, is carried out, once.
    const gehalten = globalThis.SprechgestaltStart.gehalten();
    if (engine.Ausloeser.some(([quelle, name]) => name === "bNeuClick" && gehalten.has(quelle))) {
        Form1.behandler("bNeuClick")();
    }
    // The handle for the tests: the window, the engine and its test hooks.
    globalThis.Sprechgestalt = { Form1, engine };
    performance.mark("bereit");
    // The pictures once the window has been shown: the first check shows one at
    // the earliest, and decoded before, they would hold up its first paint.
    globalThis.SprechgestaltStart.wennGezeigt(() => {
        for (const bild of [element("Image1"), element("Image2")]) bild.src = bild.dataset.src;
    });

    // The offline copy where a server serves the site, once the page has loaded;
    // the page runs without it as well, where the browser refuses it (as to a
    // frame of another site, whose storage it blocks). A file has nothing beside
    // it to copy.
    const Dienst = () => navigator.serviceWorker?.register("sw.js").catch(() => {});
    if (globalThis.SprechgestaltStart.mitSite) {
        if (document.readyState === "complete") Dienst();
        else addEventListener("load", Dienst);
    }
}
