// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: four commands that run at once, and the mode menu. The bar is
// one stop of the Tab key, the first, as it stands first on the page, and the
// item last visited is that stop; Alt+Shift with the underlined letter chooses
// an item from anywhere, since the browsers keep many Alt letters for their own
// menus. In the bar the arrows move, Enter and Space choose and a letter
// chooses its item; Tab goes on to the next control, and Escape and a command
// give the focus back to where it was. The open menu stays inside the screen.
export class Hauptmenue {
    // befehle: the handler of each item, by its id. zurueck(element) gives the
    // focus back to the control that had it before the bar. The page's keys and
    // clicks reach the bar until ende aborts.
    constructor(leiste, befehle, zurueck, ende) {
        this.leiste = leiste;
        this.befehle = befehle;
        this.zurueck = zurueck;
        this.oben = Array.from(leiste.querySelectorAll(':scope > li > [role="menuitem"]'));
        this.aufklapper = leiste.querySelector("[aria-haspopup]");
        this.menue = document.getElementById(this.aufklapper.getAttribute("aria-controls"));
        this.unten = Array.from(this.menue.querySelectorAll('[role="menuitemcheckbox"]'));
        this.vorher = null;

        // A click chooses without taking the focus from the pupil's control.
        leiste.addEventListener("mousedown", (ereignis) => ereignis.preventDefault());
        leiste.addEventListener("click", (ereignis) => this.klick(ereignis));
        leiste.addEventListener("keydown", (ereignis) => this.tasteImMenue(ereignis));
        document.addEventListener("keydown", (ereignis) => this.kuerzel(ereignis), { signal: ende });
        document.addEventListener("pointerdown", (ereignis) => {
            if (!leiste.contains(ereignis.target)) this.schliesse();
        }, { signal: ende });
        leiste.addEventListener("focusout", (ereignis) => {
            if (!leiste.contains(ereignis.relatedTarget)) this.schliesse();
        });
        leiste.addEventListener("focusin", (ereignis) => {
            if (!leiste.contains(ereignis.relatedTarget)) this.vorher = ereignis.relatedTarget;
            if (this.oben.includes(ereignis.target)) {
                for (const punkt of this.oben) punkt.tabIndex = punkt === ereignis.target ? 0 : -1;
            }
        });
        addEventListener("resize", () => this.offen && this.lege(), { signal: ende });
    }

    get offen() {
        return !this.menue.hidden;
    }

    oeffne() {
        this.menue.hidden = false;
        this.aufklapper.setAttribute("aria-expanded", "true");
        this.lege();
    }

    // Below its item, moved left as far as it would run off the screen's right.
    lege() {
        this.menue.style.left = "";
        const rand = 8;
        const k = this.menue.getBoundingClientRect();
        const ueber = k.right - (document.documentElement.clientWidth - rand);
        if (ueber > 0) this.menue.style.left = `${-Math.min(ueber, k.left - rand)}px`;
    }

    schliesse() {
        this.menue.hidden = true;
        this.aufklapper.setAttribute("aria-expanded", "false");
    }

    verlasse() {
        this.schliesse();
        const vorher = this.vorher;
        this.vorher = null;
        this.zurueck(vorher);
    }

    // Runs the item's handler, if it is enabled; a command leaves the bar.
    waehle(punkt, mitTastatur) {
        if (punkt.getAttribute("aria-disabled") === "true") return;
        if (punkt === this.aufklapper) {
            if (this.offen && !mitTastatur) {
                this.schliesse();
            } else {
                this.oeffne();
                if (mitTastatur) this.unten[0].focus();
            }
            return;
        }
        const imMenue = this.leiste.contains(document.activeElement);
        this.schliesse();
        this.befehle[punkt.id]();
        if (imMenue) this.verlasse();
    }

    klick(ereignis) {
        const punkt = ereignis.target.closest('[role^="menuitem"]');
        if (punkt !== null) this.waehle(punkt, false);
    }

    kuerzel(ereignis) {
        if (!(ereignis.altKey && ereignis.shiftKey) || ereignis.ctrlKey || ereignis.metaKey) return;
        const punkt = this.oben.find((p) => "Key" + this.buchstabe(p) === ereignis.code);
        if (punkt === undefined) return;
        ereignis.preventDefault();
        if (punkt === this.aufklapper) {
            this.waehle(punkt, true);
        } else {
            this.schliesse();
            if (punkt.getAttribute("aria-disabled") !== "true") this.befehle[punkt.id]();
        }
    }

    buchstabe(punkt) {
        return punkt.querySelector("u").textContent.toUpperCase();
    }

    tasteImMenue(ereignis) {
        const punkt = ereignis.target.closest('[role^="menuitem"]');
        if (punkt === null || ereignis.altKey || ereignis.ctrlKey || ereignis.metaKey) return;
        const imMenue = this.unten.includes(punkt);
        const reihe = imMenue ? this.unten : this.oben;
        const stelle = reihe.indexOf(punkt);
        const gehe = (schritt) => reihe[(stelle + schritt + reihe.length) % reihe.length].focus();
        const taste = ereignis.key;
        if (taste === "Escape") {
            if (imMenue) {
                this.schliesse();
                this.aufklapper.focus();
            } else {
                this.verlasse();
            }
        } else if (taste === "Tab") {
            // On from the bar's stop, to the next control or back out of the page.
            this.schliesse();
            if (imMenue) this.aufklapper.focus();
            return;
        } else if (taste === "Enter" || taste === " ") {
            this.waehle(punkt, true);
        } else if (imMenue && (taste === "ArrowDown" || taste === "ArrowUp")) {
            gehe(taste === "ArrowDown" ? 1 : -1);
        } else if (taste === "ArrowLeft" || taste === "ArrowRight") {
            const oben = this.oben.indexOf(imMenue ? this.aufklapper : punkt);
            this.schliesse();
            this.oben[(oben + (taste === "ArrowRight" ? 1 : -1) + this.oben.length) % this.oben.length].focus();
        } else if (taste === "Home" || taste === "End") {
            reihe[taste === "Home" ? 0 : reihe.length - 1].focus();
        } else if (!imMenue && taste === "ArrowDown" && punkt === this.aufklapper) {
            this.waehle(punkt, true);
        } else {
            const gewaehlt = reihe.find((p) => this.buchstabe(p) === taste.toUpperCase());
            if (gewaehlt === undefined) return;
            this.waehle(gewaehlt, true);
        }
        ereignis.preventDefault();
    }
}
