// SPDX-License-Identifier: GPL-3.0-or-later
// A school's stock web servers, each started as the test's own process on
// 127.0.0.1 and serving the built site as it is: Debian's nginx and Apache with
// the media types that Debian ships, either with nothing added or with the
// site's own configuration, and Python's http.server.
import { spawn } from "node:child_process";
import { chmodSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { connect, createServer } from "node:net";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";

import { Ordner } from "../browser.mjs";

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

// The site's configuration for each server, as the package installs it (for
// the site where the package puts it) and as the build writes it, beside the site.
const Ablage = "/usr/share/sprechgestalt-web";
const Schnipsel = {
    nginx: { installiert: "/etc/nginx/snippets/sprechgestalt-web.conf", gebaut: "nginx" },
    apache: { installiert: "/etc/apache2/conf-enabled/sprechgestalt-web.conf", gebaut: "apache2" },
};
// The built configuration, for the site where the test keeps it.
function Mitgeliefert(name, ordner, site) {
    const datei = join(ordner, "sprechgestalt-web.conf");
    const gebaut = join(dirname(Ordner), Schnipsel[name].gebaut, "sprechgestalt-web.conf");
    writeFileSync(datei, readFileSync(gebaut, "utf8").replaceAll(Ablage, site));
    return datei;
}
// Where the site's configuration serves the site.
export const Ort = "/sprechgestalt/";

const Konfiguration = {
    nginx: (ordner, site, port, schnipsel) => {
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
        ${schnipsel ? `include ${schnipsel};` : `root ${site};\n        index index.html;`}
    }
}
`);
        return ["/usr/sbin/nginx", ["-p", ordner, "-c", join(ordner, "nginx.conf"), "-e", join(ordner, "error.log"),
                                    "-g", "daemon off;"]];
    },
    apache: (ordner, site, port, schnipsel) => {
        const modul = (name) => `LoadModule ${name}_module /usr/lib/apache2/modules/mod_${name}.so`;
        // Debian's own modules that its Apache loads by default, and the one the
        // site's configuration asks for.
        const module = ["mpm_event", "authz_core", "mime", "dir", "alias", "filter", "deflate"];
        if (schnipsel) module.push("headers");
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
${schnipsel ? `Include ${schnipsel}` : `<Directory ${site}>\n    Require all granted\n</Directory>`}
`);
        return ["/usr/sbin/apache2", ["-f", join(ordner, "apache2.conf"), "-DFOREGROUND"]];
    },
    python: (_ordner, site, port) => ["/usr/bin/python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1",
                                                          "--directory", site]],
};
export const Server = Object.keys(Konfiguration);
// The servers for which the site ships a configuration.
export const MitEigener = Object.keys(Schnipsel);

// Starts one of them, with the site's configuration "keine" (none),
// "mitgeliefert" (as shipped) or "installiert" (as the package installed it and
// on the installed site). The site, but for the installed one, is a copy of the
// folder seite, where the server's own user (nginx's and Apache's workers run
// as another user than root) may read it. Gives the site's address and a way
// to stop the server.
export async function StarteServer(name, seite, { konfiguration = "keine" } = {}) {
    const ordner = mkdtempSync(join(tmpdir(), `sprechgestalt-${name}-`));
    chmodSync(ordner, 0o755);
    let site = Ablage;
    if (konfiguration !== "installiert") {
        site = join(ordner, "seite");
        cpSync(seite, site, { recursive: true });
    }
    const schnipsel = { keine: () => null, installiert: () => Schnipsel[name].installiert,
                        mitgeliefert: () => Mitgeliefert(name, ordner, site) }[konfiguration]();
    const port = await FreierPort();
    const [befehl, argumente] = Konfiguration[name](ordner, site, port, schnipsel);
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
        adresse: `http://127.0.0.1:${port}${schnipsel ? Ort : "/"}`,
        async beende() {
            const beendet = new Promise((weiter) => prozess.once("exit", weiter));
            prozess.kill("SIGTERM");
            await beendet;
            rmSync(ordner, { recursive: true, force: true });
        },
    };
}
