// SPDX-License-Identifier: GPL-3.0-or-later
// The window without its engine, the anchor that the page's start is measured
// against: the built page with its module and both forms of its engine taken out, and in
// their place a module of a few lines that poses a fixed problem on Neu and
// keeps the same offline copy as the page. The same window, style, font and
// start scripts; the policy names the new module's hash in place of the old
// one's, in the page and in the servers' configurations that stand beside the
// site as the build writes them, and the rest of the site stands beside it as
// beside the page.
import { cpSync, existsSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";

import { Quellhash } from "../../tests/web/browser.mjs";
const Ersatz = `
globalThis.SprechgestaltStart.wasm();
document.getElementById("bNeu").addEventListener("click", () => { document.getElementById("lTerm").textContent = "1234 + 567"; });
performance.mark("bereit");
addEventListener("load", () => navigator.serviceWorker?.register("sw.js"));
`;

// Writes the anchor into the folder ziel: the site in seite, its page changed;
// and beside ziel the configurations beside seite, with the same policy.
export function OhneEngine(seite, ziel) {
    const text = readFileSync(join(seite, "index.html"), "utf8");
    const modul = text.match(/<script type="module">([\s\S]*?)<\/script>/);
    const [alt, neu] = [Quellhash(modul[1]), Quellhash(Ersatz)];
    const ohne = text.replace(modul[0], `<script type="module">${Ersatz}</script>`)
        .replace(/<script type="application\/wasm"[\s\S]*?<\/script>/, "")
        .replace(/<script type="text\/plain" id="EngineSkript"[^>]*>[\s\S]*?<\/script>/, "")
        .replace(alt, neu);
    if (ohne.includes('type="application/wasm"') || ohne.includes('id="EngineSkript"') || !ohne.includes(neu)) {
        throw new Error("the page's module or its engine was not found where the anchor expects them");
    }
    cpSync(seite, ziel, { recursive: true });
    writeFileSync(join(ziel, "index.html"), ohne);
    // Each server's folder beside the site, as the build writes them.
    for (const server of readdirSync(dirname(seite))) {
        const konfiguration = join(dirname(seite), server, "sprechgestalt-web.conf");
        // One of another build, beside a page changed by hand, is left out.
        const richtlinie = existsSync(konfiguration) ? readFileSync(konfiguration, "utf8") : "";
        if (!richtlinie.includes(alt)) continue;
        mkdirSync(join(dirname(ziel), server), { recursive: true });
        writeFileSync(join(dirname(ziel), server, "sprechgestalt-web.conf"), richtlinie.replaceAll(alt, neu));
    }
}
