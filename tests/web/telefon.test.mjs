// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a phone, held upright and sideways, by real touch in Chromium and
// Firefox ESR: the narrow layout, with every text at least 16 pixels and every
// control that a finger taps at least 44 x 44, no scrolling across and no zoom;
// a whole exercise in each mode, after which the picture, the judgement and the
// value stand in view; and the phone turned, the page fitted again. In WebKit,
// the engine of every iPhone, the narrow layout on a phone and a whole exercise.
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { Ansicht, Engine, NachZweiBildern, Oeffne, Ordner, Skript, Zuege } from "./browser.mjs";
import { StarteServer } from "./dienste/server.mjs";
import { Geraet, ImBlick, Masse, Tippe, TippeBlock } from "./finger.mjs";
import { FuegeStilHinzu, Textabstand } from "./lesehilfen.mjs";

let umgebung;
before(async () => { umgebung = await Oeffne(); });
after(async () => { await umgebung.schliesse(); });

const Bilder = join(Ordner, "..", "bildschirm");
mkdirSync(Bilder, { recursive: true });

function PruefeMasse(masse, wo) {
    assert.equal(masse.schmal, true, `${wo}: the narrow layout`);
    assert.ok(masse.text.groesse >= 16, `${wo}: the smallest text, ${JSON.stringify(masse.text)}`);
    assert.ok(masse.ziel.kante >= 44, `${wo}: the smallest target, ${JSON.stringify(masse.ziel)}`);
    assert.equal(masse.quer, false, `${wo}: no scrolling across`);
    assert.deepEqual(masse.draussen, [], `${wo}: nothing outside the screen`);
    assert.equal(masse.massstab, 1, `${wo}: nothing zoomed`);
}

// Prüfe by its button or its menu command, at the top of the page, and the
// judgement with the value in view.
async function PruefeUndSieh(geraet, wo, pruefe = "#bPruefe") {
    await Tippe(geraet, pruefe);
    const a = await Ansicht(geraet);
    assert.deepEqual([a.panel0, a.panel2, a.bild1], ["OK", "Wert: 790", true], wo);
    assert.deepEqual(await ImBlick(geraet, ["Image1", "StatusPanel0", "StatusPanel2"]),
                     ["Image1", "StatusPanel0", "StatusPanel2"], `${wo}: the picture, "OK" and the value in view`);
}

const Telefone = [[320, 568], [360, 740], [390, 844], [412, 915], [740, 360], [915, 412]];
for (const [breite, hoehe] of Telefone) {
    const viewport = { width: breite, height: hoehe };
    test(`on a phone of ${breite} x ${hoehe}, by touch: both modes, the sizes, the view after Prüfe, and turned`,
         { skip: Engine === "webkit" && "WebKit has a test of its own below" }, async (t) => {
        const telefon = await Geraet(Engine, umgebung.adresse, viewport, 3);
        try {
            const wo = `${breite} x ${hoehe}`;
            PruefeMasse(await Masse(telefon), `${wo} at start`);
            await Skript(telefon, Zuege(0, 734, 56));
            await Tippe(telefon, "#bNeu");
            assert.equal((await Ansicht(telefon)).lTerm, "734 + 56");
            const gestellt = await Masse(telefon);
            PruefeMasse(gestellt, `${wo} with a problem`);
            t.diagnostic(`${wo}: smallest text ${gestellt.text.groesse} px (${gestellt.text.control}), ` +
                         `smallest target ${gestellt.ziel.breite} x ${gestellt.ziel.hoehe} (${gestellt.ziel.control})`);
            for (const block of ["addiere", "die Zahl", "56", "zu", "734"]) await TippeBlock(telefon, block);
            await PruefeUndSieh(telefon, `${wo}, mode aaTerm`);
            await telefon.bildschirm(join(Bilder, `telefon-${breite}x${hoehe}-${Engine}.png`));

            await Tippe(telefon, "#Aufgabenart1");
            PruefeMasse(await Masse(telefon), `${wo} with the mode menu open`);
            await Tippe(telefon, "#mWT");
            await Skript(telefon, Zuege(0, 734, 56, { wort: true, zeile: 6 }));
            await Tippe(telefon, "#Neu1");
            assert.equal((await Ansicht(telefon)).memo, "addiere zur Zahl 734 die Zahl 56");
            for (const block of ["734", "+", "56"]) await TippeBlock(telefon, block);
            await PruefeUndSieh(telefon, `${wo}, mode aaSprechgestalt`, "#Prfe1");

            // Turned, and back: fitted each time, with no zoom left over.
            for (const [w, h] of [[hoehe, breite], [breite, hoehe]]) {
                await telefon.drehe({ width: w, height: h });
                await NachZweiBildern(telefon);
                PruefeMasse(await Masse(telefon), `${wo} turned to ${w} x ${h}`);
            }
            assert.deepEqual(telefon.fehler, []);
        } finally {
            await telefon.schliesse();
        }
    });
}

// Large text on every phone, upright and sideways: with a minimum font size
// and with the text spacing of WCAG 1.4.12, and at the default size, the
// longest wording of a problem picked, nothing runs past the screen (each
// control's caption measured by its text's line boxes), and the page scrolls
// down, never across.
const Lesehilfen = {
    normal: { hilfe: "the default text" },
    mindestschrift: { hilfe: "a minimum font size of 24 pixels", mindestschrift: 24 },
    abstand: { hilfe: "the text spacing of WCAG 1.4.12", stil: Textabstand },
};
for (const [bild, { hilfe, mindestschrift, stil }] of Object.entries(Lesehilfen)) {
    test(`with ${hilfe}, on phones 320 to 412 pixels wide, upright and sideways, nothing runs past the screen`,
         { skip: Engine === "webkit" && "MiniBrowser's WebDriver sets no font size, and no phone's viewport" },
         async () => {
        for (const [breite, hoehe] of Telefone.filter(([b, h]) => b < h)) {
            for (const viewport of [{ width: breite, height: hoehe }, { width: hoehe, height: breite }]) {
                const wo = `${viewport.width} x ${viewport.height}, ${hilfe}`;
                const telefon = await Geraet(Engine, umgebung.adresse, viewport, 3, { mindestschrift });
                try {
                    if (stil !== undefined) await FuegeStilHinzu(telefon, stil);
                    await Skript(telefon, Zuege(0, 1142, 6232));
                    await Tippe(telefon, "#bNeu");
                    for (const block of ["addiere", "die Zahl", "6232", "zu", "der Zahl", "1142"]) {
                        await TippeBlock(telefon, block);
                    }
                    assert.equal((await Ansicht(telefon)).antwort, "addiere die Zahl 6232 zu der Zahl 1142 ", wo);
                    const { draussen, quer } = await Masse(telefon);
                    assert.deepEqual({ draussen, quer }, { draussen: [], quer: false }, wo);
                    await telefon.bildschirm(join(Bilder, `telefon-${bild}-${viewport.width}x${viewport.height}-` +
                                                  `${Engine}.png`));
                    assert.deepEqual(telefon.fehler, [], wo);
                } finally {
                    await telefon.schliesse();
                }
            }
        }
    });
}

// MiniBrowser's window is no narrower than its tool bar, so the page stands in
// a frame of the phone's size, which is its viewport.
test("in WebKit, on a phone of 390 x 844: the narrow layout and a whole exercise",
     { skip: Engine !== "webkit" && "the phones run by touch above" }, async () => {
    const server = await StarteServer("python", Ordner);
    writeFileSync(join(server.site, "telefon.html"), '<!DOCTYPE html><style>body { margin: 0; } ' +
                  'iframe { border: 0; width: 390px; height: 844px; }</style><iframe src="index.html"></iframe>');
    const kontext = await umgebung.browser.newContext({ viewport: { width: 480, height: 900 } });
    const seite = await kontext.newPage();
    await seite.goto(`${server.adresse}telefon.html`);
    await seite.treiber.switchTo().frame(0);
    await seite.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
    assert.deepEqual(await seite.evaluate(() => [innerWidth, innerHeight]), [390, 844]);
    const masse = await Masse(seite);
    PruefeMasse(masse, "390 x 844");
    await Skript(seite, Zuege(0, 734, 56));
    await seite.click("#bNeu");
    for (const block of ["addiere", "die Zahl", "56", "zu", "734"]) {
        await seite.click(`#lbAuswahl-${(await Ansicht(seite)).eintraege.indexOf(block)}`);
    }
    await seite.click("#bPruefe");
    const a = await Ansicht(seite);
    assert.deepEqual([a.antwort, a.panel0, a.panel2, a.bild1],
                     ["addiere die Zahl 56 zu 734 ", "OK", "Wert: 790", true]);
    assert.deepEqual(await ImBlick(seite, ["Image1", "StatusPanel0", "StatusPanel2"]),
                     ["Image1", "StatusPanel0", "StatusPanel2"], "the picture, the judgement and the value in view");
    await seite.screenshot({ path: join(Bilder, "telefon-390x844-webkit.png") });
    await kontext.close();
    await server.beende();
});
