// SPDX-License-Identifier: GPL-3.0-or-later
// Input that the page has had. The drivers report a tap, a click or a key as
// done once they have sent it, and a tap's click in particular reaches the page
// later: so every input here is done only once the page has seen its last
// event, the click or the key's release, and a test reads the page after that.
const Pause = (ms) => new Promise((weiter) => setTimeout(weiter, ms));
const Frist = 10000;

// In the page: counts the clicks and the keys' releases, ahead of every handler,
// and the lifted fingers, to tell a lost tap from a tap without its click.
function Zaehle() {
    if (globalThis.EingabenDesTests === undefined) {
        const eingaben = { click: 0, keyup: 0, touchend: 0 };
        for (const art of Object.keys(eingaben)) addEventListener(art, () => { ++eingaben[art]; }, true);
        globalThis.EingabenDesTests = eingaben;
    }
    return globalThis.EingabenDesTests;
}

// sende() gives input whose last event is art; waits until the page has seen it.
// A page that has gone, or been loaded anew, has had it.
export async function Eingabe(seite, art, sende) {
    const vorher = (await seite.evaluate(Zaehle))[art];
    const ergebnis = await sende();
    for (const ende = Date.now() + Frist; ; await Pause(20)) {
        // A page being left or loaded answers with an error; the next look
        // finds the new page, or none.
        if (seite.isClosed?.()) return ergebnis;
        let jetzt;
        try {
            jetzt = await seite.evaluate(() => globalThis.EingabenDesTests ?? null);
        } catch (fehler) {
            jetzt = { fehler: fehler.message.split("\n")[0] };
        }
        if (jetzt === null || jetzt[art] > vorher) return ergebnis;
        if (Date.now() > ende) {
            throw new Error(`the page had no ${art} within ${Frist} ms of the input (it had ${vorher} before); ` +
                            `it answered ${JSON.stringify(jetzt)}`);
        }
    }
}

// A page whose clicks and keys each return once the page has had them.
export function WartendeEingaben(seite) {
    const klick = seite.click.bind(seite);
    const mausklick = seite.mouse.click.bind(seite.mouse);
    const taste = seite.keyboard.press.bind(seite.keyboard);
    seite.click = (...a) => Eingabe(seite, "click", () => klick(...a));
    seite.mouse.click = (...a) => Eingabe(seite, "click", () => mausklick(...a));
    seite.keyboard.press = (...a) => Eingabe(seite, "keyup", () => taste(...a));
    // For a page in a frame of this one, which waits for the keys itself.
    seite.keyboard.ungewartet = taste;
    return seite;
}
