# SPDX-License-Identifier: GPL-3.0-or-later
"""A real desktop session for the program: Xvfb, openbox, a D-Bus session, the
AT-SPI bus and Orca, with the program started on the xcb platform; or a Wayland
session of the compositor weston, headless, with the program native on Wayland.

Everything is read as a screen reader and a desktop shell read it: Orca's own
speech log, the AT-SPI tree, and the X11 properties of the window. Every wait is
bounded and waits on a condition, never on a bare sleep.
"""
import ctypes
import os
import pty
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time

WARTEZEIT = 15.0  # seconds any condition may take before a wait gives up
LEISTE = 32  # the height of the panel at the screen's bottom, which it reserves
# A taskbar as a desktop without KDE has one: tint2, along the bottom edge,
# keeping its height free of windows (_NET_WM_STRUT_PARTIAL).
TINT2 = f"""panel_items = T
panel_position = bottom center horizontal
panel_size = 100% {LEISTE}
panel_layer = top
strut_policy = follow_size
autohide = 0
"""


def _mit_dem_test_ende():
    """In a child: dies with the test, even when the test is killed."""
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


class Fehlschlag(AssertionError):
    pass


def warte(bedingung, was, zeit=WARTEZEIT, schritt=0.05):
    """Polls bedingung() until it gives a true value, which it returns."""
    ende = time.monotonic() + zeit
    letzter = None
    while True:
        try:
            ergebnis = bedingung()
        except Exception as fehler:  # the tree may change under a query
            ergebnis, letzter = None, fehler
        if ergebnis:
            return ergebnis
        if time.monotonic() > ende:
            raise Fehlschlag(f"timed out after {zeit:.0f} s waiting for {was}"
                             + (f" (last error: {letzter})" if letzter else ""))
        time.sleep(schritt)


class OrcaLog:
    """Orca's debug log, read from a terminal so that Orca writes it line by line."""

    def __init__(self, pfad):
        self.pfad = pfad
        self.zeilen = []
        self.bedingung = threading.Condition()

    def lies_von(self, fd):
        rest = b""
        with open(self.pfad, "wb") as datei:
            while True:
                try:
                    stueck = os.read(fd, 65536)
                except OSError:
                    break
                if not stueck:
                    break
                datei.write(stueck)
                datei.flush()
                rest += stueck
                *fertig, rest = rest.split(b"\n")
                with self.bedingung:
                    self.zeilen.extend(z.decode("utf-8", "replace").rstrip("\r") for z in fertig)
                    self.bedingung.notify_all()

    def reden(self, ab=0):
        """The utterances from line ab on, as (line number, text)."""
        with self.bedingung:
            zeilen = self.zeilen[ab:]
        ergebnis = []
        for i, zeile in enumerate(zeilen, ab):
            treffer = re.search(r"SPEECH OUTPUT: '(.*?)'(?: ?\{.*\})?$", zeile)
            if treffer:
                ergebnis.append((i, treffer.group(1).rstrip()))
        return ergebnis

    def braille(self, ab=0):
        """The lines shown on the braille display from line ab on, as (line number, text)."""
        with self.bedingung:
            zeilen = self.zeilen[ab:]
        return [(i, treffer.group(1).rstrip()) for i, zeile in enumerate(zeilen, ab)
                if (treffer := re.search(r"BRAILLE LINE:\s+'(.*)'$", zeile))]

    def marke(self):
        with self.bedingung:
            return len(self.zeilen)


class Sitzung:
    def __init__(self, programm, breite=1024, hoehe=768, wayland=False, leiste=False):
        self.programm = programm
        self.wayland = wayland
        self.leiste = leiste
        self.ordner = tempfile.mkdtemp(prefix="sitzung-")
        self.prozesse = []
        self.umgebung = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                     "AT_SPI_BUS_ADDRESS", "XAUTHORITY", "SESSION_MANAGER"):
            self.umgebung.pop(name, None)
        laufzeit = os.path.join(self.ordner, "laufzeit")
        os.makedirs(laufzeit, mode=0o700)
        self.umgebung.update(HOME=self.ordner, XDG_RUNTIME_DIR=laufzeit,
                             XDG_CONFIG_HOME=os.path.join(self.ordner, "config"),
                             XDG_DATA_HOME=os.path.join(self.ordner, "data"),
                             XDG_CACHE_HOME=os.path.join(self.ordner, "cache"),
                             LANG="C.UTF-8")
        self.breite, self.hoehe = breite, hoehe
        self.orca = OrcaLog(os.path.join(self.ordner, "orca.log"))
        self.app = None
        self.programm_prozess = None

    # -- starting and ending -------------------------------------------------

    def starte(self, mit_orca=True):
        if self.wayland:
            self._starte_weston()
        else:
            self._starte_x()
        if mit_orca:
            self._starte_orca()

    def _starte_x(self):
        lesen, schreiben = os.pipe()
        self._starte(["Xvfb", "-displayfd", str(schreiben), "-screen", "0",
                      f"{self.breite}x{self.hoehe}x24", "-nolisten", "tcp", "-noreset"],
                     "xvfb", pass_fds=(schreiben,))
        os.close(schreiben)
        with os.fdopen(lesen) as anzeige:
            nummer = anzeige.readline().strip()
        if not nummer:
            raise Fehlschlag("Xvfb did not start")
        self.umgebung["DISPLAY"] = ":" + nummer
        self._starte_dbus()
        self._starte(["openbox", "--sm-disable"], "openbox")
        warte(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.xprop("-root"),
              "openbox to manage the screen")
        self._starte(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "atspi")
        warte(lambda: "AT_SPI_BUS" in self.xprop("-root", "AT_SPI_BUS"), "the AT-SPI bus")
        if self.leiste:
            self._starte_leiste()

    def _starte_leiste(self):
        konfiguration = os.path.join(self.ordner, "tint2rc")
        with open(konfiguration, "w", encoding="utf-8") as datei:
            datei.write(TINT2)
        self._starte(["tint2", "-c", konfiguration], "tint2")
        warte(lambda: self.arbeitsflaeche() == (0, 0, self.breite, self.hoehe - LEISTE),
              "the panel to reserve its space")

    def arbeitsflaeche(self):
        """The area that the panels leave, as the window manager tells it in
        _NET_WORKAREA: x, y, width, height."""
        werte = self.xprop("-root", "-notype", "_NET_WORKAREA").partition("=")[2]
        return tuple(int(z) for z in re.findall(r"\d+", werte)[:4]) or None

    def _starte_weston(self):
        # No X server at all: no DISPLAY, and weston without its XWayland module,
        # so that nothing can reach the program but Wayland. The compositor logs
        # every request of its clients (WAYLAND_DEBUG=server), as it receives it.
        self.umgebung.pop("DISPLAY", None)
        os.environ.pop("DISPLAY", None)
        self.umgebung["WAYLAND_DISPLAY"] = "sprechgestalt-test"
        self.weston_log = os.path.join(self.ordner, "weston.log")
        self._starte(["weston", "--backend=headless-backend.so", "--socket=sprechgestalt-test",
                      f"--width={self.breite}", f"--height={self.hoehe}", "--idle-time=0",
                      "--no-config"], "weston", stdout=open(self.weston_log, "wb"),
                     stderr=subprocess.STDOUT, env=dict(self.umgebung, WAYLAND_DEBUG="server"))
        socket = os.path.join(self.umgebung["XDG_RUNTIME_DIR"], "sprechgestalt-test")
        warte(lambda: os.path.exists(socket), "weston's socket")
        self._starte_dbus()
        self._starte(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "atspi")
        warte(self._atspi_bus, "the AT-SPI bus on the session bus")

    def _starte_dbus(self):
        bus = self._starte(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           "dbus", stdout=subprocess.PIPE)
        self.umgebung["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        # This process reads the AT-SPI tree too, on the same display and bus.
        os.environ.update({k: v for k, v in self.umgebung.items()
                           if k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "HOME",
                                    "XDG_RUNTIME_DIR")})

    def _atspi_bus(self):
        """Without X the accessibility bus is found through the session bus."""
        from gi.repository import Gio
        verbindung = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        return verbindung.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                    "GetAddress", None, None, Gio.DBusCallFlags.NONE, 1000,
                                    None).unpack()[0]

    def weston_anfragen(self, muster):
        """The requests of weston's clients that match muster, in order."""
        with open(self.weston_log, encoding="utf-8", errors="replace") as log:
            return re.findall(muster, log.read())

    def _starte_orca(self):
        # Orca runs once for each user: the test never replaces the user's own.
        if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          capture_output=True).returncode == 0:
            raise Fehlschlag("Orca is already running for this user; the session test "
                             "needs a screen reader of its own (end the other first)")
        haupt, neben = pty.openpty()
        self._starte(["orca", "--debug-file=/dev/stdout"], "orca-stderr",
                     stdout=neben, stdin=subprocess.DEVNULL)
        os.close(neben)
        threading.Thread(target=self.orca.lies_von, args=(haupt,), daemon=True).start()
        warte(lambda: any(t == "Screen reader on." for _, t in self.orca.reden()),
              "Orca to say that it is on", zeit=30)

    def starte_programm(self, mit_baum=True, **umgebung_dazu):
        """Starts the program, with umgebung_dazu added to its environment."""
        umgebung = dict(self.umgebung, QT_QPA_PLATFORM="wayland" if self.wayland else "xcb",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                        **umgebung_dazu)
        self.programm_log = open(os.path.join(self.ordner, "programm.log"), "wb")
        self.programm_prozess = subprocess.Popen([self.programm], env=umgebung,
                                                 stdout=self.programm_log,
                                                 stderr=subprocess.STDOUT,
                                                 preexec_fn=_mit_dem_test_ende)
        if self.wayland:
            self.app = warte(self._finde_app, "the program on the AT-SPI bus")
            return None
        self.fenster = warte(self._fenster_id, "the window to be mapped")
        warte(lambda: "_NET_FRAME_EXTENTS" in self.xprop("-id", self.fenster),
              "openbox to frame the window")
        if mit_baum:
            self.app = warte(self._finde_app, "the program on the AT-SPI bus")
        return self.fenster

    def _fenster_id(self):
        ausgabe = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                  "^Übungen zur Sprechgestalt$"], env=self.umgebung,
                                 capture_output=True, text=True).stdout.split()
        return ausgabe[0] if ausgabe else None

    def _finde_app(self):
        import pyatspi
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "sprechgestalt" and app.childCount > 0:
                # Every query asks the program: the bus does not report every
                # change of state (a menu's items showing with the menu), so a
                # cached state would go stale.
                from gi.repository import Atspi
                app.set_cache_mask(Atspi.Cache.NONE)
                app.clear_cache()
                return app
        return None

    def programm_ende(self, zeit=WARTEZEIT):
        """Waits for the program to end and gives its exit code."""
        try:
            return self.programm_prozess.wait(timeout=zeit)
        except subprocess.TimeoutExpired:
            raise Fehlschlag(f"the program did not end within {zeit:.0f} s")

    def beende(self):
        if self.programm_prozess and self.programm_prozess.poll() is None:
            self.programm_prozess.kill()
            self.programm_prozess.wait()
        # Each helper leads a process group of its own, with what it started (the
        # bus daemons' services among them).
        for prozess in reversed(self.prozesse):
            try:
                os.killpg(prozess.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for prozess in reversed(self.prozesse):
            try:
                prozess.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(prozess.pid, signal.SIGKILL)
                prozess.wait()

    def aufraeumen(self):
        shutil.rmtree(self.ordner, ignore_errors=True)

    def _starte(self, befehl, name, **optionen):
        optionen.setdefault("stdout", open(os.path.join(self.ordner, name + ".log"), "wb"))
        optionen.setdefault("stderr", open(os.path.join(self.ordner, name + ".err"), "wb"))
        optionen.setdefault("env", self.umgebung)
        prozess = subprocess.Popen(befehl, start_new_session=True,
                                   preexec_fn=_mit_dem_test_ende, **optionen)
        self.prozesse.append(prozess)
        return prozess

    # -- what the desktop sees -------------------------------------------------

    def xprop(self, *argumente):
        return subprocess.run(["xprop", *argumente], env=self.umgebung, capture_output=True,
                              text=True).stdout

    def xdotool(self, *argumente):
        subprocess.run(["xdotool", *argumente], env=self.umgebung, check=True,
                       capture_output=True)

    def bildschirmfoto(self, name):
        pfad = os.path.join(self.ordner, name + ".png")
        subprocess.run(["import", "-window", "root", pfad], env=self.umgebung,
                       capture_output=True)
        return pfad
