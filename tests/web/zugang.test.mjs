// SPDX-License-Identifier: GPL-3.0-or-later
// An accessibility audit with axe-core and IBM's Equal Access checker of every
// state the page can be in, in the desktop's geometry and in the layout for
// fingers, and the roles, names and states a screen reader finds, as the
// desktop's tree has them.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, before, test } from "node:test";

import { Engine, NeueSeite, NichtGeschlossen, Oeffne, OhneWebDriver, Skript, Zuege } from "./browser.mjs";

const Paket = (datei) => readFileSync(createRequire(import.meta.url).resolve(datei), "utf8");
const axe = Paket("axe-core/axe.min.js");
const ace = Paket("accessibility-checker-engine/ace.js");

let umgebung;
before(async () => { umgebung = await Oeffne(); });
after(async () => { await umgebung.schliesse(); });

// The DevTools protocol evaluates the engines past the page's policy, which
// forbids any script that is not the site's own. Each finds what the other may
// pass: axe-core, and IBM's Equal Access checker with its own rule set.
async function Pruefung(seite) {
    if (!(await seite.evaluate(() => "axe" in globalThis))) await seite.evaluate(axe);
    // ace.js declares its name with var, which WebKit's driver keeps inside a function.
    if (!(await seite.evaluate(() => "ace" in globalThis))) await seite.evaluate(`${ace};\nglobalThis.ace = ace;`);
    const ergebnis = await seite.evaluate(() => globalThis.axe.run(document, {
        runOnly: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"],
    }));
    const bericht = await seite.evaluate(async () => {
        const { results } = await new globalThis.ace.Checker().check(document, ["IBM_Accessibility"]);
        return results.filter((r) => r.value[1] === "FAIL" && r.value[0] === "VIOLATION")
            .map((r) => `${r.ruleId}: ${r.message} (${r.path.dom})`);
    });
    return [...ergebnis.violations.map((v) => `axe ${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`),
            ...bericht.map((b) => `ace ${b}`)];
}

// The desktop's geometry, and the layout for fingers on a phone's screen
// (in WebKit a wider one: MiniBrowser's window is no narrower than its tool bar).
const Telefon = { width: Engine === "webkit" ? 480 : 390, height: 844 };
const Lagen = [["the desktop's geometry", {}], ["the layout for fingers", { viewport: Telefon }]];
for (const [lage, optionen] of Lagen) test(`neither engine finds a violation in any state of the page, in ${lage}`, async () => {
    const seite = await NeueSeite(umgebung, optionen, { nachEinemLink: true });
    assert.equal(await seite.evaluate(() => document.documentElement.classList.contains("schmal")), lage !== Lagen[0][0]);
    const zustaende = [
        ["after start", async () => {}],
        ["problem posed in mode aaTerm", async () => {
            await Skript(seite, Zuege(0, 734, 56));
            await seite.click("#bNeu");
        }],
        ["a block picked", () => seite.click("#lbAuswahl-0")],
        ["judged wrong", () => seite.click("#bPruefe")],
        ["repeat", async () => {
            await Skript(seite, Zuege(0, 0, 0).slice(3));
            await seite.click("#bWiederhole");
        }],
        ["judged right", async () => {
            for (const zeile of [0, 13, 4, 12]) await seite.click(`#lbAuswahl-${zeile}`); // addiere 56 zu 734
            await seite.click("#bPruefe");
            assert.equal(await seite.textContent("#StatusPanel0"), "OK");
        }],
        ["the mode menu open", () => seite.click("#Aufgabenart1")],
        ["mode aaSprechgestalt, the empty blocks listed", async () => {
            await seite.click("#mWT");
            await Skript(seite, [2, 1]);
            await seite.click("#bWiederhole");
        }],
        ["problem posed in mode aaSprechgestalt", async () => {
            await seite.click("label:has(#cbDiv)");
            await Skript(seite, Zuege(3, 48, 6, { wort: true, zeile: 2 }));
            await seite.click("#bNeu");
            await seite.focus("#Memo");
        }],
        ["the error box", async () => {
            await seite.evaluate(() => globalThis.Sprechgestalt.engine.SetzeSkript({
                gesaet() {}, ziehe() { throw new Error("Die Quelle ist leer"); } }));
            await seite.click("#bNeu");
        }],
        ["ended", async () => {
            await seite.click("#FehlerboxOK");
            await seite.keyboard.press("Alt+Shift+E");
        }],
    ];
    for (const [zustand, herbei] of zustaende) {
        await herbei();
        assert.deepEqual(await Pruefung(seite), [], zustand);
    }
    assert.deepEqual(seite.fehler.filter((f) => f !== NichtGeschlossen), []);
});

test("roles, names and states in the accessibility tree", { skip: OhneWebDriver }, async () => {
    const seite = await NeueSeite(umgebung);
    await Skript(seite, Zuege(0, 12, 5));
    await seite.click("#bNeu");
    await seite.click("#lbAuswahl-0");
    const baum = await seite.locator("body").ariaSnapshot();
    for (const zeile of [
        'navigation "Menüleiste"',
        'menubar "Menü"',
        'menuitem "Ende"\n',
        'menuitem "Prüfe"\n',
        'menuitem "Wiederhole" [disabled]\n',
        'menuitem "Aufgabenart"\n',
        'group "Rechenarten"',
        'button "Neu"\n',
        'checkbox "Addition" [checked]\n',
        'checkbox "Subtraktion"\n',
        'group "Aufgabe:": "Aufgabe: 12 + 5"\n',
        'listbox "Wähle aus: Bausteine"',
        'option "addiere" [selected]\n',
        'option "zu"\n',
        'group "Die Sprechgestalt lautet:": "Die Sprechgestalt lautet: addiere"\n',
        'button "Prüfe"\n',
        'group "Statusleiste"',
        'status: addiere',
    ]) {
        assert.ok(`${baum}\n`.includes(zeile), `${zeile}\nin\n${baum}`);
    }
    await seite.keyboard.press("Alt+Shift+A");
    const menue = await seite.locator("#MainMenu1").ariaSnapshot();
    assert.match(menue, /- menuitem "Aufgabenart" \[expanded\]/);
    assert.match(menue, /- menuitemcheckbox "Term-->Sprechgestalt" \[checked\]/);
    assert.match(`${menue}\n`, /- menuitemcheckbox "Sprechgestalt-->Term"\n/);
});
