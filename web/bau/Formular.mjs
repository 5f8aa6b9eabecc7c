// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window's form (ui/TForm1.ui), read as the page's build and its
// tests need it: the controls of the client area with their kind, place, font,
// texts and states, the menu bar, the status bar and the Tab order.
import { readFileSync } from "node:fs";

export const FormularDatei = new URL("../../ui/TForm1.ui", import.meta.url).pathname;

const Zeichen = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };
const Entschluessle = (text) => text.replace(/&(\w+);/g, (_, name) => Zeichen[name]);

// The form as a tree of elements: { tag, kinder, text } and each attribute by its name.
function Baum(xml) {
    const wurzel = { tag: "", kinder: [] };
    const offen = [wurzel];
    for (const [, zu, tag, attribute, leer, text] of xml.matchAll(
        /<(\/?)(\w+)((?:\s+\w+="[^"]*")*)\s*(\/?)>|([^<]+)|<[?!][^>]*>/g)) {
        if (text !== undefined) {
            offen.at(-1).text = (offen.at(-1).text ?? "") + Entschluessle(text);
        } else if (tag === undefined) {
            continue; // the declaration and comments
        } else if (zu) {
            offen.pop();
        } else {
            const element = { tag, kinder: [] };
            for (const [, name, wert] of attribute.matchAll(/(\w+)="([^"]*)"/g)) element[name] = Entschluessle(wert);
            offen.at(-1).kinder.push(element);
            if (!leer) offen.push(element);
        }
    }
    return wurzel.kinder[0];
}

// A property's value: a number, a flag, a text, or a rectangle [x, y, width, height].
function Wert(eigenschaft) {
    const [inhalt] = eigenschaft.kinder;
    const kind = (tag) => Number(inhalt.kinder.find((k) => k.tag === tag).text);
    switch (inhalt.tag) {
        case "rect": return ["x", "y", "width", "height"].map(kind);
        case "size": return ["width", "height"].map(kind);
        case "number": return Number(inhalt.text);
        case "bool": return inhalt.text === "true";
        default: return inhalt.text ?? "";
    }
}

const Eigenschaften = (element) => Object.fromEntries(element.kinder.filter((k) => k.tag === "property")
    .map((k) => [k.name, Wert(k)]));

// A widget of the client area: its kind and name, its own properties, its
// rectangle in the client area (ort) and in its parent (platz), the height of
// its font, its own or its parent's, and the widgets inside it.
function Control(widget, eltern) {
    const e = Eigenschaften(widget);
    const platz = e.geometry;
    const control = {
        klasse: widget.class,
        name: widget.name,
        eigenschaften: e,
        platz,
        ort: [eltern.ort[0] + platz[0], eltern.ort[1] + platz[1], platz[2], platz[3]],
        schrift: e.schrifthoehe ?? eltern.schrift,
    };
    control.kinder = widget.kinder.filter((k) => k.tag === "widget").map((k) => Control(k, control));
    return control;
}

export function LiesFormular(datei = FormularDatei) {
    const form = Baum(readFileSync(datei, "utf8"));
    const fenster = form.kinder.find((k) => k.tag === "widget");
    const widgets = (element) => element.kinder.filter((k) => k.tag === "widget");
    const suche = (element, name) => {
        for (const kind of widgets(element)) {
            if (kind.name === name) return kind;
            const tiefer = suche(kind, name);
            if (tiefer) return tiefer;
        }
        return null;
    };
    const flaeche = suche(fenster, "Flaeche");
    const fe = Eigenschaften(flaeche);
    const wurzel = { ort: [0, 0], schrift: fe.schrifthoehe };
    const controls = widgets(flaeche).map((w) => Control(w, wurzel));
    const statusleiste = suche(fenster, "StatusBar");
    const aktionen = Object.fromEntries(fenster.kinder.filter((k) => k.tag === "action")
        .map((a) => [a.name, { name: a.name, ...Eigenschaften(a) }]));
    // The menu bar's items in order: a command, or a menu with its commands.
    const leiste = suche(fenster, "MainMenu1");
    const Eintraege = (element) => element.kinder.filter((k) => k.tag === "addaction").map(({ name }) => {
        const menue = widgets(element).find((m) => m.name === name);
        return menue ? { name, ...Eigenschaften(menue), punkte: Eintraege(menue) } : aktionen[name];
    });
    return {
        titel: Eigenschaften(fenster).windowTitle,
        flaeche: { breite: fe.geometry[2], hoehe: fe.geometry[3], schrift: fe.schrifthoehe },
        controls,
        statusleiste: { name: statusleiste.name, ...Eigenschaften(statusleiste),
                        hoehe: Eigenschaften(statusleiste).maximumSize[1] },
        menue: Eintraege(leiste),
        tabfolge: form.kinder.find((k) => k.tag === "tabstops").kinder.map((k) => k.text),
    };
}

// Every control of the client area, those inside boxes included, by name.
export function Controls(formular = LiesFormular()) {
    const alle = {};
    const sammle = (control) => {
        alle[control.name] = control;
        control.kinder.forEach(sammle);
    };
    formular.controls.forEach(sammle);
    return alle;
}
