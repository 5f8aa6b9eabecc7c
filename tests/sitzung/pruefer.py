# SPDX-License-Identifier: GPL-3.0-or-later
"""The pupil and the screen reader in a desktop session: keys and the pointer by
XTest, what Orca says, the AT-SPI tree, and the run of one part of the session
tests, which each file beside this one holds:

    python3 -B tests/sitzung/PART.py PROGRAMM DESKTOP_ENTRY

A failure says what it expected and what it got, and prints the AT-SPI tree, the
last utterances and the path of a screenshot; the session folder with all logs
(Orca's among them) is kept then, and always with SITZUNG_BEHALTEN=1.
"""
import os
import re
import subprocess
import sys
import time
import traceback

from sitzung import Fehlschlag, Sitzung, warte

BLEIBT = 0.6  # how long a tip that appeared is watched for, longer than the toolkit's hide delay
# The toolkit's tips on X11: their colour, and where one stands below the pointer.
TIPP_FARBE = (255, 255, 220)
TIPP_ABSTAND = 16


# Debian 13's accessibility bus names the push button's role "button"; the
# parts name every role as Debian 12's does.
ROLLEN = {"button": "push button"}
# The name of the messages' role in the session's language, which a screen reader
# must not speak before a message.
ROLLENWORT = "notification"


def rolle(objekt):
    """The object's role, by Debian 12's name for it."""
    name = objekt.getRoleName()
    return ROLLEN.get(name, name)


def norm(text):
    """An utterance as Orca logs it, without the final stop it adds."""
    return text.strip().rstrip(".").strip()


class Pruefer:
    def __init__(self, programm, eintrag, **sitzung):
        self.s = Sitzung(programm, **sitzung)
        self.eintrag = eintrag
        self.tipp_verzug = None  # how long the session's first tip took to come, in seconds

    # -- AT-SPI ----------------------------------------------------------------

    def alle(self, wurzel=None):
        stapel = [wurzel or self.s.app]
        while stapel:
            objekt = stapel.pop()
            if objekt is None:
                continue
            yield objekt
            stapel.extend(reversed([objekt.getChildAtIndex(i) for i in range(objekt.childCount)]))

    def finde(self, gesucht, name=None, wurzel=None):
        for objekt in self.alle(wurzel):
            if rolle(objekt) == gesucht and (name is None or objekt.name == name):
                return objekt
        raise Fehlschlag(f"no {gesucht} named {name!r} in the AT-SPI tree")

    @staticmethod
    def zustaende(objekt):
        import pyatspi
        return {pyatspi.stateToString(z) for z in objekt.getState().getStates()}

    def fokus(self):
        """The control with the keyboard focus. (The list's current item keeps its
        focused state while the list has lost the focus, so the list decides.)"""
        for objekt in self.alle():
            if "focused" in self.zustaende(objekt) and rolle(objekt) != "list item":
                return objekt
        return None

    def fokus_name(self):
        objekt = self.fokus()
        return (rolle(objekt), objekt.name) if objekt is not None else None

    def liste(self):
        return self.finde("list", "Wähle aus: Bausteine")

    def bausteine(self):
        liste = self.liste()
        return [liste.getChildAtIndex(i).name for i in range(liste.childCount)]

    def aktuell(self):
        """The list item that has the keyboard focus (the arrows move it)."""
        return self.zeile_im_zustand("focused")

    def zeile_im_zustand(self, zustand):
        liste = self.liste()
        for i in range(liste.childCount):
            if zustand in self.zustaende(liste.getChildAtIndex(i)):
                return i
        return None

    def antwort(self):
        return self.finde("label", wurzel=self.finde("panel", self.antwortkasten())).name

    def antwortkasten(self):
        for name in ("Die Sprechgestalt lautet:", "Der Term lautet:"):
            try:
                self.finde("panel", name)
                return name
            except Fehlschlag:
                pass
        raise Fehlschlag("no answer box in the AT-SPI tree")

    def term(self):
        return self.finde("label", wurzel=self.finde("panel", "Aufgabe:")).name

    def wortlaut(self):
        memo = self.finde("text", "Aufgabe:")
        text = memo.queryText()
        return text.getText(0, text.characterCount)

    def panel(self, nummer):
        leiste = self.finde("status bar", "Statusleiste")
        return [leiste.getChildAtIndex(i) for i in range(leiste.childCount)
                if rolle(leiste.getChildAtIndex(i)) == "label"][nummer].name

    def zeigt(self, art, name):
        try:
            return "showing" in self.zustaende(self.finde(art, name))
        except Fehlschlag:
            return False

    def tipp(self):
        """The text of the tool tip on screen, or None."""
        for i in range(self.s.app.childCount):
            fenster = self.s.app.getChildAtIndex(i)
            if fenster is not None and rolle(fenster) == "tool tip" and \
                    "showing" in self.zustaende(fenster):
                return fenster.name
        return None

    def handle(self, objekt, aktion):
        """Calls an accessible action of the object by its name ("Press", "Toggle")."""
        schnittstelle = objekt.queryAction()
        namen = [schnittstelle.getName(i) for i in range(schnittstelle.nActions)]
        if aktion not in namen:
            raise Fehlschlag(f"{rolle(objekt)} {objekt.name!r} has no action {aktion!r}, "
                             f"only {namen}")
        schnittstelle.doAction(namen.index(aktion))

    def druecke(self, art, name):
        self.handle(self.finde(art, name), "Press")

    def waehle_per_aktion(self, text):
        """Picks the block by the Toggle action of its list item."""
        liste = self.liste()
        zeile = self.bausteine().index(text)
        vorher = self.antwort()
        self.handle(liste.getChildAtIndex(zeile), "Toggle")
        warte(lambda: self.antwort() != vorher, f"the pick of {text!r}")

    def ausmass(self, objekt):
        import pyatspi
        e = objekt.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def baum(self):
        zeilen = []

        def zeige(objekt, tiefe):
            zeilen.append("  " * tiefe + f"{rolle(objekt)} {objekt.name!r} "
                          f"{objekt.description!r} {' '.join(sorted(self.zustaende(objekt)))}")
            for i in range(objekt.childCount):
                kind = objekt.getChildAtIndex(i)
                if kind is not None:
                    zeige(kind, tiefe + 1)
        try:
            zeige(self.s.app, 0)
        except Exception as fehler:
            zeilen.append(f"(tree not readable: {fehler})")
        return "\n".join(zeilen)

    # -- keys and speech -------------------------------------------------------

    def taste(self, taste):
        """One key, at once: every step of a part waits for the effect of its key."""
        self.s.xdotool("key", taste)

    def gesagt(self, ab):
        return [norm(t) for _, t in self.s.orca.reden(ab)]

    def hoere(self, erwartet, ab, zeit=None):
        """Waits until Orca has said erwartet since line ab; gives the line after it."""
        def gefunden():
            for zeile, text in self.s.orca.reden(ab):
                if norm(text) == norm(erwartet):
                    return zeile + 1
            return None
        try:
            return warte(gefunden, f"Orca to say {erwartet!r}", **({"zeit": zeit} if zeit else {}))
        except Fehlschlag as fehler:
            raise Fehlschlag(f"{fehler}\n  expected utterance: {erwartet!r}\n"
                             f"  Orca said: {self.gesagt(ab)}") from None

    def hoere_start(self):
        """Orca speaks Neu, the first focus, with its role as the bus words it."""
        self.hoere("Neu " + self.finde("push button", "Neu").getLocalizedRoleName(), 0)

    def hoere_muster(self, muster, ab):
        """Waits until Orca has said something that matches muster; gives the match."""
        def gefunden():
            for _, text in self.s.orca.reden(ab):
                treffer = re.fullmatch(muster, norm(text))
                if treffer:
                    return treffer
            return None
        try:
            return warte(gefunden, f"Orca to say something like {muster!r}")
        except Fehlschlag as fehler:
            raise Fehlschlag(f"{fehler}\n  Orca said: {self.gesagt(ab)}") from None

    def hoere_baustein(self, text, ab):
        """A block as Orca speaks it: an empty one as "leer", the sign + as a word."""
        gesprochen = {"": "leer", "+": "plus"}.get(text, text)
        return self.hoere_muster(f"{re.escape(text)}|{re.escape(gesprochen)}", ab)

    def sehe(self, erwartet, ab):
        """Waits until Orca has shown erwartet on the braille line since line ab."""
        def gefunden():
            for zeile, text in self.s.orca.braille(ab):
                if norm(text) == norm(erwartet):
                    return zeile + 1
            return None
        try:
            return warte(gefunden, f"Orca to show {erwartet!r} on the braille line")
        except Fehlschlag as fehler:
            gezeigt = [norm(t) for _, t in self.s.orca.braille(ab)]
            raise Fehlschlag(f"{fehler}\n  expected line: {erwartet!r}\n"
                             f"  Orca showed: {gezeigt}") from None

    def melde(self, taste, text, zuerst=False):
        """Presses a key; Orca speaks the program's message alone, with no role's
        name before it, and shows it on the braille line. zuerst: before the
        message Orca says nothing but the echo of the key."""
        ab = self.s.orca.marke()
        self.taste(taste)
        danach = self.hoere(text, ab)
        self.sehe(text, ab)
        davor = [norm(t) for zeile, t in self.s.orca.reden(ab) if zeile < danach - 1]
        gleich([], [t for t in davor if t.lower() == ROLLENWORT],
               f"the role's name that Orca said after {taste} before {text!r} (it said {davor})")
        if zuerst:
            # Orca names a modifier by its side: xdotool holds the left one.
            echo = {teil.lower() for teil in taste.split("+")}
            gleich([], [t for t in davor if t.lower().removeprefix("left ") not in echo],
                   f"what Orca said after {taste} before {text!r}, but the key's echo")

    def sage_taste(self, taste, *erwartet):
        """Presses a key and waits for each of the utterances, in this order."""
        ab = self.s.orca.marke()
        self.taste(taste)
        for text in erwartet:
            ab = self.hoere(text, ab)
        return ab

    def fokus_auf(self, art, name, was):
        warte(lambda: self.fokus_name() == (art, name), f"the focus on {was}")

    def tab_zu(self, art, name):
        """Tab until the focus is on the control, each stop spoken by Orca."""
        for _ in range(12):
            if self.fokus_name() == (art, name):
                return
            vorher = self.fokus_name()
            ab = self.s.orca.marke()
            self.taste("Tab")
            warte(lambda: self.fokus_name() not in (None, vorher), "the focus to move on Tab")
            self.hoere_fokus(ab)
        raise Fehlschlag(f"Tab never reached {art} {name!r}")

    def hoere_fokus(self, ab):
        """Orca speaks the focused control's caption, then its role as the bus words it
        (Orca 48 leaves the role of an empty list unsaid)."""
        objekt = self.fokus()
        name, sprechrolle = objekt.name, objekt.getLocalizedRoleName().lower()
        if rolle(objekt) == "list" and objekt.childCount == 0:
            sprechrolle = ""

        def gesprochen():
            rede = " | ".join(self.gesagt(ab)).lower()
            stelle = rede.find(name.lower())
            return stelle >= 0 and sprechrolle in rede[stelle:]
        try:
            warte(gesprochen, f"Orca to speak the focus on {sprechrolle} {name!r}")
        except Fehlschlag as fehler:
            raise Fehlschlag(f"{fehler}\n  Orca said: {self.gesagt(ab)}") from None

    def zur_zeile(self, zeile):
        """Moves to list item number zeile with Home and Down, as a pupil would;
        Orca speaks the item when the focus moved to it."""
        namen = self.bausteine()
        vorher = self.aktuell()
        ab = self.s.orca.marke()
        self.gehe_zur_zeile(zeile)
        if vorher != zeile:
            self.hoere(namen[zeile] or "blank", ab)

    def gehe_zur_zeile(self, zeile):
        """Home, then Down to list item number zeile, each move waited for."""
        self.taste("Home")
        warte(lambda: self.aktuell() == 0, "Home to move to the first block")
        for i in range(1, zeile + 1):
            self.taste("Down")
            warte(lambda: self.aktuell() == i, f"Down to move to block {i}")

    def waehle(self, text, taste="space"):
        """Picks the block with this text by keyboard alone and hears it."""
        zeile = self.bausteine().index(text)
        self.zur_zeile(zeile)
        vorher = self.antwort()
        ab = self.s.orca.marke()
        self.taste(taste)
        warte(lambda: self.antwort() != vorher, f"the pick of {text!r} to extend the answer")
        self.sehe(text or "leer", ab)
        ab = self.hoere({"space": "space", "Return": "return"}[taste], ab)
        return self.hoere_baustein(text, ab)

    # -- the window as the desktop sees it -------------------------------------

    def lage(self):
        """The window's own area on the screen: x, y, width, height."""
        info = subprocess.run(["xwininfo", "-id", self.s.fenster], env=self.s.umgebung,
                              capture_output=True, text=True).stdout
        werte = {k: int(v) for k, v in re.findall(r"(Absolute upper-left [XY]|Width|Height):"
                                                   r"\s+(-?\d+)", info)}
        return (werte["Absolute upper-left X"], werte["Absolute upper-left Y"],
                werte["Width"], werte["Height"])

    def rahmen(self):
        """The frame's extents as the window manager tells them: left, right, top, bottom."""
        return [int(z) for z in re.findall(r"\d+", self.s.xprop("-id", self.s.fenster, "-notype",
                                                                "_NET_FRAME_EXTENTS"))]

    def warte_mittig(self, toleranz=0):
        """Waits until the window stands centred by its outer size, its frame
        included, in the area that the panels leave. A program scaled by the
        toolkit places its window in the toolkit's pixels: give toleranz as the
        screen's pixels in one of them, rounded up."""
        def mittig():
            links, rechts, oben, unten = self.rahmen()
            x, y, b, h = self.lage()
            fx, fy, fb, fh = self.s.arbeitsflaeche()
            soll = (fx + max(0, (fb - b - links - rechts) // 2),
                    fy + max(0, (fh - h - oben - unten) // 2))
            return all(abs(ist - s) <= toleranz for ist, s in zip((x - links, y - oben), soll))
        try:
            warte(mittig, "the framed window to be centred")
        except Fehlschlag as fehler:
            raise Fehlschlag(f"{fehler}\n  frame {self.rahmen()}, window {self.lage()}, "
                             f"work area {self.s.arbeitsflaeche()}") from None

    def zeige_fenster(self):
        self.s.xdotool("windowactivate", "--sync", self.s.fenster)
        warte(lambda: "active" in self.zustaende(self.finde("frame",
                                                           "Übungen zur Sprechgestalt")),
              "the window to be active")

    # -- the pointer -----------------------------------------------------------

    def ruhe_auf(self, x, y):
        """Rests the pointer on a point of the window's client area."""
        self.s.xdotool("mousemove", "--window", self.s.fenster, str(x), str(y))

    def fenster_ursprung(self):
        return self.ausmass(self.finde("frame", "Übungen zur Sprechgestalt"))[:2]

    def im_fenster(self, objekt, dx, dy):
        fx, fy = self.fenster_ursprung()
        x, y, _, _ = self.ausmass(objekt)
        return x - fx + dx, y - fy + dy

    def kahle_stelle(self):
        """A point of the bare window: between the problem box and the buttons."""
        kasten = self.finde("panel", "Aufgabe:")
        x, y = self.im_fenster(kasten, 200, 0)
        return x, y + self.ausmass(kasten)[3] + 15

    def tipp_gezeichnet(self, x=None, y=None):
        """Whether a tip is drawn on the screen: anywhere, or where the toolkit puts the
        tip for the pointer at the point (x, y) of the window, its top edge just below
        the pointer. Read off a screenshot, since the AT-SPI tree does not always show
        a tip window that the toolkit reuses."""
        breite, hoehe = self.s.breite, self.s.hoehe
        bild = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                              env=self.s.umgebung, capture_output=True, check=True).stdout
        farbe = bytes(TIPP_FARBE)
        zeilen = [y for y in range(hoehe)
                  if bild.count(farbe * 40, 3 * y * breite, 3 * (y + 1) * breite) > 0]
        if x is None:
            return bool(zeilen)
        oben = self.lage()[1] + y + TIPP_ABSTAND
        return any(abs(z - oben) <= 4 for z in zeilen) and oben - 4 - 1 not in zeilen

    def kein_tipp(self):
        return self.tipp() is None and not self.tipp_gezeichnet()

    def tipp_bei(self, x, y, erwartet, was):
        self.ruhe_auf(*self.kahle_stelle())
        warte(self.kein_tipp, "the last tip to go")
        if erwartet is None:
            self.kein_tipp_bei(x, y, was)
        else:
            self.ruhe_auf(x, y)
            verzug = self.tipp_steht(x, y, erwartet, was)
            # The first tip comes after the toolkit's whole delay; later ones may
            # come at once, while it still shows tips without delay.
            if self.tipp_verzug is None:
                self.tipp_verzug = verzug

    def kein_tipp_bei(self, x, y, was):
        """Rests the pointer at (x, y) and watches that no tip comes there: three
        times as long as the session's first tip took to come, which the
        toolkit's delay and the machine's pace decide alike for every control.
        (Before any tip, Neu's is waited for once to measure it.)"""
        if self.tipp_verzug is None:
            neu = self.im_fenster(self.finde("push button", "Neu"), 44, 44)
            self.tipp_bei(*neu, "Erstellt eine neue Aufgabe", "Neu, to measure the tips' delay")
            self.ruhe_auf(*self.kahle_stelle())
            warte(self.kein_tipp, "the last tip to go")
        self.ruhe_auf(x, y)
        ende = time.monotonic() + 3 * self.tipp_verzug
        while time.monotonic() < ende:
            if not self.kein_tipp():
                raise Fehlschlag(f"{was}: expected no tip, got {self.tipp()!r}, "
                                 f"drawn: {self.tipp_gezeichnet()}")
            time.sleep(0.05)

    def tipp_steht(self, x, y, erwartet, was):
        """Waits for the tip at its place below the pointer, on the screen and in the
        AT-SPI tree, and watches that it stays. Gives how long it took to come
        after the pointer came to rest there, just before."""
        def steht():
            return self.tipp() == erwartet and self.tipp_gezeichnet(x, y)
        try:
            beginn = time.monotonic()
            warte(steht, f"the tip over {was}")
            verzug = time.monotonic() - beginn
            ende = time.monotonic() + BLEIBT
            while time.monotonic() < ende:
                if not steht():
                    raise Fehlschlag(f"the tip over {was} went again")
            return verzug
        except Fehlschlag as fehler:
            raise Fehlschlag(f"{fehler}\n  expected tip: {erwartet!r}\n"
                             f"  got: {self.tipp()!r}, drawn at its place: "
                             f"{self.tipp_gezeichnet(x, y)}, drawn anywhere: "
                             f"{self.tipp_gezeichnet()}") from None


def gleich(erwartet, bekommen, was):
    if erwartet != bekommen:
        raise Fehlschlag(f"{was}:\n  expected: {erwartet!r}\n  got:      {bekommen!r}")


# -- the parts -------------------------------------------------------------------


def operanden_aus_dem_wortlaut(wortlaut):
    """Zahl1 and Zahl2 of an addition, read off one of its wordings."""
    zahlen = re.findall(r"\d+", wortlaut)
    gleich(True, wortlaut.startswith("addiere") and len(zahlen) == 2, "a wording of an addition")
    # In every wording of an addition the second operand stands before the first
    # exactly when it follows "addiere" or "addiere die Zahl".
    zweite_zuerst = re.match(r"addiere (die Zahl )?\d", wortlaut) is not None
    return (zahlen[1], zahlen[0]) if zweite_zuerst else (zahlen[0], zahlen[1])



def fuehre_aus(teil, mit_orca=True, **sitzung):
    """Runs one part in a session of its own; gives the exit code."""
    programm, eintrag = sys.argv[1:3]
    name = os.path.basename(sys.argv[0]).removesuffix(".py")
    p = Pruefer(programm, eintrag, **sitzung)
    return fuehre_teil_aus(p, name, lambda: teil(p), mit_orca=mit_orca)


def fuehre_teil_aus(p, name, teil, mit_baum=True, **start):
    """Starts p's session, runs the part in it, and reports; gives the exit code.
    On a failure it shows what the pupil last heard and saw, and, with
    mit_baum, the program's AT-SPI tree."""
    try:
        p.s.starte(**start)
        teil()
    except Exception:
        print(f"FAILED: {name}")
        traceback.print_exc(file=sys.stdout)
        if mit_baum and p.s.app is not None:
            print("AT-SPI tree:\n" + p.baum())
        print("Orca's last utterances:", p.gesagt(max(0, p.s.orca.marke() - 400)))
        if "DISPLAY" in p.s.umgebung:
            print("screenshot:", p.s.bildschirmfoto("fehler"))
        print("session folder (logs):", p.s.ordner)
        p.s.beende()
        return 1
    p.s.beende()
    if os.environ.get("SITZUNG_BEHALTEN"):
        print("session folder (logs):", p.s.ordner)
    else:
        p.s.aufraeumen()
    print(f"passed: {name}")
    return 0
