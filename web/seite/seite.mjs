// SPDX-License-Identifier: GPL-3.0-or-later
// The window of the browser edition and its handlers, as on the desktop: each
// reads a few controls, asks the engine, and writes the results back. The
// engine, compiled from the same sources, holds every rule of the exercise.
import Lade from "./sprechgestalt_engine.mjs";
import { Ansage } from "./ansage.mjs";
import { Hauptmenue } from "./menue.mjs";
import { Auswahlliste } from "./liste.mjs";
import { Saat } from "./saat.mjs";
import { PasseAn } from "./skalierung.mjs";

// The WebAssembly that laden.js began to download, compiled as it arrives; a
// server that sends it with another media type gets it compiled from its bytes.
async function Instanziiere(download, imports) {
    const antwort = await download;
    if (!antwort.ok) throw new Error(`${antwort.url}: ${antwort.status} ${antwort.statusText}`);
    if (antwort.headers.get("Content-Type")?.split(";")[0].trim() === "application/wasm") {
        return WebAssembly.instantiateStreaming(antwort, imports);
    }
    return WebAssembly.instantiate(await antwort.arrayBuffer(), imports);
}

// The module runs once the page is read and styled; the WebAssembly has been
// on its way since the page's head was read.
const engine = await Lade({ instanziiere: (imports) => Instanziiere(globalThis.SprechgestaltWasm, imports) })
    .catch((fehler) => {
        // The window says so (laden.js); the failure goes on to the console.
        document.dispatchEvent(new Event("sprechgestalt:ladefehler"));
        throw fehler;
    });
performance.mark("engine");
engine.SetzeSaatquelle(Saat);

const element = (id) => document.getElementById(id);
const Gesprochen = (text) => (text === "" ? "leer" : text);
// Prüfe, Wiederhole, Neu and the mode each hide or show controls; where the
// focused one goes away, the focus moves on in tab order.
const Tabfolge = ["bNeu", "cbAdd", "cbSub", "cbMult", "cbDiv", "Memo", "lbAuswahl", "bPruefe", "bWiederhole"];

class TForm1 {
    constructor() {
        for (const id of ["bNeu", "cbAdd", "cbSub", "cbMult", "cbDiv", "GroupBox1Titel", "lTerm", "Memo",
                          "lbAuswahl", "GroupBox3Titel", "lSprechgestalt", "bPruefe", "bWiederhole",
                          "Image1", "Image2", "Prfe1", "Wiederhole1", "mTW", "mWT", "StatusPanel0",
                          "StatusPanel2"]) {
            this[id] = element(id);
        }
        this.Aufgabe = new engine.TAufgabe();
        // Ende takes the window away; with it go the keys the page listens for.
        this.Ende = new AbortController();
        this.Liste = new Auswahlliste(this.lbAuswahl, this.behandler("lbAuswahlClick"));
        this.Ansage = new Ansage(document.querySelectorAll(".ansage"));

        this.bNeu.addEventListener("click", this.behandler("bNeuClick"));
        this.bPruefe.addEventListener("click", this.behandler("bPruefeClick"));
        this.bWiederhole.addEventListener("click", this.behandler("bWiederholeClick"));
        this.Menue = new Hauptmenue(element("MainMenu1"), {
            Ende1: this.behandler("Ende1Click"),
            Neu1: this.behandler("bNeuClick"),
            Prfe1: this.behandler("bPruefeClick"),
            Wiederhole1: this.behandler("bWiederholeClick"),
            mTW: this.behandler("mTWClick"),
            mWT: this.behandler("mWTClick"),
        }, (vorher) => this.fokussiere(vorher), this.Ende.signal);
        // The key that reads the shown problem and the answer composed so far.
        document.addEventListener("keydown", (ereignis) => {
            if (ereignis.key === "F2" && !ereignis.altKey && !ereignis.ctrlKey && !ereignis.shiftKey) {
                ereignis.preventDefault();
                this.behandler("LiesVor")();
            }
        }, { signal: this.Ende.signal });
        // A click on the bare window or on a box leaves the focus where it is.
        element("Form1").addEventListener("mousedown", (ereignis) => {
            if (ereignis.target.closest("button, label, input, textarea, [tabindex]") === null) {
                ereignis.preventDefault();
            }
        });
        this.FormCreate();
    }

    // Every handler is timed, and a failure in one is shown in the error box;
    // the page goes on with the next event.
    behandler(name) {
        return () => {
            const fokus = document.activeElement;
            performance.mark(name);
            try {
                this[name]();
            } catch (fehler) {
                ZeigeFehler(fehler);
            } finally {
                performance.measure(name, name);
                performance.clearMarks(name);
            }
            if (!this.sichtbar(fokus)) this.fokussiere(fokus);
        };
    }

    FormCreate() {
        this.OeffnePruefe(false);
        this.Image1.hidden = true;
        this.Image2.hidden = true;
        this.OeffneWiederhole(false);
    }

    bNeuClick() {
        const add = this.cbAdd.checked, sub = this.cbSub.checked,
              mult = this.cbMult.checked, div = this.cbDiv.checked;
        if (!(add || sub || mult || div)) return;
        this.StatusPanel2.textContent = "";
        const modus = this.Modus();
        engine.NeueAufgabe(this.Aufgabe, add, sub, mult, div, modus);
        if (modus === engine.aaTerm) {
            this.lTerm.textContent = engine.Termtext(this.Aufgabe);
            this.ListeBausteine(modus);
        } else {
            this.ListeBausteine(modus);
            this.Memo.value = engine.GezeigteFassung(this.Aufgabe);
        }
        this.lSprechgestalt.textContent = "";
        this.StatusPanel0.textContent = "";
        this.OeffnePruefe(true);
        this.Image1.hidden = true;
        this.Image2.hidden = true;
        this.OeffneWiederhole(false);
        this.Ansage.sage(`${this.GroupBox1Titel.textContent} ${this.GezeigteAufgabe()}`);
    }

    lbAuswahlClick() {
        if (this.Liste.gewaehlt < 0) return;
        const baustein = this.Liste.text(this.Liste.gewaehlt);
        this.lSprechgestalt.textContent = engine.AntwortAnhaengen(this.lSprechgestalt.textContent, baustein);
        this.Ansage.sage(Gesprochen(baustein));
    }

    bPruefeClick() {
        const richtig = engine.Pruefe(this.Aufgabe, this.Modus(), this.lSprechgestalt.textContent);
        this.StatusPanel0.textContent = engine.Urteilstext(richtig);
        (richtig ? this.Image1 : this.Image2).hidden = false;
        if (richtig) this.StatusPanel2.textContent = engine.Werttext(engine.Termwert(this.Aufgabe));
        this.OeffnePruefe(false);
        this.OeffneWiederhole(true);
        const urteil = this.StatusPanel0.textContent;
        this.Ansage.sage(richtig ? `${urteil}. ${this.StatusPanel2.textContent}` : urteil);
    }

    bWiederholeClick() {
        this.StatusPanel2.textContent = "";
        this.ListeBausteine(this.Modus());
        this.lSprechgestalt.textContent = "";
        this.StatusPanel0.textContent = "";
        this.OeffnePruefe(true);
        this.Image1.hidden = true;
        this.Image2.hidden = true;
        this.Ansage.sage(`${this.GroupBox3Titel.textContent} leer`);
    }

    // A browser lets a page close its tab only when the page is all the tab has
    // shown, as in an installed app's window; elsewhere the page ends the
    // exercise and says that the tab can be closed. Nothing is kept, as on the desktop.
    Ende1Click() {
        window.close();
        this.Ende.abort();
        this.Aufgabe.delete();
        element("Form1").remove();
        element("Beendet").hidden = false;
        element("bNeustart").addEventListener("click", () => location.reload());
        element("bNeustart").focus();
    }

    mTWClick() {
        this.mTW.setAttribute("aria-checked", "true");
        this.mWT.setAttribute("aria-checked", "false");
        this.lTerm.textContent = "";
        this.lTerm.classList.remove("aus");
        this.GroupBox3Titel.textContent = "Die Sprechgestalt lautet:";
        this.Memo.hidden = true;
        this.Ansage.sage(`Aufgabenart Term zu Sprechgestalt. ${this.GroupBox3Titel.textContent}`);
    }

    mWTClick() {
        this.mTW.setAttribute("aria-checked", "false");
        this.mWT.setAttribute("aria-checked", "true");
        this.lTerm.classList.add("aus");
        this.GroupBox3Titel.textContent = "Der Term lautet:";
        this.Memo.value = "";
        this.Memo.hidden = false;
        this.Ansage.sage(`Aufgabenart Sprechgestalt zu Term. ${this.GroupBox3Titel.textContent}`);
    }

    LiesVor() {
        this.Ansage.sage(`${this.GroupBox1Titel.textContent} ${this.GezeigteAufgabe()}. ` +
                         `${this.GroupBox3Titel.textContent} ${Gesprochen(this.lSprechgestalt.textContent.trim())}`);
    }

    Modus() {
        return this.mTW.getAttribute("aria-checked") === "true" ? engine.aaTerm : engine.aaSprechgestalt;
    }

    ListeBausteine(modus) {
        const liste = engine.BausteinListe(this.Aufgabe, modus);
        const texte = Array.from({ length: liste.size() }, (_, i) => liste.get(i));
        liste.delete();
        this.Liste.setzeEintraege(texte);
    }

    // The problem as the pupil sees it: the term, or in words while Memo covers it.
    GezeigteAufgabe() {
        return Gesprochen(this.Modus() === engine.aaTerm ? this.lTerm.textContent : this.Memo.value);
    }

    // A button and its menu command always open and close together.
    OeffnePruefe(offen) {
        this.bPruefe.hidden = !offen;
        this.Prfe1.setAttribute("aria-disabled", String(!offen));
    }

    OeffneWiederhole(offen) {
        this.bWiederhole.hidden = !offen;
        this.Wiederhole1.setAttribute("aria-disabled", String(!offen));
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

function ZeigeFehler(fehler) {
    const box = element("Fehlerbox");
    element("FehlerboxText").textContent = fehler instanceof Error ? fehler.message : "Unbekannter Fehler";
    element("FehlerboxOK").onclick = () => box.close();
    box.showModal();
}

PasseAn(element("Form1"));
const Form1 = new TForm1();
// Ready: the window can be used.
element("Laden").hidden = true;
for (const teil of document.querySelectorAll("#Form1 > [inert]")) teil.inert = false;
element("bNeu").focus();
// The handle for the tests: the window, the engine and its test hooks.
globalThis.Sprechgestalt = { Form1, engine };
performance.mark("bereit");
// The pictures only now: the first check shows one at the earliest, and read
// with the page they would hold up its start.
for (const bild of [Form1.Image1, Form1.Image2]) bild.src = bild.dataset.src;

// The offline copy, once the page has loaded; the page runs without it as well.
const Dienst = () => navigator.serviceWorker?.register("sw.js");
if (document.readyState === "complete") Dienst();
else addEventListener("load", Dienst);
