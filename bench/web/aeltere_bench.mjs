// SPDX-License-Identifier: GPL-3.0-or-later
// The first problem in the older engines that Debian ships (tests/web/qt.mjs):
// QtWebEngine 5.15 (Chromium 87) and 6.4 (Chromium 102), the site on Python's
// static server, after scripts/build-web. Each run loads the page anew in the
// same window, as a later visit (the site's files from the browser's cache);
// the first two are left out. Medians of the moment the first problem can be
// posed (the page's mark "bereit"), in ms from navigation, with the form the
// engine ran in.
//   node bench/web/aeltere_bench.mjs [runs]      (default 30)
import { Fenster, Ordner } from "../../tests/web/browser.mjs";
import { StarteServer } from "../../tests/web/dienste/server.mjs";
import { QtEngines, StarteQt } from "../../tests/web/qt.mjs";

const laeufe = Number(process.argv[2] ?? 30);
const median = (werte) => {
    const s = [...werte].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const server = await StarteServer("python", Ordner);
try {
    for (const engine of Object.keys(QtEngines).filter((name) => name.startsWith("QtWebEngine"))) {
        const seite = await StarteQt(engine, Fenster);
        try {
            const zeiten = [];
            let art;
            for (let lauf = 0; lauf < laeufe + 2; ++lauf) {
                await seite.goto(`${server.adresse}?lauf=${lauf}`);
                const [form, bereit] = await seite.waitForFunction(() => {
                    const marke = performance.getEntriesByName("bereit")[0];
                    return marke && [globalThis.Sprechgestalt.engine.Art, marke.startTime];
                });
                art = form;
                if (lauf >= 2) zeiten.push(bereit);
            }
            console.log(`${engine}: the first problem ${median(zeiten).toFixed(1)} ms (median of ${laeufe}), ` +
                        `the engine as ${art}`);
        } finally {
            await seite.close();
        }
    }
} finally {
    await server.beende();
}
