// SPDX-License-Identifier: GPL-3.0-or-later
// The whole window scales to fit the screen and stands in its middle, so that a
// tablet shows it whole, with no scrolling; the browser draws text and the
// pictures sharp at any scale.

// The window's size as the style sheet gives it: the page may run before the
// style sheet has arrived, so it is not measured.
const breite = 665;
const hoehe = 512; // the menu bar of 19 above the client area of 493

export function PasseAn(fenster) {
    const passe = () => {
        const faktor = Math.min(innerWidth / breite, innerHeight / hoehe);
        const links = Math.max(0, (innerWidth - breite * faktor) / 2);
        const oben = Math.max(0, (innerHeight - hoehe * faktor) / 2);
        fenster.style.transform = `translate(${links}px, ${oben}px) scale(${faktor})`;
    };
    addEventListener("resize", passe);
    passe();
}
