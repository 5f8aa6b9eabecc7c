// SPDX-License-Identifier: GPL-3.0-or-later
// A school's stock web servers, each started as the test's own process on
// 127.0.0.1 and serving the built site as it is: Debian's nginx and Apache with
// the media types that Debian ships, either with nothing added or with the
// site's own configuration, and Python's http.server.
import { spawn } from "node:child_process";
import { chmodSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { connect, createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";

// A port that is free now.
function FreierPort() {
    return new Promise((fertig, fehler) => {
        const probe = createServer();
        probe.on("error", fehler);
        probe.listen(0, "127.0.0.1", () => {
            const { port } = probe.address();
            probe.close(() => fertig(port));
        });
    });
}

function Antwortet(port) {
    return new Promise((fertig) => {
        const verbindung = connect({ host: "127.0.0.1", port }, () => { verbindung.end(); fertig(true); });
        verbindung.on("error", () => fertig(false));
    });
}

// The site's configuration for a server: as the package installs it, for the
// site where the package puts it; or as shipped in the sources, for the site
// where the test keeps it.
const Ablage = "/usr/share/sprechgestalt-web";
const Installiert = { nginx: "/etc/nginx/snippets/sprechgestalt-web.conf",
                      apache2: "/etc/apache2/conf-enabled/sprechgestalt-web.conf" };
function Schnipsel(server, ordner, site) {
    if (site === Ablage) return Installiert[server];
    const datei = join(ordner, `${server}-sprechgestalt-web.conf`);
    const text = readFileSync(new URL(`../../../web/${server}/sprechgestalt-web.conf`, import.meta.url), "utf8");
    writeFileSync(datei, text.replaceAll(Ablage, site));
    return datei;
}
// Where the site's configuration serves the site.
export const Ort = "/sprechgestalt/";

const Konfiguration = {
    nginx: (ordner, site, port, eigene) => {
        writeFileSync(join(ordner, "nginx.conf"), `
pid ${ordner}/nginx.pid;
error_log ${ordner}/error.log;
worker_processes 1;
events {}
http {
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    access_log off;
    client_body_temp_path ${ordner}/body;
    proxy_temp_path ${ordner}/proxy;
    fastcgi_temp_path ${ordner}/fastcgi;
    uwsgi_temp_path ${ordner}/uwsgi;
    scgi_temp_path ${ordner}/scgi;
    server {
        listen 127.0.0.1:${port};
        ${eigene ? `include ${Schnipsel("nginx", ordner, site)};` : `root ${site};\n        index index.html;`}
    }
}
`);
        return ["/usr/sbin/nginx", ["-p", ordner, "-c", join(ordner, "nginx.conf"), "-e", join(ordner, "error.log"),
                                    "-g", "daemon off;"]];
    },
    apache: (ordner, site, port, eigene) => {
        const modul = (name) => `LoadModule ${name}_module /usr/lib/apache2/modules/mod_${name}.so`;
        // Debian's own modules that its Apache loads by default, and the one the
        // site's configuration asks for.
        const module = ["mpm_event", "authz_core", "mime", "dir", "alias", "filter", "deflate"];
        if (eigene) module.push("headers");
        writeFileSync(join(ordner, "apache2.conf"), `
${module.map(modul).join("\n")}
ServerRoot ${ordner}
ServerName 127.0.0.1
Listen 127.0.0.1:${port}
PidFile ${ordner}/apache2.pid
DefaultRuntimeDir ${ordner}
ErrorLog ${ordner}/error.log
${process.getuid() === 0 ? "User www-data\nGroup www-data" : ""}
TypesConfig /etc/mime.types
DocumentRoot ${site}
DirectoryIndex index.html
${eigene ? `Include ${Schnipsel("apache2", ordner, site)}` : `<Directory ${site}>\n    Require all granted\n</Directory>`}
`);
        return ["/usr/sbin/apache2", ["-f", join(ordner, "apache2.conf"), "-DFOREGROUND"]];
    },
    python: (_ordner, site, port) => ["/usr/bin/python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1",
                                                          "--directory", site]],
};
export const Server = Object.keys(Konfiguration);
// The servers for which the site ships a configuration.
export const MitEigener = ["nginx", "apache"];

// Starts one of them, with the site's configuration "keine" (none),
// "mitgeliefert" (as shipped) or "installiert" (as the package installed it and
// on the installed site). The site, but for the installed one, is a copy of the
// folder seite, where the server's own user (nginx's and Apache's workers run
// as another user than root) may read it. Gives the site's address and a way
// to stop the server.
export async function StarteServer(name, seite, { konfiguration = "keine" } = {}) {
    const ordner = mkdtempSync(join(tmpdir(), `sprechgestalt-${name}-`));
    chmodSync(ordner, 0o755);
    const eigene = konfiguration !== "keine";
    let site = Ablage;
    if (konfiguration !== "installiert") {
        site = join(ordner, "seite");
        cpSync(seite, site, { recursive: true });
    }
    const port = await FreierPort();
    const [befehl, argumente] = Konfiguration[name](ordner, site, port, eigene);
    const prozess = spawn(befehl, argumente, { stdio: ["ignore", "ignore", "pipe"] });
    let fehler = "";
    prozess.stderr.on("data", (teil) => { fehler += teil; });
    const ende = Date.now() + 10000;
    while (!(await Antwortet(port))) {
        if (prozess.exitCode !== null || Date.now() > ende) {
            prozess.kill();
            throw new Error(`${name} did not start on port ${port}: ${fehler}`);
        }
        await new Promise((weiter) => setTimeout(weiter, 50));
    }
    return {
        adresse: `http://127.0.0.1:${port}${eigene ? Ort : "/"}`,
        async beende() {
            const beendet = new Promise((weiter) => prozess.once("exit", weiter));
            prozess.kill("SIGTERM");
            await beendet;
            rmSync(ordner, { recursive: true, force: true });
        },
    };
}
