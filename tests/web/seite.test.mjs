// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a pupil meets it, in Debian's Chromium: the window at start, its
// geometry and tips, whole exercises by keyboard alone with what a screen reader
// is told, the menu, Ende, the error box, and the window scaled to a tablet.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { setTimeout as Pause } from "node:timers/promises";

import {
    Ansicht, Engine, Fenster, Gesagt, NeueSeite, NichtGeschlossen, Oeffne, Ordner, Skript, Zuege,
} from "./browser.mjs";
import { Controls } from "../../web/bau/Formular.mjs";
import { OrteDerControls } from "./geometrie.mjs";

let umgebung;
before(async () => { umgebung = await Oeffne(); });
after(async () => { await umgebung.schliesse(); });

const Fokus = (seite) => seite.evaluate(() => document.activeElement?.id ?? null);

// Picks a block with the keyboard alone: to the top of the list, down, Space.
async function WaehleMitTastatur(seite, text) {
    const zeile = (await Ansicht(seite)).eintraege.indexOf(text);
    assert.ok(zeile >= 0, `the block "${text}" is listed`);
    await seite.focus("#lbAuswahl");
    await seite.keyboard.press("Home");
    for (let i = 0; i < zeile; ++i) await seite.keyboard.press("ArrowDown");
    await seite.keyboard.press("Space");
    assert.equal(await Gesagt(seite), text === "" ? "leer" : text);
}

// After the last control, Tab goes on to the browser's own controls (no id)
// and from there back to Neu: the page keeps no keyboard trap.
async function TabFolge(seite, anzahl) {
    const folge = [];
    for (let i = 0; i < anzahl; ++i) {
        await seite.keyboard.press("Tab");
        folge.push(await Fokus(seite));
    }
    return folge;
}

test("at start: the first view, the focus on Neu, Prüfe and Wiederhole closed", async () => {
    const seite = await NeueSeite(umgebung);
    assert.equal(await seite.title(), "Übungen zur Sprechgestalt");
    const a = await Ansicht(seite);
    assert.deepEqual(a, {
        pruefeSichtbar: false, prfe1An: false, wiederholeSichtbar: false, wiederhole1An: false,
        bild1: false, bild2: false, memoSichtbar: false, lTermAn: true, mTW: true, mWT: false,
        lTerm: "", memo: "", antwort: "", groupBox3: "Die Sprechgestalt lautet:",
        panel0: "", panel1: "", panel2: "", eintraege: [], gewaehlt: -1, gesagt: "",
    });
    assert.deepEqual(await seite.evaluate(() => ["cbAdd", "cbSub", "cbMult", "cbDiv"].map(
        (id) => document.getElementById(id).checked)), [true, false, false, false]);
    assert.equal(await Fokus(seite), "bNeu");
    // Closed commands, Space and a click in the empty list change nothing.
    await seite.keyboard.press("Alt+Shift+P");
    await seite.keyboard.press("Alt+Shift+W");
    await seite.focus("#lbAuswahl");
    await seite.keyboard.press("Space");
    await seite.click("#lbAuswahl");
    assert.deepEqual(await Ansicht(seite), a);
    assert.deepEqual(await seite.evaluate(() => document.fonts.check('32px "Sprechgestalt Sans"') &&
        [...document.fonts].some((f) => f.family.replaceAll('"', "") === "Sprechgestalt Sans" && f.status === "loaded")), true,
        "the page's font is loaded from the site");
    assert.deepEqual(seite.fehler, []);
});

test("every control stands where the form puts it", async () => {
    const seite = await NeueSeite(umgebung);
    await Skript(seite, Zuege(0, 734, 56));
    await seite.click("#bNeu");
    const [ist, soll] = await OrteDerControls(seite);
    assert.deepEqual(ist, soll);
});

test("each control in the font height that the form gives it", async () => {
    const seite = await NeueSeite(umgebung);
    await Skript(seite, Zuege(0, 734, 56));
    await seite.click("#bNeu");
    const textelement = (name, klasse) => klasse === "QGroupBox" ? `${name}Titel` : klasse === "TListBox" ? `${name}-0` : name;
    const soll = Object.fromEntries(Object.entries(Controls()).filter(([, { klasse }]) => !["TImage", "TPanel"].includes(klasse))
        .map(([name, { klasse, schrift }]) => [textelement(name, klasse), `${schrift}px Sprechgestalt Sans, sans-serif`]));
    const ist = await seite.evaluate((ids) => Object.fromEntries(ids.map((id) => {
        const stil = getComputedStyle(document.getElementById(id));
        // Browsers differ in whether they quote a family name with a blank.
        return [id, `${stil.fontSize} ${stil.fontFamily.replaceAll('"', "")}`];
    })), Object.keys(soll));
    assert.deepEqual(ist, soll);
});

test("the labels start at their place, one blank wide and one line high when empty, and grow with their text", async () => {
    const seite = await NeueSeite(umgebung);
    await Skript(seite, Zuege(0, 734, 56));
    await seite.click("#bNeu");
    const labels = await seite.evaluate(() => ["lTerm", "lSprechgestalt"].map((id) => {
        const k = document.getElementById(id).getBoundingClientRect();
        const f = document.getElementById("Flaeche").getBoundingClientRect();
        return [k.left - f.left, k.top - f.top, Math.round(k.width), Math.round(k.height)];
    }));
    const { lTerm, lSprechgestalt } = Controls();
    assert.deepEqual(labels[1].slice(0, 3), lSprechgestalt.ort.slice(0, 3), "the empty answer");
    assert.deepEqual(labels[0].slice(0, 2), lTerm.ort.slice(0, 2));
    assert.ok(labels[0][2] > 100, "lTerm grows with its term");
    assert.ok(labels[0][3] > 30, "a line of 32 pixels");
    assert.equal(labels[1][3], labels[0][3], "the empty label as high as one with its text");
});

test("the list's items are 29 pixels high; 14 blocks scroll by whole items, 3 do not scroll; a new list opens at its top", async () => {
    const seite = await NeueSeite(umgebung);
    await Skript(seite, Zuege(0, 734, 56));
    await seite.click("#bNeu");
    const liste = () => seite.evaluate(() => {
        const l = document.getElementById("lbAuswahl");
        return { hoehe: l.firstElementChild.offsetHeight, rollt: l.scrollHeight > l.clientHeight };
    });
    assert.deepEqual(await liste(), { hoehe: 29, rollt: true });
    // It scrolls by whole items, by the wheel as by the keys: an item's top edge
    // stands at the top, and at the end the last five items stand whole.
    // Waits until the list has come to rest at stelle, or at any whole item after
    // the top when stelle is null.
    const steht = (stelle) => seite.waitForFunction((stelle) => {
        const l = document.getElementById("lbAuswahl");
        const ruht = globalThis.zuletztOben === l.scrollTop;
        globalThis.zuletztOben = l.scrollTop;
        return ruht && (stelle === null ? l.scrollTop > 0 && l.scrollTop % 29 === 0 : l.scrollTop === stelle);
    }, stelle, { polling: 100 });
    await seite.hover("#lbAuswahl");
    await seite.mouse.wheel(0, 40);
    await steht(null);
    await seite.focus("#lbAuswahl");
    await seite.keyboard.press("End");
    await steht(9 * 29);
    assert.deepEqual(await seite.evaluate(() => {
        const l = document.getElementById("lbAuswahl").getBoundingClientRect();
        const letzter = document.getElementById("lbAuswahl-13").getBoundingClientRect();
        return letzter.bottom <= l.bottom - 1;
    }), true, "the last item whole at the end");
    // A list filled anew opens at its top: after Neu, and after Wiederhole.
    await Skript(seite, Zuege(0, 734, 56));
    await seite.click("#bNeu");
    await steht(0);
    await seite.focus("#lbAuswahl");
    await seite.keyboard.press("End");
    await steht(9 * 29);
    await seite.keyboard.press("Alt+Shift+P");
    await Skript(seite, Zuege(0, 734, 56).slice(3));  // the blocks shuffled anew
    await seite.keyboard.press("Alt+Shift+W");
    await steht(0);
    await seite.keyboard.press("End");
    await steht(9 * 29);
    await seite.keyboard.press("Home");
    await steht(0);
    await seite.keyboard.press("Alt+Shift+A");
    await seite.keyboard.press("s");
    await Skript(seite, Zuege(0, 734, 56, { wort: true }));
    await seite.click("#bNeu");
    assert.deepEqual(await liste(), { hoehe: 29, rollt: false });
});

test("in the list the page keys move to the last or first block in view, and a refill forgets the selection", async () => {
    const seite = await NeueSeite(umgebung);
    await Skript(seite, Zuege(0, 734, 56));
    await seite.click("#bNeu");
    await seite.focus("#lbAuswahl");
    const gewaehlt = async () => (await Ansicht(seite)).gewaehlt;
    await seite.keyboard.press("ArrowDown");
    assert.equal(await gewaehlt(), 0, "the first Down selects the first block");
    await seite.keyboard.press("PageDown");
    assert.equal(await gewaehlt(), 4, "to the last of the five blocks in view");
    await seite.keyboard.press("PageDown");
    assert.equal(await gewaehlt(), 8, "a page further, the list scrolled");
    await seite.keyboard.press("PageUp");
    assert.equal(await gewaehlt(), 4, "to the first block in view");
    await seite.click("#bPruefe");
    for (const [befehl, zuege] of [["#bWiederhole", Zuege(0, 734, 56).slice(3)], ["#bNeu", Zuege(0, 734, 56)]]) {
        await seite.focus("#lbAuswahl");
        await seite.keyboard.press("PageDown"); // a block selected before the refill
        await Skript(seite, zuege);
        await seite.click(befehl);
        assert.equal(await gewaehlt(), -1, `${befehl}: none selected`);
        await seite.focus("#lbAuswahl");
        await seite.keyboard.press("ArrowDown");
        assert.equal(await gewaehlt(), 0, `${befehl}: the first Down after the refill selects the first block`);
    }
});

// Where the pointer rests, the tip is the hint of the control under it or of
// the nearest control around it that has one, as the browser shows titles.
test("the tips of the tip table, and none over the menu, a picture or the bare window", async () => {
    const seite = await NeueSeite(umgebung);
    await seite.keyboard.press("Alt+Shift+A");
    await seite.keyboard.press("s"); // Memo shown
    await Skript(seite, Zuege(0, 12, 5, { wort: true }));
    await seite.click("#bNeu");
    const tipp = (x, y) => seite.evaluate(([x, y]) => {
        let control = document.elementFromPoint(x, y + 19);
        while (control !== null && !control.hasAttribute("title")) control = control.parentElement;
        return control?.getAttribute("title") ?? null;
    }, [x, y]);
    const tabelle = [
        ["bNeu", 172, 68, "Erstellt eine neue Aufgabe"],
        ["cbAdd", 30, 32, "Auswahl der Rechenart"],
        ["cbDiv, on its text", 70, 104, "Auswahl der Rechenart"],
        ["Panel1 outside its controls", 112, 116, null],
        ["GroupBox1, its caption", 270, 28, "Hier erscheint die Aufgabe"],
        ["Memo", 400, 80, "Hier erscheint die Aufgabe"],
        ["GroupBox1, its frame", 652, 110, "Hier erscheint die Aufgabe"],
        ["GroupBox2, its caption", 40, 150, null],
        ["GroupBox2, its frame", 12, 345, null],
        ["lbAuswahl", 100, 200, "Klicke diese Bausteine zur Zusammenstellung der Antwort an!"],
        ["GroupBox3", 300, 440, "Hier erscheint deine zusammengestellte Antwort"],
        ["bPruefe", 300, 200, "Prüft die zusammengestellte Antwort"],
        ["StatusBar", 300, 483, "Zur Kontrolle: 'OK' oder 'falsch', Termwert"],
        ["the bare window", 240, 130, null],
        ["the menu bar", 20, -10, null],
        ["the bare window right of the pictures", 455, 300, null],
    ];
    for (const [wo, x, y, erwartet] of tabelle) assert.equal(await tipp(x, y), erwartet, wo);
    await seite.keyboard.press("Alt+Shift+P");
    assert.equal(await tipp(400, 300), null, "a picture");
    assert.equal(await tipp(560, 200), "Neue Zusammenstellung der Antwort möglich", "bWiederhole");
    await seite.keyboard.press("Alt+Shift+A");
    assert.equal(await tipp(240, 14), null, "an open menu");
});

test("an exercise in mode aaTerm by keyboard alone, and what a screen reader is told", async () => {
    const seite = await NeueSeite(umgebung);
    await Skript(seite, Zuege(0, 734, 56));
    await seite.keyboard.press("Space"); // on Neu, which has the focus
    assert.equal(await Gesagt(seite), "Aufgabe: 734 + 56");
    assert.equal((await Ansicht(seite)).lTerm, "734 + 56");
    for (const block of ["addiere", "die Zahl", "56", "zu", "734"]) await WaehleMitTastatur(seite, block);
    assert.equal((await Ansicht(seite)).antwort, "addiere die Zahl 56 zu 734 ");
    await seite.keyboard.press("F2");
    assert.equal(await Gesagt(seite), "Aufgabe: 734 + 56. Die Sprechgestalt lautet: addiere die Zahl 56 zu 734");
    await seite.focus("#bPruefe");
    await seite.keyboard.press("Enter");
    assert.equal(await Gesagt(seite), "OK. Wert: 790");
    let a = await Ansicht(seite);
    assert.deepEqual([a.bild1, a.bild2, a.panel0, a.panel2], [true, false, "OK", "Wert: 790"]);
    assert.equal(await Fokus(seite), "bWiederhole", "the focus moves on from the hidden Prüfe");
    await Skript(seite, Zuege(0, 0, 0).slice(3));
    await seite.keyboard.press("Space");
    assert.equal(await Gesagt(seite), "Die Sprechgestalt lautet: leer");
    await WaehleMitTastatur(seite, "subtrahiere");
    await seite.keyboard.press("Alt+Shift+P");
    assert.equal(await Gesagt(seite), "falsch");
    a = await Ansicht(seite);
    assert.deepEqual([a.bild1, a.bild2, a.panel0, a.panel2, a.pruefeSichtbar, a.prfe1An, a.wiederhole1An],
                     [false, true, "falsch", "", false, false, true]);
    assert.deepEqual(seite.fehler, []);
});

test("an exercise in mode aaSprechgestalt by keyboard alone, the mode chosen in the menu", async () => {
    const seite = await NeueSeite(umgebung);
    await seite.keyboard.press("Alt+Shift+A");
    assert.equal(await Fokus(seite), "mTW", "Alt+Shift+A opens the mode menu");
    await seite.keyboard.press("s");
    assert.equal(await Gesagt(seite), "Aufgabenart Sprechgestalt zu Term. Der Term lautet:");
    assert.equal(await Fokus(seite), "bNeu", "the menu gives the focus back");
    await Skript(seite, Zuege(0, 734, 56, { wort: true, zeile: 6 }));
    await seite.keyboard.press("Alt+Shift+N");
    assert.equal(await Gesagt(seite), "Aufgabe: addiere zur Zahl 734 die Zahl 56");
    for (const block of ["734", "+", "56"]) await WaehleMitTastatur(seite, block);
    // Arrows only move; Enter picks the block they moved to.
    await seite.keyboard.press("ArrowUp");
    assert.equal((await Ansicht(seite)).antwort, "734 + 56 ");
    assert.equal((await Ansicht(seite)).gewaehlt, 1);
    await seite.keyboard.press("Backspace");
    await seite.keyboard.press("Alt+Shift+P");
    assert.equal(await Gesagt(seite), "OK. Wert: 790");
    assert.equal((await Ansicht(seite)).panel2, "Wert: 790");
    // Typing into the statement changes nothing that is judged.
    await seite.focus("#Memo");
    await seite.keyboard.type(" 7 + 5");
    assert.equal((await Ansicht(seite)).memo, "addiere zur Zahl 734 die Zahl 56 7 + 5");
    assert.deepEqual(seite.fehler, []);
});

// Last in its test: Firefox driven over WebDriver BiDi gives the page no focus
// back once it has gone to the browser's own controls, and keys then reach
// the page's handlers but activate no button. MiniBrowser keeps Tab in the
// page: from the last control it goes straight back to the menu bar.
test("with a problem posed, Tab goes through the controls in the form's order, then to the menu bar, first on the page, and on to Neu, in both modes", async () => {
    const browser = Engine === "webkit" ? [] : [""];
    const faelle = [
        [false, ["cbAdd", "cbSub", "cbMult", "cbDiv", "lbAuswahl", "bPruefe", ...browser, "Ende1", "bNeu"]],
        [true, ["cbAdd", "cbSub", "cbMult", "cbDiv", "Memo", "lbAuswahl", "bPruefe", ...browser, "Ende1", "bNeu"]],
    ];
    for (const [wort, folge] of faelle) {
        const seite = await NeueSeite(umgebung);
        if (wort) await seite.click("#Aufgabenart1").then(() => seite.click("#mWT"));
        await Skript(seite, Zuege(0, 734, 56, { wort }));
        await seite.click("#bNeu");
        assert.deepEqual(await TabFolge(seite, folge.length), folge, wort ? "aaSprechgestalt" : "aaTerm");
        await seite.context().close();
    }
});

test("the menu bar by keyboard: arrows, letters, Escape, and closed commands", async () => {
    const seite = await NeueSeite(umgebung);
    await seite.focus("#cbSub");
    await seite.keyboard.press("Alt+Shift+A");
    await seite.keyboard.press("ArrowDown");
    assert.equal(await Fokus(seite), "mWT");
    // Home and End go to the first and the last item, in the open menu and on the bar.
    await seite.keyboard.press("Home");
    assert.equal(await Fokus(seite), "mTW");
    await seite.keyboard.press("End");
    assert.equal(await Fokus(seite), "mWT");
    await seite.keyboard.press("Escape");
    assert.equal(await Fokus(seite), "Aufgabenart1");
    await seite.keyboard.press("Home");
    assert.equal(await Fokus(seite), "Ende1");
    await seite.keyboard.press("End");
    assert.equal(await Fokus(seite), "Aufgabenart1");
    assert.equal(await seite.getAttribute("#Aufgabenart1", "aria-expanded"), "false");
    await seite.keyboard.press("ArrowLeft");
    assert.equal(await Fokus(seite), "Wiederhole1");
    await seite.keyboard.press("Enter"); // closed: nothing happens, the focus stays
    assert.equal(await Fokus(seite), "Wiederhole1");
    await Skript(seite, Zuege(0, 3, 4));
    await seite.keyboard.press("n");
    assert.equal((await Ansicht(seite)).lTerm, "3 + 4");
    assert.equal(await Fokus(seite), "cbSub", "a command gives the focus back");
    await seite.keyboard.press("Alt+Shift+A");
    await seite.keyboard.press("ArrowRight"); // wraps to Ende, the menu closes
    assert.equal(await Fokus(seite), "Ende1");
    assert.equal(await seite.getAttribute("#Aufgabenart1", "aria-expanded"), "false");
    await seite.keyboard.press("Escape");
    assert.equal(await Fokus(seite), "cbSub");
    // The bar is one stop before Neu: the item last visited, left by Tab to Neu,
    // also from the open mode menu.
    await seite.focus("#bNeu");
    await seite.keyboard.press("Shift+Tab");
    assert.equal(await Fokus(seite), "Ende1");
    await seite.keyboard.press("ArrowRight");
    await seite.keyboard.press("Tab");
    assert.equal(await Fokus(seite), "bNeu");
    await seite.keyboard.press("Shift+Tab");
    assert.equal(await Fokus(seite), "Neu1");
    await seite.keyboard.press("End");
    await seite.keyboard.press("Enter");
    assert.equal(await Fokus(seite), "mTW");
    await seite.keyboard.press("Tab");
    assert.deepEqual([await Fokus(seite), await seite.isVisible("#mTW")], ["bNeu", false]);
    await seite.keyboard.press("Shift+Tab");
    assert.equal(await Fokus(seite), "Aufgabenart1");
    await seite.focus("#cbSub");
    // A mouse click on a command leaves the focus where it is; the mode menu opens and closes.
    await seite.click("#Aufgabenart1");
    assert.equal(await seite.isVisible("#mWT"), true);
    await seite.click("#GroupBox3");
    assert.equal(await seite.isVisible("#mWT"), false);
    await seite.click("#Prfe1");
    assert.equal((await Ansicht(seite)).panel0, "falsch");
    assert.equal(await Fokus(seite), "cbSub");
    assert.deepEqual(seite.fehler, []);
});

test("Neu with no kind ticked changes nothing; a switch of mode blanks only the shown problem", async () => {
    const seite = await NeueSeite(umgebung);
    await Skript(seite, Zuege(1, 12, 5));
    await seite.click("label:has(#cbSub)");
    await seite.click("#bNeu");
    await seite.click("#lbAuswahl-1");
    await seite.click("#bPruefe");
    await seite.click("label:has(#cbAdd)");
    await seite.click("label:has(#cbSub)");
    const vorher = await Ansicht(seite);
    await seite.click("#bNeu");
    await seite.keyboard.press("Alt+Shift+N");
    assert.deepEqual(await Ansicht(seite), vorher);
    await seite.keyboard.press("Alt+Shift+A");
    await seite.keyboard.press("s");
    assert.deepEqual(await Ansicht(seite), { ...vorher, mTW: false, mWT: true, memoSichtbar: true, lTermAn: false,
                                            groupBox3: "Der Term lautet:",
                                            gesagt: "Aufgabenart Sprechgestalt zu Term. Der Term lautet:" });
    assert.deepEqual(seite.fehler, []);
});

test("Ende ends the exercise and says that the tab can be closed; Neu starten begins afresh", async () => {
    const seite = await NeueSeite(umgebung, {}, { nachEinemLink: true });
    await Skript(seite, Zuege(0, 1, 2));
    await seite.click("#bNeu");
    await seite.keyboard.press("Alt+Shift+E");
    assert.equal(await seite.locator("#Form1").count(), 0, "the window is gone");
    assert.equal(await seite.isVisible("#Beendet"), true);
    assert.match(await seite.textContent("#Beendet"), /Sprechgestalt ist beendet\.\s+Du kannst diesen Tab jetzt schließen\./);
    assert.equal(await Fokus(seite), "bNeustart");
    // The ended page takes no more commands: no key reaches a handler.
    for (const taste of ["Alt+Shift+N", "Alt+Shift+A", "F2"]) await seite.keyboard.press(taste);
    assert.equal(await seite.isVisible("#Fehlerbox"), false);
    assert.equal(await Fokus(seite), "bNeustart");
    await seite.keyboard.press("Enter");
    await seite.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
    assert.equal((await Ansicht(seite)).lTerm, "");
    assert.equal(await seite.isVisible("#Beendet"), false);
    assert.deepEqual(seite.fehler.filter((f) => f !== NichtGeschlossen), []);
});

test("in a window that has shown the page alone, as an installed app's, Ende closes it", async () => {
    const seite = await NeueSeite(umgebung);
    const [fenster] = await Promise.all([
        seite.context().waitForEvent("page"),
        seite.evaluate((adresse) => { window.open(adresse, "_blank", "popup"); }, umgebung.adresse),
    ]);
    // Asked afresh each time, in whatever document the new window holds by then:
    // it opens empty and then loads the page, which Firefox's driver has once
    // missed while it waited in the empty one.
    for (const ende = Date.now() + 30000; ; await Pause(50)) {
        const stand = await fenster.evaluate(() => ({ adresse: location.href, bereit: globalThis.Sprechgestalt !== undefined }))
            .catch((fehler) => ({ fehler: fehler.message }));
        if (stand.bereit) break;
        assert.ok(Date.now() < ende, `the page in the new window, within 30 s: ${JSON.stringify(stand)}`);
    }
    // The window closes between the keys' going down and up.
    await Promise.all([fenster.waitForEvent("close"), fenster.keyboard.press("Alt+Shift+E").catch(() => {})]);
    assert.equal(fenster.isClosed(), true);
    await seite.context().close();
});

test("a failure in a handler is shown in a box captioned Sprechgestalt, and the page goes on", async () => {
    const seite = await NeueSeite(umgebung);
    for (const [zahl, text] of [[false, "Die Quelle ist leer"], [true, "Unbekannter Fehler"]]) {
        await seite.evaluate((zahl) => globalThis.Sprechgestalt.engine.SetzeSkript({
            gesaet() {},
            ziehe() { throw zahl ? 42 : new Error("Die Quelle ist leer"); },
        }), zahl);
        await seite.click("#bNeu");
        assert.equal(await seite.isVisible("#Fehlerbox"), true);
        assert.equal(await seite.textContent("#FehlerboxTitel"), "Sprechgestalt");
        assert.equal(await seite.textContent("#FehlerboxText"), text);
        await seite.click("#FehlerboxOK");
        assert.equal(await seite.isVisible("#Fehlerbox"), false);
    }
    await Skript(seite, Zuege(0, 5, 6));
    await seite.click("#bNeu");
    assert.equal((await Ansicht(seite)).lTerm, "5 + 6");
});

// The whole window stands in the middle at the form's size wherever a mouse
// points and it fits; on a touch screen, a tablet held either way too, and
// where it does not fit, the narrow layout takes over. A finger's tap works as
// a click.
test("the window stands whole in the middle where a mouse points and it fits, the narrow layout elsewhere, and touch works as a click", async () => {
    const bilder = join(Ordner, "..", "bildschirm");
    mkdirSync(bilder, { recursive: true });
    const faelle = [
        ["1x", Fenster, 1, false],
        ["tablet-quer", { width: 1180, height: 820 }, 2, true],
        ["tablet-hoch", { width: 820, height: 1180 }, 2, true],
        ["klein", { width: 480, height: 360 }, 1, true],
    ];
    for (const [name, viewport, dichte, beruehrung] of faelle) {
        const seite = await NeueSeite(umgebung, { viewport, deviceScaleFactor: dichte, hasTouch: beruehrung, isMobile: false });
        const lage = await seite.evaluate(() => {
            const k = document.getElementById("Form1").getBoundingClientRect();
            const d = document.documentElement;
            return { ...k.toJSON(), schmal: d.classList.contains("schmal"), quer: d.scrollWidth > innerWidth,
                     rollt: d.scrollWidth > innerWidth || d.scrollHeight > innerHeight };
        });
        // Chromium's touch screen comes with a finger, a coarse pointer; Firefox's
        // driver gives the page touch events with the desktop's mouse.
        const finger = await seite.evaluate(() => matchMedia("(pointer: coarse)").matches);
        if (Engine === "chromium") assert.equal(finger, beruehrung, `${name}: a finger on the touch screen`);
        const passt = viewport.width >= Fenster.width && viewport.height >= Fenster.height && !finger;
        assert.equal(lage.schmal, !passt, `${name}: the narrow layout under a finger or where the window does not fit`);
        assert.equal(lage.quer, false, `${name}: no scrolling across`);
        if (passt) {
            assert.equal(lage.rollt, false, `${name}: no scrolling`);
            assert.deepEqual([lage.width, lage.height], [Fenster.width, Fenster.height], `${name}: the form's size`);
            assert.ok(Math.abs(lage.left - (viewport.width - lage.width) / 2) < 0.5, `${name}: centred across`);
            assert.ok(Math.abs(lage.top - (viewport.height - lage.height) / 2) < 0.5, `${name}: centred down`);
        }
        await Skript(seite, Zuege(2, 12, 5));
        await seite.click("label:has(#cbMult)");
        // Playwright's taps reach no page in Firefox driven over WebDriver BiDi;
        // there the test clicks.
        if (beruehrung && Engine === "chromium") {
            await seite.tap("#bNeu");
            await seite.tap("#lbAuswahl-2");
        } else {
            await seite.click("#bNeu");
            await seite.click("#lbAuswahl-2");
        }
        const a = await Ansicht(seite);
        assert.deepEqual([a.lTerm, a.antwort], ["12 * 5", "multipliziere "], name);
        await seite.screenshot({ path: join(bilder, `${name}${Engine === "chromium" ? "" : `-${Engine}`}.png`) });
        assert.deepEqual(seite.fehler, [], name);
        await seite.context().close();
    }
});
