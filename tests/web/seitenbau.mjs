// SPDX-License-Identifier: GPL-3.0-or-later
// The site built anew, as another build or another release of it: from a copy
// of the sources and the desktop's form, after aendere(copy's root) has changed
// them, by web/bau/Seitenbau.mjs with the tools on this machine and the
// WebAssembly of the web build. Gives the built folder, which holds the site
// (seite/) and the servers' configuration beside it, as build-web/web does.
import { execFileSync } from "node:child_process";
import { cpSync } from "node:fs";
import { join } from "node:path";

import { Ordner } from "./browser.mjs";

const Wurzel = new URL("../../", import.meta.url).pathname;

export function BaueSite(quelle, { aendere = () => {}, release = "0.1.0" } = {}) {
    cpSync(join(Wurzel, "web"), join(quelle, "web"), { recursive: true });
    cpSync(join(Wurzel, "ui", "bilder"), join(quelle, "ui", "bilder"), { recursive: true });
    cpSync(join(Wurzel, "ui", "TForm1.ui"), join(quelle, "ui", "TForm1.ui"));
    cpSync(join(Ordner, "..", "sprechgestalt_engine.wasm"), join(quelle, "sprechgestalt_engine.wasm"));
    aendere(quelle);
    const ziel = join(quelle, "gebaut");
    execFileSync("node", [join(quelle, "web", "bau", "Seitenbau.mjs"), "--ziel", ziel, "--version", release,
                          "--wasm", join(quelle, "sprechgestalt_engine.wasm"),
                          "--schrift", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                          "--python", "/usr/bin/python3", "--esbuild", "esbuild", "--wasm2js", "wasm2js",
                          "--convert", "convert", "--woff2", "woff2_compress"],
                 { env: { ...process.env, NODE_PATH: "/usr/share/nodejs" } });
    return ziel;
}
