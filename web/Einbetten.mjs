// SPDX-License-Identifier: GPL-3.0-or-later
// Writes into the built page the script and the style that it carries inside
// it (<script>@laden.js@</script>: the file laden.js of the site folder, which
// then leaves the folder), lets each in by its hash in the page's policy, and
// writes the configuration for nginx and Apache, whose headers send the same
// policy.
//   node Einbetten.mjs <site folder> <folder for the servers' configuration>
//                      <server configuration template> ...
import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { basename, dirname, join } from "node:path";

const [seite, ausgabe, ...vorlagen] = process.argv.slice(2);
const Hash = (text) => `'sha256-${createHash("sha256").update(text, "utf8").digest("base64")}'`;

const hashes = { script: [], style: [] };
const seitenpfad = join(seite, "index.html");
let html = readFileSync(seitenpfad, "utf8").replace(/<(script|style)>@([\w.-]+)@<\/\1>/g, (_, art, name) => {
    const pfad = join(seite, name);
    const inhalt = readFileSync(pfad, "utf8");
    if (inhalt.includes(`</${art}`)) throw new Error(`${name} would end its <${art}> early`);
    rmSync(pfad);
    hashes[art].push(Hash(inhalt));
    return `<${art}>${inhalt}</${art}>`;
});
html = html.replace("@SKRIPTE@", hashes.script.join(" ")).replace("@STILE@", hashes.style.join(" "));
const uebrig = html.match(/@[\w.-]+@/);
if (uebrig !== null) throw new Error(`index.html: ${uebrig[0]} is left`);
writeFileSync(seitenpfad, html);

// The page's own policy, and what only a header can say.
const regeln = html.match(/http-equiv="Content-Security-Policy" content="([^"]+)"/)[1];
for (const vorlage of vorlagen) {
    const ziel = join(ausgabe, basename(dirname(vorlage)), basename(vorlage, ".in"));
    mkdirSync(dirname(ziel), { recursive: true });
    writeFileSync(ziel, readFileSync(vorlage, "utf8").replace("@POLICY@", `${regeln}; frame-ancestors 'none'`));
}
