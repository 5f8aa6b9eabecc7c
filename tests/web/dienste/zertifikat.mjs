// SPDX-License-Identifier: GPL-3.0-or-later
// A school's certificate, made by the test as a school's administrator makes
// one: an authority of its own, and a certificate for 127.0.0.1 and localhost
// that it signs. The browsers that the tests start trust it as the school's
// computers trust their school's: Chromium and Firefox find the authority in an
// NSS database (certutil, as for any local authority), WebKit is given the
// server's certificate for each host through its driver. Gone when the tests end.
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

// The names that the certificate is good for: the site's and a second origin's.
export const Namen = ["127.0.0.1", "localhost"];

export function MacheZertifikat() {
    const ordner = mkdtempSync(join(tmpdir(), "sprechgestalt-zertifikat-"));
    process.once("exit", () => rmSync(ordner, { recursive: true, force: true }));
    const datei = (name) => join(ordner, name);
    const openssl = (...argumente) => execFileSync("openssl", argumente, { stdio: ["ignore", "ignore", "pipe"] });
    const schluessel = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes"];
    openssl("req", "-x509", ...schluessel, "-keyout", datei("schule.key"), "-out", datei("schule.pem"), "-days", "2",
            "-subj", "/CN=Sprechgestalt Testschule", "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign");
    openssl("req", ...schluessel, "-keyout", datei("server.key"), "-out", datei("server.csr"), "-subj", "/CN=127.0.0.1");
    writeFileSync(datei("server.ext"), [
        `subjectAltName=${Namen.map((name) => (/^[\d.]+$/.test(name) ? `IP:${name}` : `DNS:${name}`)).join(",")}`,
        "basicConstraints=CA:FALSE", "keyUsage=critical,digitalSignature", "extendedKeyUsage=serverAuth",
    ].join("\n"));
    openssl("x509", "-req", "-in", datei("server.csr"), "-CA", datei("schule.pem"), "-CAkey", datei("schule.key"),
            "-CAcreateserial", "-out", datei("server.pem"), "-days", "2", "-extfile", datei("server.ext"));
    // The NSS database where Chromium looks under the home folder, and Firefox in its profile.
    const heim = datei("heim");
    const nss = join(heim, ".pki", "nssdb");
    mkdirSync(nss, { recursive: true });
    execFileSync("certutil", ["-d", `sql:${nss}`, "-N", "--empty-password"]);
    execFileSync("certutil", ["-d", `sql:${nss}`, "-A", "-t", "C,,", "-n", "Sprechgestalt Testschule",
                              "-i", datei("schule.pem")]);
    return { zertifikat: datei("server.pem"), schluessel: datei("server.key"), autoritaet: datei("schule.pem"), heim, nss };
}
