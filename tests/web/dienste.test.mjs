// SPDX-License-Identifier: GPL-3.0-or-later
// The built site, copied unchanged onto a school's stock web server: Debian's
// nginx and Apache with the media types Debian ships, alone and with the site's
// own configuration, and Python's http.server.
import { after, before, test } from "node:test";

import { OhneWebDriver, Ordner, StarteBrowser } from "./browser.mjs";
import { PruefeDienst } from "./dienste/pruefung.mjs";
import { MitEigener, Server, StarteServer } from "./dienste/server.mjs";

let browser;
before(async () => { browser = await StarteBrowser(); });
after(async () => { await browser.close(); });

const Faelle = [...Server.map((name) => [name, false]), ...MitEigener.map((name) => [name, true])];
for (const [name, eigene] of Faelle) {
    const wie = eigene ? "the site's own configuration" : "its stock types";
    const was = `the site on ${name} with ${wie}: every file typed right, an exercise, and offline`;
    test(was, { skip: OhneWebDriver }, async () => {
        const server = await StarteServer(name, Ordner, { konfiguration: eigene ? "mitgeliefert" : "keine" });
        try {
            await PruefeDienst(browser, server, Ordner, eigene);
        } finally {
            await server.beende();
        }
    });
}
