// SPDX-License-Identifier: GPL-3.0-or-later
// The list of blocks. One item can be selected at a time; the arrows, Home, End
// and the page keys move the selection, and only a click, Space or Enter picks.
// A click on the item that is selected already picks it again. The items'
// height, and so how many stand whole in view, comes from the layout.

export class Auswahlliste {
    constructor(element, beiPick) {
        this.element = element;
        this.beiPick = beiPick;
        this.gewaehlt = -1;
        element.addEventListener("click", (ereignis) => this.klick(ereignis));
        element.addEventListener("keydown", (ereignis) => this.taste(ereignis));
    }

    // Clears and fills the list: no item selected, no pick raised.
    setzeEintraege(texte) {
        const optionen = texte.map((text, zeile) => {
            const option = document.createElement("div");
            option.id = `lbAuswahl-${zeile}`;
            option.setAttribute("role", "option");
            option.setAttribute("aria-selected", "false");
            option.dataset.text = text;
            option.textContent = text;
            // An empty block is spoken as such, never as silence.
            if (text === "") option.setAttribute("aria-label", "leer");
            return option;
        });
        // (replaceChildren is unknown to Safari before 14)
        this.element.textContent = "";
        this.element.append(...optionen);
        // To the top before the next frame: at once, it would lay out the page
        // inside the handler.
        requestAnimationFrame(() => { this.element.scrollTop = 0; });
        this.gewaehlt = -1;
        this.element.removeAttribute("aria-activedescendant");
    }

    text(zeile) {
        return this.element.children[zeile].dataset.text;
    }

    waehle(zeile) {
        const optionen = this.element.children;
        if (this.gewaehlt >= 0 && this.gewaehlt < optionen.length) {
            optionen[this.gewaehlt].setAttribute("aria-selected", "false");
        }
        this.gewaehlt = zeile;
        const option = optionen[zeile];
        option.setAttribute("aria-selected", "true");
        this.element.setAttribute("aria-activedescendant", option.id);
    }

    klick(ereignis) {
        const option = ereignis.target.closest('[role="option"]');
        if (option === null) return; // below the last item: no selection, no pick
        this.waehle(Array.prototype.indexOf.call(this.element.children, option));
        this.beiPick();
    }

    // An item's height, and how many items stand whole in view.
    masse() {
        const hoehe = this.element.firstElementChild?.offsetHeight || 1;
        return { hoehe, zeilen: Math.max(1, Math.floor(this.element.clientHeight / hoehe)) };
    }

    taste(ereignis) {
        const anzahl = this.element.children.length;
        const seite = this.masse().zeilen;
        const ziel = (zeile) => Math.max(0, Math.min(anzahl - 1, zeile));
        const von = this.gewaehlt;
        let nach;
        switch (ereignis.key) {
            case "ArrowDown": nach = von < 0 ? 0 : ziel(von + 1); break;
            case "ArrowUp": nach = von < 0 ? 0 : ziel(von - 1); break;
            case "Home": nach = 0; break;
            case "End": nach = anzahl - 1; break;
            case "PageDown": nach = ziel(Math.max(von, 0) + seite - 1); break;
            case "PageUp": nach = ziel(Math.max(von, 0) - seite + 1); break;
            case " ":
            case "Enter":
                ereignis.preventDefault();
                this.beiPick();
                return;
            default:
                return;
        }
        ereignis.preventDefault();
        if (anzahl === 0) return;
        this.waehle(nach);
        this.zeige(nach);
    }

    // Scrolls by whole items, as little as brings the item into view.
    zeige(zeile) {
        const { hoehe, zeilen } = this.masse();
        const oben = Math.round(this.element.scrollTop / hoehe);
        const ziel = Math.min(zeile, Math.max(oben, zeile - zeilen + 1));
        if (ziel !== oben) this.element.scrollTop = ziel * hoehe;
    }
}
