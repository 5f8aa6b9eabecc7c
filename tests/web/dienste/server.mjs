// SPDX-License-Identifier: GPL-3.0-or-later
// A school's stock web servers, each started as the test's own process on
// 127.0.0.1 and serving the built site as it is: Debian's nginx and Apache with
// the media types that Debian ships, either with nothing added or with the
// site's own configuration, over http or https, and Python's http.server.
import { spawn } from "node:child_process";
import { chmodSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { connect, createServer } from "node:net";
import { tmpdir } from "node:os";
import { dirname, join, relative } from "node:path";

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
// The configuration that the build wrote beside the site in seite, for the
// site where the test keeps it, written into the folder hier, which the server
// sees as ordner.
function Mitgeliefert(name, seite, hier, ordner, site) {
    const gebaut = join(dirname(seite), Schnipsel[name].gebaut, "sprechgestalt-web.conf");
    writeFileSync(join(hier, "sprechgestalt-web.conf"), readFileSync(gebaut, "utf8").replaceAll(Ablage, site));
    return join(ordner, "sprechgestalt-web.conf");
}
// Where the site's configuration serves the site.
export const Ort = "/sprechgestalt/";

// Each server's configuration file and command line, with the paths as the
// server sees them; tls, where it serves https, names its certificate and key.
const Konfiguration = {
    nginx: (ordner, site, port, schnipsel, tls) => ({
        datei: "nginx.conf",
        inhalt: `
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
        listen 127.0.0.1:${port}${tls ? " ssl" : ""};
        ${tls ? `ssl_certificate ${tls.zertifikat};\n        ssl_certificate_key ${tls.schluessel};` : ""}
        ${schnipsel ? `include ${schnipsel};` : `root ${site};\n        index index.html;`}
    }
}
`,
        befehl: ["/usr/sbin/nginx", "-p", ordner, "-c", join(ordner, "nginx.conf"), "-e", join(ordner, "error.log"),
                 "-g", "daemon off;"],
    }),
    apache: (ordner, site, port, schnipsel, tls, webspace) => {
        const modul = (name) => `LoadModule ${name}_module /usr/lib/apache2/modules/mod_${name}.so`;
        // Debian's own modules that its Apache loads by default, and the one the
        // site's configuration asks for, which a hoster's Apache has too.
        const module = ["mpm_event", "authz_core", "mime", "dir", "alias", "filter", "deflate"];
        if (schnipsel || webspace) module.push("headers");
        if (tls) module.push("ssl");
        // A hosted web space: the customer's folders may set all that a
        // folder can (.htaccess), and no .ht file is served, as Debian's
        // apache2.conf has it.
        const ordnerRegeln = webspace
            ? `<Directory ${dirname(site)}>\n    AllowOverride All\n    Require all granted\n</Directory>\n` +
              '<FilesMatch "^\\.ht">\n    Require all denied\n</FilesMatch>'
            : `<Directory ${site}>\n    Require all granted\n</Directory>`;
        return { datei: "apache2.conf", inhalt: `
${module.map(modul).join("\n")}
ServerRoot ${ordner}
ServerName 127.0.0.1
Listen 127.0.0.1:${port}
${tls ? `SSLEngine on\nSSLCertificateFile ${tls.zertifikat}\nSSLCertificateKeyFile ${tls.schluessel}` : ""}
PidFile ${ordner}/apache2.pid
DefaultRuntimeDir ${ordner}
ErrorLog ${ordner}/error.log
${process.getuid() === 0 ? "User www-data\nGroup www-data" : ""}
TypesConfig /etc/mime.types
DocumentRoot ${webspace ? dirname(site) : site}
DirectoryIndex index.html
${schnipsel ? `Include ${schnipsel}` : ordnerRegeln}
`,
                 befehl: ["/usr/sbin/apache2", "-f", join(ordner, "apache2.conf"), "-DFOREGROUND"] };
    },
    python: (_ordner, site, port, _schnipsel, tls) => {
        if (tls) throw new Error("the test serves https with nginx and Apache alone");
        return {
            befehl: ["/usr/bin/python3", "-m", "http.server", String(port), "--bind", "127.0.0.1", "--directory", site],
        };
    },
};
export const Server = Object.keys(Konfiguration);
// The servers for which the site ships a configuration.
export const MitEigener = Object.keys(Schnipsel);

// Starts one of them, with the site's configuration "keine" (none),
// "mitgeliefert" (as shipped) or "installiert" (as the package installed it and
// on the installed site); or, for Apache, "webspace": the folder seite as a
// school uploads the release's zip to its hoster, at the web space's /sprechgestalt/,
// with no configuration but what its .htaccess says. The site, but for the installed one, is a copy of the
// folder seite, where the server's own user (nginx's and Apache's workers run
// as another user than root) may read it. wurzel is the root of the system
// whose server runs: another system's, a chroot, runs on this machine's network.
// With zertifikat (zertifikat.mjs), on this machine, it serves https.
// Gives the site's address and folder and a way to stop the server.
export async function StarteServer(name, seite, { konfiguration = "keine", wurzel = "/", zertifikat = null } = {}) {
    const hier = mkdtempSync(join(wurzel, wurzel === "/" ? tmpdir() : "tmp", `sprechgestalt-${name}-`));
    chmodSync(hier, 0o755);
    const ordner = `/${relative(wurzel, hier)}`;  // as the server sees it
    const webspace = konfiguration === "webspace";
    let site = Ablage;
    if (konfiguration !== "installiert") {
        site = join(ordner, ...(webspace ? ["webspace", "sprechgestalt"] : ["seite"]));
        cpSync(seite, join(wurzel, site), { recursive: true });
    }
    const schnipsel = { keine: () => null, webspace: () => null, installiert: () => Schnipsel[name].installiert,
                        mitgeliefert: () => Mitgeliefert(name, seite, hier, ordner, site) }[konfiguration]();
    const port = await FreierPort();
    const { datei, inhalt, befehl } = Konfiguration[name](ordner, site, port, schnipsel, zertifikat, webspace);
    if (datei !== undefined) writeFileSync(join(hier, datei), inhalt);
    const [programm, ...argumente] = wurzel === "/" ? befehl
        : [...(process.getuid() === 0 ? [] : ["sudo"]), "chroot", wurzel, ...befehl];
    const prozess = spawn(programm, argumente, { stdio: ["ignore", "ignore", "pipe"] });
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
        adresse: `${zertifikat ? "https" : "http"}://127.0.0.1:${port}${schnipsel || webspace ? Ort : "/"}`,
        // The folder that it serves, here.
        site: join(wurzel, site),
        zertifikat,
        // The site replaced by another build's, as a school updates it: its
        // files, with their times (by which the server tells the browser
        // whether a file changed), and the configuration that the build wrote
        // beside them, which nginx and Apache read anew.
        ersetze(neu) {
            rmSync(join(wurzel, site), { recursive: true });
            cpSync(neu, join(wurzel, site), { recursive: true, preserveTimestamps: true });
            if (konfiguration === "mitgeliefert") Mitgeliefert(name, neu, hier, ordner, site);
            if (name !== "python") prozess.kill("SIGHUP");
        },
        async beende() {
            const beendet = new Promise((weiter) => prozess.once("exit", weiter));
            prozess.kill("SIGTERM");
            await beendet;
            rmSync(hier, { recursive: true, force: true });
        },
    };
}
