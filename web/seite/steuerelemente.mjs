// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls as the handlers in the engine read and write them, by
// the names of the form, which are the ids of the page's elements. A group box's
// caption is its title element; a disabled label is greyed by its class.
const element = (name) => document.getElementById(name);
const Beschriftet = (name) => element(`${name}Titel`) ?? element(name);

export class Steuerelemente {
    // liste: the block list; ansage: the live regions; schliesse: what Ende does.
    constructor(liste, ansage, schliesse) {
        this.liste = liste;
        this.ansage = ansage;
        this.schliesse = schliesse;
    }

    angekreuzt(name) {
        const control = element(name);
        return control.type === "checkbox" ? control.checked : control.getAttribute("aria-checked") === "true";
    }

    ankreuzen(name, an) {
        element(name).setAttribute("aria-checked", String(an));
    }

    beschriftung(name) {
        const control = Beschriftet(name);
        return control.tagName === "TEXTAREA" ? control.value : control.textContent;
    }

    beschrifte(name, text) {
        const control = Beschriftet(name);
        if (control.tagName === "TEXTAREA") control.value = text;
        else control.textContent = text;
    }

    zeige(name, sichtbar) {
        element(name).hidden = !sichtbar;
    }

    aktiviere(name, an) {
        // A greyed label is inactive too, as the desktop's tree has it.
        element(name).setAttribute("aria-disabled", String(!an));
    }

    fuelleListe(texte) {
        this.liste.setzeEintraege(texte);
    }

    gewaehlterBaustein() {
        return this.liste.gewaehlt < 0 ? null : this.liste.text(this.liste.gewaehlt);
    }

    sage(text) {
        this.ansage.sage(text);
    }
}
