// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop program says to a screen reader, said through live regions:
// the new problem, each pick, the judgement with the value, the read-back. Two
// regions take turns, so that a message equal to the last one is read again.
export class Ansage {
    constructor(regionen) {
        this.regionen = [...regionen];
        this.naechste = 0;
    }

    sage(text) {
        const jetzt = this.regionen[this.naechste];
        this.naechste = (this.naechste + 1) % this.regionen.length;
        this.regionen[this.naechste].textContent = "";
        jetzt.textContent = text;
    }

    // The message last said, for the tests.
    get zuletzt() {
        const vorige = (this.naechste + this.regionen.length - 1) % this.regionen.length;
        return this.regionen[vorige].textContent;
    }
}
