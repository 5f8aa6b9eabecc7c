// SPDX-License-Identifier: GPL-3.0-or-later
// The live regions: every message is heard, also one equal to the last or to the
// one before it. A screen reader speaks a live region when its text changes to
// the message, and says nothing when the text stays as it was.
import assert from "node:assert/strict";
import { test } from "node:test";

import { Ansage } from "../../web/seite/ansage.mjs";

// A region that records what a screen reader would speak.
function Region(gehoert) {
    let text = "";
    return {
        get textContent() { return text; },
        set textContent(neu) {
            if (neu !== text && neu !== "") gehoert.push(neu);
            text = neu;
        },
    };
}

test("each message is heard once, whatever came before it", () => {
    const gehoert = [];
    const ansage = new Ansage([Region(gehoert), Region(gehoert)]);
    const folge = ["Aufgabe: 734 + 56", "falsch", "falsch", "Aufgabe: 734 + 56", "falsch", "OK. Wert: 790",
                   "falsch", "OK. Wert: 790", "OK. Wert: 790"];
    for (const text of folge) ansage.sage(text);
    assert.deepEqual(gehoert, folge);
    assert.equal(ansage.zuletzt, "OK. Wert: 790");
});
