# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian checks' systems survive an archive in the middle of its update. A
stand-in archive on 127.0.0.1 passes this machine's archive through, but refuses
the release's InRelease once and then serves the signature of another Release,
as a mirror does that serves files of two days. scripts/debian-system must then
make the system all the same, having said that its first try failed.
    tests/debian/archiv_im_fluss.py [RELEASE]     (bookworm)"""
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import urllib.error
import urllib.request

WURZEL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ALS_ROOT = [] if os.geteuid() == 0 else ["sudo"]


class Archiv(http.server.ThreadingHTTPServer):
    def __init__(self, quelle, release):
        super().__init__(("127.0.0.1", 0), Weiterreichen)
        self.quelle, self.release = quelle.rstrip("/"), release
        self.gesehen = []  # the release files asked for, with what they got
        self.sperre = threading.Lock()

    def antwort(self, pfad):
        """The fault for a path, or None to pass the archive's file through."""
        with self.sperre:
            frueher = [p for p, _ in self.gesehen]
            fehler = None
            if pfad == f"/dists/{self.release}/InRelease" and pfad not in frueher:
                fehler = "refused"
            elif pfad == f"/dists/{self.release}/Release.gpg" and pfad not in frueher:
                fehler = "another Release's signature"
            if pfad.startswith(f"/dists/{self.release}/") and pfad.count("/") == 3:
                self.gesehen.append((pfad, fehler or "served"))
            return fehler


class Weiterreichen(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        fehler = self.server.antwort(self.path)
        if fehler == "refused":
            self.send_error(503, "the mirror is being updated")
            return
        pfad = self.path
        if fehler:
            pfad = f"/dists/{self.server.release}-updates/Release.gpg"
        try:
            with urllib.request.urlopen(self.server.quelle + pfad, timeout=60) as antwort:
                inhalt = antwort.read()
        except urllib.error.HTTPError as e:
            self.send_error(e.code)
            return
        self.send_response(200)
        self.send_header("Content-Length", str(len(inhalt)))
        self.end_headers()
        self.wfile.write(inhalt)

    def log_message(self, *_):
        pass


def weg(ordner):
    """Unmounts what the system has mounted, deepest first, and removes it."""
    punkte = subprocess.run(["findmnt", "-rn", "-o", "TARGET"], capture_output=True,
                            text=True).stdout.split()
    for punkt in sorted((p for p in punkte if p.startswith(ordner + "/")), reverse=True):
        subprocess.run(ALS_ROOT + ["umount", "-l", punkt], check=True)
    subprocess.run(ALS_ROOT + ["rm", "-rf", "--one-file-system", ordner], check=True)


def main():
    release = sys.argv[1] if len(sys.argv) > 1 else "bookworm"
    quelle = subprocess.run([os.path.join(WURZEL, "scripts", "debian-archive")],
                            capture_output=True, text=True, check=True).stdout.strip()
    archiv = Archiv(quelle, release)
    threading.Thread(target=archiv.serve_forever, daemon=True).start()
    arbeit = tempfile.mkdtemp(prefix="archiv-im-fluss.", dir="/var/tmp")
    ordner = os.path.join(arbeit, "system")
    try:
        lauf = subprocess.run(
            [os.path.join(WURZEL, "scripts", "debian-system"), "minbase", release, ordner,
             f"http://127.0.0.1:{archiv.server_address[1]}/"],
            env=dict(os.environ, SPRECHGESTALT_ARCHIV_PAUSE="1"),
            capture_output=True, text=True, timeout=900)
        print(lauf.stderr, end="")
        print("the stand-in archive's release files:", archiv.gesehen)
        fehler = []
        if lauf.returncode != 0:
            fehler.append(f"scripts/debian-system failed ({lauf.returncode})")
        if not os.path.exists(os.path.join(ordner, "usr", "bin", "apt-get")):
            fehler.append("no system with apt in it")
        geliefert = {f for _, f in archiv.gesehen}
        if not {"refused", "another Release's signature"} <= geliefert:
            fehler.append("the stand-in archive did not serve both faults")
        if "failed in try 1 of 3" not in lauf.stderr:
            fehler.append("the first try's failure not told")
        if fehler:
            print("FAILED: archiv_im_fluss:", "; ".join(fehler))
            return 1
        print("passed: archiv_im_fluss")
        return 0
    finally:
        archiv.shutdown()
        weg(ordner)
        subprocess.run(ALS_ROOT + ["rm", "-rf", arbeit], check=True)


if __name__ == "__main__":
    sys.exit(main())
