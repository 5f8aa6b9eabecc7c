// SPDX-License-Identifier: GPL-3.0-or-later
// The site as the package sprechgestalt-web installed it, served by Debian's
// nginx and Apache with the configuration the package installed and enabled.
// Run by scripts/check-package once the package is in:
//     node --test tests/web/dienste/installiert.mjs
import { after, before, test } from "node:test";

import { StarteBrowser } from "../browser.mjs";
import { PruefeDienst } from "./pruefung.mjs";
import { MitEigener, StarteServer } from "./server.mjs";

const Site = "/usr/share/sprechgestalt-web";

let browser;
before(async () => { browser = await StarteBrowser(); });
after(async () => { await browser.close(); });

for (const name of MitEigener) {
    test(`the installed site on ${name}: every file typed right and with its headers, an exercise, and offline`,
         async () => {
        const server = await StarteServer(name, Site, { konfiguration: "installiert" });
        try {
            await PruefeDienst(browser, server, Site, true);
        } finally {
            await server.beende();
        }
    });
}
