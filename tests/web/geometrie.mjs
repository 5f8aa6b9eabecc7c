// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window's controls stand, against where the desktop's form puts them:
// left, top, width and height in the client area below the menu bar, the labels
// aside, which grow with their text; the status bar below, its first two panels
// 50 pixels wide and the last to its end. A check box is measured with its
// caption, the label around it. Hidden controls are measured shown.
import { Controls, LiesFormular } from "../../web/bau/Formular.mjs";

// [as the page has them, as the form has them], by id.
export async function OrteDerControls(seite) {
    const { flaeche: { breite, hoehe }, statusleiste: { hoehe: statusleiste } } = LiesFormular();
    const soll = Object.fromEntries(Object.entries(Controls()).filter(([, { klasse }]) => klasse !== "TLabel")
        .map(([name, { ort }]) => [name, ort]));
    Object.assign(soll, { StatusBar: [0, hoehe, breite, statusleiste], StatusPanel0: [0, hoehe, 50, statusleiste],
                          StatusPanel1: [50, hoehe, 50, statusleiste],
                          StatusPanel2: [100, hoehe, breite - 100, statusleiste] });
    const ist = await seite.evaluate((ids) => {
        const flaeche = document.getElementById("Flaeche").getBoundingClientRect();
        return Object.fromEntries(ids.map((id) => {
            const control = document.getElementById(id);
            const war = control.hidden;
            control.hidden = false;
            const k = (control.type === "checkbox" ? control.closest("label") : control).getBoundingClientRect();
            control.hidden = war;
            return [id, [k.left - flaeche.left, k.top - flaeche.top, k.width, k.height]];
        }));
    }, Object.keys(soll));
    return [ist, soll];
}
