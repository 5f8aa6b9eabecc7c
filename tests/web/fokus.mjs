// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the keyboard's focus marks stand out: each control focused against
// the same place unfocused, the pixels that change by 3 : 1 in contrast.
import assert from "node:assert/strict";

// The pixels of two screenshots of the same region, in a page of their own: how
// many changed by at least 3 : 1 in contrast.
async function Geaendert(browser, vorher, nachher) {
    const kontext = await browser.newContext();
    const leer = await kontext.newPage();
    const anzahl = await leer.evaluate(async ([a, b]) => {
        const pixel = async (png) => {
            const bild = new Image();
            bild.src = `data:image/png;base64,${png}`;
            await bild.decode();
            const leinwand = new OffscreenCanvas(bild.width, bild.height);
            const maler = leinwand.getContext("2d");
            maler.drawImage(bild, 0, 0);
            return maler.getImageData(0, 0, bild.width, bild.height).data;
        };
        const hell = (d, i) => [0, 1, 2].map((k) => {
            const c = d[i + k] / 255;
            return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        }).reduce((summe, c, k) => summe + [0.2126, 0.7152, 0.0722][k] * c, 0);
        const [p, q] = [await pixel(a), await pixel(b)];
        let n = 0;
        for (let i = 0; i < p.length; i += 4) {
            const [x, y] = [hell(p, i), hell(q, i)].sort((u, v) => v - u);
            if ((x + 0.05) / (y + 0.05) >= 3) ++n;
        }
        return n;
    }, [vorher.toString("base64"), nachher.toString("base64")]);
    await kontext.close();
    return anzahl;
}

// Every stop of the keyboard, the menu bar's items one by one, each as the
// keyboard marks it against the same place unfocused: the pixels that change
// by 3 : 1 cover at least a line of 2 pixels around the control: a check box
// with its caption, or (kaestchen) the box alone; and it has one mark.
export async function PruefeFokusmarken(browser, seite, wo, stopps, { kaestchen = false } = {}) {
    const dichte = await seite.evaluate(() => devicePixelRatio);
    for (const id of stopps) {
        const rahmen = await seite.evaluate(([id, kaestchen]) => {
            const e = document.getElementById(id);
            const traeger = e.type === "checkbox" && !kaestchen ? e.parentElement : e;
            traeger.scrollIntoView({ block: "center" });
            return traeger.getBoundingClientRect().toJSON();
        }, [id, kaestchen]);
        const rand = 6;
        const clip = { x: Math.max(0, rahmen.x - rand), y: Math.max(0, rahmen.y - rand),
                       width: rahmen.width + 2 * rand, height: rahmen.height + 2 * rand };
        await seite.evaluate(() => document.activeElement?.blur());
        const vorher = await seite.screenshot({ clip });
        await seite.evaluate((id) => document.getElementById(id).focus({ focusVisible: true }), id);
        const nachher = await seite.screenshot({ clip });
        // A check box's one mark, around the box or around its caption, never one inside the other.
        const marken = await seite.evaluate((id) => {
            const e = document.getElementById(id);
            return e.type !== "checkbox" ? null :
                [e, e.parentElement].filter((t) => getComputedStyle(t).outlineStyle !== "none").map((t) => t.tagName);
        }, id);
        if (marken !== null) assert.equal(marken.length, 1, `${wo}, ${id}: one focus mark, on ${marken.join(" and ")}`);
        const geaendert = (await Geaendert(browser, vorher, nachher)) / dichte ** 2;
        const linie = 4 * (rahmen.width + rahmen.height);
        assert.ok(geaendert >= linie, `${wo}, ${id}: ${Math.round(geaendert)} pixels changed by 3 : 1, ` +
                  `a line of 2 around it takes ${Math.round(linie)}`);
    }
}
