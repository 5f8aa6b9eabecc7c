// SPDX-License-Identifier: GPL-3.0-or-later
// The site as the package sprechgestalt-web installed it, served by Debian's
// nginx and Apache with the configuration the package installed and enabled.
// Run by scripts/check-installed once the package is in; SPRECHGESTALT_SYSTEM
// names the root of the system that holds it and its servers, a chroot, whose
// servers run on this machine's network and are checked from its browsers:
//     SPRECHGESTALT_SYSTEM=/ node --test tests/web/dienste/installiert.mjs
import { join } from "node:path";
import { after, before, test } from "node:test";

import { StarteBrowser } from "../browser.mjs";
import { PruefeDienst } from "./pruefung.mjs";
import { MitEigener, StarteServer } from "./server.mjs";

const Site = "/usr/share/sprechgestalt-web";
const Wurzel = process.env.SPRECHGESTALT_SYSTEM ?? "/";

let browser;
before(async () => { browser = await StarteBrowser(); });
after(async () => { await browser.close(); });

for (const name of MitEigener) {
    test(`the installed site on ${name}: every file typed right and with its headers, an exercise, and offline`,
         async () => {
        const server = await StarteServer(name, Site, { konfiguration: "installiert", wurzel: Wurzel });
        try {
            await PruefeDienst(browser, server, join(Wurzel, Site), true);
        } finally {
            await server.beende();
        }
    });
}
