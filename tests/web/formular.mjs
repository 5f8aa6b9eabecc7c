// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window's form (ui/TForm1.ui), read as the page's tests need it:
// each control of the client area below the menu bar with its kind, its place
// and its font height.
import { readFileSync } from "node:fs";

const form = readFileSync(new URL("../../ui/TForm1.ui", import.meta.url), "utf8");

// Each widget of the client area (Flaeche) by name: its kind, its rectangle
// [left, top, width, height] with its parents' places added, and the height
// of its font, its own or, where it has none, its parent's.
export function Controls() {
    const controls = {};
    const offen = [];
    const zahl = (text, feld) => Number(text.match(new RegExp(`<${feld}>(-?\\d+)</${feld}>`))[1]);
    for (const [marke, klasse, name, eigenschaft, wert] of form.matchAll(
        /<widget class="(\w+)" name="(\w+)">|<\/widget>|<property name="(geometry|schrifthoehe)"[^>]*>([\s\S]*?)<\/property>/g)) {
        if (marke === "</widget>") {
            offen.pop();
        } else if (klasse !== undefined) {
            offen.push({ klasse, name, ort: null, schrift: offen.at(-1)?.schrift ?? null });
            if (offen.some((w) => w.name === "Flaeche") && name !== "Flaeche") controls[name] = offen.at(-1);
        } else if (eigenschaft === "schrifthoehe") {
            offen.at(-1).schrift = zahl(wert, "number");
        } else if (offen.at(-1).ort === null) {
            const innen = offen.slice(offen.findIndex((w) => w.name === "Flaeche") + 1, -1);
            offen.at(-1).ort = [innen.reduce((x, w) => x + w.ort[0], zahl(wert, "x")),
                                innen.reduce((y, w) => y + w.ort[1], zahl(wert, "y")),
                                zahl(wert, "width"), zahl(wert, "height")];
        }
    }
    return controls;
}

// The client area's size, and the status bar's height below it.
export function Flaeche() {
    const groesse = form.match(/name="Flaeche">[\s\S]*?<width>(\d+)<\/width>\s*<height>(\d+)<\/height>/);
    const leiste = form.match(/name="StatusBar">[\s\S]*?name="maximumSize">[\s\S]*?<height>(\d+)<\/height>/);
    return { breite: Number(groesse[1]), hoehe: Number(groesse[2]), statusleiste: Number(leiste[1]) };
}
