// SPDX-License-Identifier: GPL-3.0-or-later
// The whole window scales to fit the screen and stands in its middle, so that a
// tablet shows it whole, with no scrolling; the browser draws text and the
// pictures sharp at any scale.
export function PasseAn(fenster) {
    const breite = fenster.offsetWidth;
    const hoehe = fenster.offsetHeight;
    const passe = () => {
        const faktor = Math.min(innerWidth / breite, innerHeight / hoehe);
        const links = Math.max(0, (innerWidth - breite * faktor) / 2);
        const oben = Math.max(0, (innerHeight - hoehe * faktor) / 2);
        fenster.style.transform = `translate(${links}px, ${oben}px) scale(${faktor})`;
    };
    addEventListener("resize", passe);
    passe();
}
