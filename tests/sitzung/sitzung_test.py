# SPDX-License-Identifier: GPL-3.0-or-later
"""What a pupil meets in a real desktop session, with a screen reader running.

Each part starts its own session (Xvfb, openbox, D-Bus, the AT-SPI bus, Orca) and
the real program, drives it by XTest alone (xdotool: keys, pointer, the window
manager's close request) and reads it as a screen reader and a desktop shell do:
Orca's speech log, the AT-SPI tree and the window's X11 properties.

    sitzung_test.py PROGRAMM DESKTOP_ENTRY TEIL

A failure says what it expected and what it got, and prints the AT-SPI tree, the
last utterances and the path of a screenshot; the session folder with all logs
(Orca's among them) is kept then, and always with SITZUNG_BEHALTEN=1.
"""
import configparser
import os
import re
import subprocess
import sys
import time
import traceback

from sitzung import Fehlschlag, Sitzung, warte

KURZ = 2.0  # how long a tip that must not appear is watched for
# A pupil's pace: no two key strokes closer than this, still far quicker than a
# child who listens to what was said. (Right after a command by Alt and its
# letter, the toolkit may close a menu opened at once by Alt and another letter.)
TAKT = 0.4


def norm(text):
    """An utterance as Orca logs it, without the final stop it adds."""
    return text.strip().rstrip(".").strip()


class Pruefer:
    def __init__(self, programm, eintrag, wayland=False):
        self.s = Sitzung(programm, wayland=wayland)
        self.eintrag = eintrag
        self.letzte_taste = 0.0

    # -- AT-SPI ----------------------------------------------------------------

    def alle(self, wurzel=None):
        stapel = [wurzel or self.s.app]
        while stapel:
            objekt = stapel.pop()
            if objekt is None:
                continue
            yield objekt
            stapel.extend(reversed([objekt.getChildAtIndex(i) for i in range(objekt.childCount)]))

    def finde(self, rolle, name=None, wurzel=None):
        for objekt in self.alle(wurzel):
            if objekt.getRoleName() == rolle and (name is None or objekt.name == name):
                return objekt
        raise Fehlschlag(f"no {rolle} named {name!r} in the AT-SPI tree")

    @staticmethod
    def zustaende(objekt):
        import pyatspi
        return {pyatspi.stateToString(z) for z in objekt.getState().getStates()}

    def fokus(self):
        """The control with the keyboard focus. (The list's current item keeps its
        focused state while the list has lost the focus, so the list decides.)"""
        for objekt in self.alle():
            if "focused" in self.zustaende(objekt) and objekt.getRoleName() != "list item":
                return objekt
        return None

    def fokus_name(self):
        objekt = self.fokus()
        return (objekt.getRoleName(), objekt.name) if objekt is not None else None

    def liste(self):
        return self.finde("list", "Wähle aus: Bausteine")

    def bausteine(self):
        liste = self.liste()
        return [liste.getChildAtIndex(i).name for i in range(liste.childCount)]

    def aktuell(self):
        """The list item that has the keyboard focus (the arrows move it)."""
        liste = self.liste()
        for i in range(liste.childCount):
            if "focused" in self.zustaende(liste.getChildAtIndex(i)):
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
                if leiste.getChildAtIndex(i).getRoleName() == "label"][nummer].name

    def zeigt(self, rolle, name):
        try:
            return "showing" in self.zustaende(self.finde(rolle, name))
        except Fehlschlag:
            return False

    def tipp(self):
        """The text of the tool tip on screen, or None."""
        for i in range(self.s.app.childCount):
            fenster = self.s.app.getChildAtIndex(i)
            if fenster is not None and fenster.getRoleName() == "tool tip" and \
                    "showing" in self.zustaende(fenster):
                return fenster.name
        return None

    def handle(self, objekt, aktion):
        """Calls an accessible action of the object by its name ("Press", "Toggle")."""
        schnittstelle = objekt.queryAction()
        namen = [schnittstelle.getName(i) for i in range(schnittstelle.nActions)]
        if aktion not in namen:
            raise Fehlschlag(f"{objekt.getRoleName()} {objekt.name!r} has no action {aktion!r}, "
                             f"only {namen}")
        schnittstelle.doAction(namen.index(aktion))

    def druecke(self, rolle, name):
        self.handle(self.finde(rolle, name), "Press")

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
            zeilen.append("  " * tiefe + f"{objekt.getRoleName()} {objekt.name!r} "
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
        rest = self.letzte_taste + TAKT - time.monotonic()
        if rest > 0:
            time.sleep(rest)
        self.s.xdotool("key", taste)
        self.letzte_taste = time.monotonic()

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

    def sage_taste(self, taste, *erwartet):
        """Presses a key and waits for each of the utterances, in this order."""
        ab = self.s.orca.marke()
        self.taste(taste)
        for text in erwartet:
            ab = self.hoere(text, ab)
        return ab

    def fokus_auf(self, rolle, name, was):
        warte(lambda: self.fokus_name() == (rolle, name), f"the focus on {was}")

    def tab_zu(self, rolle, name):
        """Tab until the focus is on the control, each stop spoken by Orca."""
        for _ in range(12):
            if self.fokus_name() == (rolle, name):
                return
            vorher = self.fokus_name()
            ab = self.s.orca.marke()
            self.taste("Tab")
            warte(lambda: self.fokus_name() not in (None, vorher), "the focus to move on Tab")
            self.hoere_fokus(ab)
        raise Fehlschlag(f"Tab never reached {rolle} {name!r}")

    def hoere_fokus(self, ab):
        """Orca speaks the focused control's caption, then its role."""
        rolle, name = self.fokus_name()
        sprechrolle = {"list": "list"}.get(rolle, rolle)

        def gesprochen():
            rede = " | ".join(self.gesagt(ab)).lower()
            stelle = rede.find(name.lower())
            return stelle >= 0 and sprechrolle in rede[stelle:]
        try:
            warte(gesprochen, f"Orca to speak the focus on {rolle} {name!r}")
        except Fehlschlag as fehler:
            raise Fehlschlag(f"{fehler}\n  Orca said: {self.gesagt(ab)}") from None

    def zur_zeile(self, zeile):
        """Moves to list item number zeile with Home and Down, as a pupil would;
        Orca speaks the item when the focus moved to it."""
        namen = self.bausteine()
        vorher = self.aktuell()
        ab = self.s.orca.marke()
        self.taste("Home")
        warte(lambda: self.aktuell() == 0, "Home to move to the first block")
        for i in range(1, zeile + 1):
            self.taste("Down")
            warte(lambda: self.aktuell() == i, f"Down to move to block {i}")
        if vorher != zeile:
            self.hoere(namen[zeile] or "blank", ab)

    def waehle(self, text, taste="space"):
        """Picks the block with this text by keyboard alone and hears it."""
        zeile = self.bausteine().index(text)
        self.zur_zeile(zeile)
        vorher = self.antwort()
        ab = self.s.orca.marke()
        self.taste(taste)
        warte(lambda: self.antwort() != vorher, f"the pick of {text!r} to extend the answer")
        ab = self.hoere({"space": "space", "Return": "return"}[taste], ab)
        return self.hoere(text or "leer", ab)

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

    def tipp_bei(self, x, y, erwartet, was):
        self.ruhe_auf(*self.kahle_stelle())
        warte(lambda: self.tipp() is None, "the last tip to go")
        self.ruhe_auf(x, y)
        if erwartet is None:
            ende = time.monotonic() + KURZ
            while time.monotonic() < ende:
                if self.tipp() is not None:
                    raise Fehlschlag(f"{was}: expected no tip, got {self.tipp()!r}")
                time.sleep(0.05)
        else:
            try:
                warte(lambda: self.tipp() == erwartet, f"the tip over {was}")
            except Fehlschlag as fehler:
                raise Fehlschlag(f"{fehler}\n  expected tip: {erwartet!r}\n"
                                 f"  got: {self.tipp()!r}") from None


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


def teil_gesprochen(p):
    """A whole exercise in each mode by keyboard alone, as Orca speaks it."""
    p.s.starte_programm()
    p.hoere("Neu push button", 0)
    # Mode aaTerm: Neu by Space on the focused button.
    ab = p.sage_taste("space", "space")
    term = warte(lambda: p.term() if p.term() != "leer" else None, "the term to be shown")
    p.hoere("Aufgabe: " + term, ab)
    a, zeichen, b = term.split(" ")
    gleich("+", zeichen, "the kind of the first problem (only Addition is ticked)")
    p.tab_zu("list", "Wähle aus: Bausteine")
    for block in ("addiere", b, "zu", a):
        p.waehle(block)
    p.sage_taste("F2", f"Aufgabe: {term}. Die Sprechgestalt lautet: addiere {b} zu {a}")
    p.sage_taste("alt+p", f"OK. Wert: {int(a) + int(b)}")
    gleich("OK", p.panel(0), "status panel 0 after a right answer")
    p.sage_taste("alt+w", "Die Sprechgestalt lautet: leer")
    p.waehle(p.bausteine()[0], taste="Return")
    p.sage_taste("alt+p", "falsch")
    # Mode aaSprechgestalt, chosen in the mode menu by its letter.
    p.sage_taste("alt+a", "Term-->Sprechgestalt checked")
    p.sage_taste("s", "Aufgabenart Sprechgestalt zu Term. Der Term lautet:")
    p.fokus_auf("list", "Wähle aus: Bausteine", "the list again after the menu")
    ab = p.s.orca.marke()
    p.taste("alt+n")
    wortlaut = warte(lambda: p.wortlaut(), "the wording to be shown")
    p.hoere("Aufgabe: " + wortlaut, ab)
    a, b = operanden_aus_dem_wortlaut(wortlaut)
    for block in (a, "+", b):
        p.waehle(block)
    p.sage_taste("F2", f"Aufgabe: {wortlaut}. Der Term lautet: {a} + {b}")
    p.sage_taste("alt+p", f"OK. Wert: {int(a) + int(b)}")
    p.sage_taste("alt+a", "Term-->Sprechgestalt")
    p.sage_taste("t", "Aufgabenart Term zu Sprechgestalt. Die Sprechgestalt lautet:")


def teil_wayland(p):
    """Native on Wayland under weston: the window and app id as the compositor gets
    them, a whole exercise in each mode by accessible actions alone (Wayland lets no
    client send keys), and Ende."""
    p.s.starte_programm()
    titel = warte(lambda: p.s.weston_anfragen(r'xdg_toplevel@\d+\.set_title\("(.*?)"\)'),
                  "the window's title at the compositor")
    gleich(["Übungen zur Sprechgestalt"], titel, "the titles of the program's Wayland windows")
    eintrag_id = os.path.basename(p.eintrag).removesuffix(".desktop")
    gleich([eintrag_id], p.s.weston_anfragen(r'xdg_toplevel@\d+\.set_app_id\("(.*?)"\)'),
           "the Wayland app id, which must be the desktop entry's id")
    with open(f"/proc/{p.s.programm_prozess.pid}/maps") as karten:
        bibliotheken = set(re.findall(r"/(libq[\w-]+)\.so", karten.read()))
    gleich(True, "libqwayland-generic" in bibliotheken or "libqwayland-egl" in bibliotheken,
           f"Qt's Wayland platform plugin loaded (plugins: {sorted(bibliotheken)})")
    gleich(False, "libqxcb" in bibliotheken, "Qt's X11 platform plugin loaded")

    def beurteilt(urteil):
        p.druecke("push button", "Prüfe")
        warte(lambda: p.panel(0) == urteil, f"the judgement {urteil!r}")

    # Mode aaTerm.
    p.druecke("push button", "Neu")
    term = warte(lambda: p.term() if p.term() != "leer" else None, "the term to be shown")
    a, zeichen, b = term.split(" ")
    gleich("+", zeichen, "the kind of the first problem (only Addition is ticked)")
    for block in ("addiere", b, "zu", a):
        p.waehle_per_aktion(block)
    gleich(f"addiere {b} zu {a}", p.antwort().strip(), "the composed answer")
    beurteilt("OK")
    gleich(f"Wert: {int(a) + int(b)}", p.panel(2), "status panel 2 after a right answer")
    p.druecke("push button", "Wiederhole")
    warte(lambda: p.antwort() == "leer", "the answer to be emptied")
    p.waehle_per_aktion(p.bausteine()[0])
    beurteilt("falsch")
    # Mode aaSprechgestalt, chosen in the mode menu without opening it.
    p.druecke("menu item", "Sprechgestalt-->Term")
    warte(lambda: p.antwortkasten() == "Der Term lautet:", "the answer box of the new mode")
    p.druecke("push button", "Neu")
    wortlaut = warte(lambda: p.wortlaut(), "the wording to be shown")
    a, b = operanden_aus_dem_wortlaut(wortlaut)
    for block in (a, "+", b):
        p.waehle_per_aktion(block)
    beurteilt("OK")
    gleich(f"Wert: {int(a) + int(b)}", p.panel(2), "status panel 2 after a right answer")
    p.druecke("menu item", "Ende")
    gleich(0, p.s.programm_ende(), "the exit code after Ende")


def teil_tipps(p):
    """Every row of the tip table, by a pointer that rests in the active window."""
    p.s.starte_programm()
    p.zeige_fenster()
    p.taste("space")  # a problem, so that the list is filled and Prüfe shown
    warte(lambda: len(p.bausteine()) == 14, "the blocks of the first problem")
    rechenart = "Auswahl der Rechenart"
    aufgabe = "Hier erscheint die Aufgabe"
    antwort = "Hier erscheint deine zusammengestellte Antwort"
    liste = p.liste()
    zeile = 29  # one row of the list
    faelle = [
        ("bNeu", p.im_fenster(p.finde("push button", "Neu"), 44, 44), "Erstellt eine neue Aufgabe"),
        ("cbAdd", p.im_fenster(p.finde("check box", "Addition"), 30, 8), rechenart),
        ("cbSub", p.im_fenster(p.finde("check box", "Subtraktion"), 30, 8), rechenart),
        ("cbMult", p.im_fenster(p.finde("check box", "Multiplikation"), 30, 8), rechenart),
        ("cbDiv", p.im_fenster(p.finde("check box", "Division"), 30, 8), rechenart),
        ("Panel1 outside its controls", p.im_fenster(p.finde("panel", "Rechenarten"), 105, 95),
         None),
        ("GroupBox1", p.im_fenster(p.finde("panel", "Aufgabe:"), 380, 90), aufgabe),
        ("lTerm with the term", p.im_fenster(p.finde("label", p.term()), 5, 15), aufgabe),
        ("the frame of GroupBox2", p.im_fenster(p.finde("panel", "Wähle aus:"), 3, 120), None),
        ("the caption of GroupBox2", p.im_fenster(p.finde("panel", "Wähle aus:"), 40, 12), None),
        ("a block, on its text", p.im_fenster(liste, 12, zeile + 14),
         "Klicke diese Bausteine zur Zusammenstellung der Antwort an!"),
        ("a block, past its text", p.im_fenster(liste, 180, 2 * zeile + 14),
         "Klicke diese Bausteine zur Zusammenstellung der Antwort an!"),
        ("GroupBox3", p.im_fenster(p.finde("panel", "Die Sprechgestalt lautet:"), 600, 90),
         antwort),
        ("lSprechgestalt", p.im_fenster(p.finde("label", "leer",
                                                p.finde("panel", "Die Sprechgestalt lautet:")),
                                        4, 15), antwort),
        ("bPruefe", p.im_fenster(p.finde("push button", "Prüfe"), 50, 50),
         "Prüft die zusammengestellte Antwort"),
        ("StatusBar", p.im_fenster(p.finde("status bar", "Statusleiste"), 300, 9),
         "Zur Kontrolle: 'OK' oder 'falsch', Termwert"),
        ("the bare window", p.kahle_stelle(), None),
    ]
    for was, (x, y), erwartet in faelle:
        p.tipp_bei(x, y, erwartet, was)
    # A wrong answer: its picture, and Wiederhole beside it.
    p.taste("alt+p")
    warte(lambda: p.zeigt("image", "falsch"), "the picture of a wrong answer")
    bild = p.im_fenster(p.finde("image", "falsch"), 150, 150)
    p.tipp_bei(*bild, None, "Image2")
    p.tipp_bei(*p.im_fenster(p.finde("push button", "Wiederhole"), 90, 40),
               "Neue Zusammenstellung der Antwort möglich", "bWiederhole")
    # A right answer in mode aaSprechgestalt: its picture, the shown Memo and
    # the disabled lTerm beneath it.
    p.taste("alt+a")
    warte(lambda: p.zeigt("menu item", "Sprechgestalt-->Term"), "the mode menu")
    p.taste("s")
    p.taste("alt+n")
    warte(lambda: p.wortlaut(), "the wording to be shown")
    memo = p.finde("text", "Aufgabe:")
    p.tipp_bei(*p.im_fenster(memo, 350, 50), aufgabe, "Memo")
    p.tipp_bei(*p.im_fenster(memo, 45, 30), aufgabe, "the disabled lTerm under Memo")
    # The menu bar and an open menu show no hint.
    for name in ("Ende", "Neu", "Prüfe", "Wiederhole", "Aufgabenart"):
        p.tipp_bei(*p.im_fenster(p.finde("menu item", name), 10, 8), None, f"menu {name}")
    p.s.xdotool("click", "1")  # opens Aufgabenart under the pointer
    warte(lambda: p.zeigt("menu item", "Term-->Sprechgestalt"), "the mode menu to open")
    eintrag = p.finde("menu item", "Term-->Sprechgestalt")
    x, y, _, _ = p.ausmass(eintrag)
    fx, fy = p.fenster_ursprung()
    p.ruhe_auf(x - fx + 30, y - fy + 8)
    ende = time.monotonic() + KURZ
    while time.monotonic() < ende:
        if p.tipp() is not None:
            raise Fehlschlag(f"a menu item shows the tip {p.tipp()!r}")
        time.sleep(0.05)
    # Escape closes the menu, and once more leaves the menu bar.
    p.taste("Escape")
    warte(lambda: not p.zeigt("menu item", "Term-->Sprechgestalt"), "the mode menu to close")
    p.taste("Escape")
    warte(lambda: p.fokus_name() is not None and p.fokus_name()[0] != "menu bar",
          "the menu bar to give the focus back")
    # Compose the term, to see the picture of a right answer.
    a, b = operanden_aus_dem_wortlaut(p.wortlaut())
    p.tab_zu("list", "Wähle aus: Bausteine")
    for block in (a, "+", b):
        p.waehle(block)
    p.taste("alt+p")
    warte(lambda: p.zeigt("image", "richtig"), "the picture of a right answer")
    wert = p.panel(2)
    gleich(f"Wert: {int(a) + int(b)}", wert, "status panel 2")
    p.tipp_bei(*p.im_fenster(p.finde("image", "richtig"), 30, 150), None, "Image1")


# The controls as a screen reader receives them: role, name, description, and the
# states that each must have (+) or must not have (-), at start.
BAUM = [
    ("push button", "Neu", "Erstellt eine neue Aufgabe", "+focusable +focused +showing"),
    ("check box", "Addition", "Auswahl der Rechenart", "+checked +focusable +showing"),
    ("check box", "Subtraktion", "Auswahl der Rechenart", "-checked +focusable +showing"),
    ("check box", "Multiplikation", "Auswahl der Rechenart", "-checked +focusable +showing"),
    ("check box", "Division", "Auswahl der Rechenart", "-checked +focusable +showing"),
    ("panel", "Rechenarten", "", "+showing"),
    ("panel", "Aufgabe:", "Hier erscheint die Aufgabe", "+showing"),
    ("label", "leer", "Hier erscheint die Aufgabe", "+showing +enabled"),
    ("text", "Aufgabe:", "Hier erscheint die Aufgabe", "-showing +focusable +editable"),
    ("panel", "Wähle aus:", "", "+showing"),
    ("list", "Wähle aus: Bausteine", "Klicke diese Bausteine zur Zusammenstellung der Antwort an!",
     "+focusable +showing"),
    ("panel", "Die Sprechgestalt lautet:", "Hier erscheint deine zusammengestellte Antwort",
     "+showing"),
    ("push button", "Prüfe", "Prüft die zusammengestellte Antwort", "-showing"),
    ("push button", "Wiederhole", "Neue Zusammenstellung der Antwort möglich", "-showing"),
    ("image", "richtig", "Die Antwort ist richtig", "-showing"),
    ("image", "falsch", "Die Antwort ist falsch", "-showing"),
    ("status bar", "Statusleiste", "Zur Kontrolle: 'OK' oder 'falsch', Termwert", "+showing"),
    ("menu item", "Ende", "", "+enabled +showing"),
    ("menu item", "Neu", "", "+enabled +showing"),
    ("menu item", "Prüfe", "", "-enabled +showing"),
    ("menu item", "Wiederhole", "", "-enabled +showing"),
    ("menu item", "Aufgabenart", "", "+enabled +showing"),
    ("menu item", "Term-->Sprechgestalt", "", "+checked"),
    ("menu item", "Sprechgestalt-->Term", "", "-checked"),
    ("notification", None, "", "-showing"),
]

# The captions on screen, each of which the name of its control must contain and
# begin with.
BESCHRIFTUNGEN = [("push button", "Neu"), ("check box", "Addition"), ("check box", "Subtraktion"),
                  ("check box", "Multiplikation"), ("check box", "Division"),
                  ("panel", "Aufgabe:"), ("panel", "Wähle aus:"),
                  ("panel", "Die Sprechgestalt lautet:"), ("list", "Wähle aus:"),
                  ("text", "Aufgabe:"), ("push button", "Prüfe"), ("push button", "Wiederhole")]


def teil_baum(p):
    """The accessible tree: roles, names, descriptions and states."""
    p.s.starte_programm()
    p.fokus_auf("push button", "Neu", "Neu at start")
    for rolle, name, beschreibung, zustaende in BAUM:
        objekt = p.finde(rolle, name)
        gleich(beschreibung, objekt.description, f"the description of {rolle} {name!r}")
        haben = p.zustaende(objekt)
        for zustand in zustaende.split():
            soll = zustand[0] == "+"
            gleich(soll, zustand[1:] in haben, f"state {zustand[1:]} of {rolle} {name!r}")
    for rolle, beschriftung in BESCHRIFTUNGEN:
        namen = [o.name for o in p.alle() if o.getRoleName() == rolle]
        gleich(True, any(n.startswith(beschriftung) for n in namen),
               f"a {rolle} whose name begins with its caption {beschriftung!r} (names: {namen})")
    # The notification lies in the status bar, where a screen reader speaks it
    # without a role.
    gleich("status bar", p.finde("notification").parent.getRoleName(), "the notification's parent")
    # The names follow what the screen shows.
    p.taste("space")
    term = warte(lambda: p.term() if p.term() != "leer" else None, "the term to be shown")
    gleich(True, re.fullmatch(r"\d+ \+ \d+", term) is not None, f"lTerm's name {term!r}")
    warte(lambda: p.zeigt("push button", "Prüfe"), "Prüfe to be shown")
    gleich(14, len(p.bausteine()), "the number of blocks in the list")
    p.taste("alt+a")
    warte(lambda: p.zeigt("menu item", "Sprechgestalt-->Term"), "the mode menu")
    p.taste("s")
    warte(lambda: p.antwortkasten() == "Der Term lautet:", "the answer box's new caption")
    gleich("leer", p.antwort(), "the empty answer's name")
    gleich(True, "checked" in p.zustaende(p.finde("menu item", "Sprechgestalt-->Term")),
           "the check mark of Sprechgestalt-->Term")
    gleich(False, "enabled" in p.zustaende(p.finde("label", term)), "lTerm enabled in wording mode")
    gleich(True, "showing" in p.zustaende(p.finde("text", "Aufgabe:")), "Memo showing")


def teil_tastatur(p):
    """The keyboard alone: focus, the Tab cycle, the list, the menu by Alt."""
    p.s.starte_programm()
    p.fokus_auf("push button", "Neu", "Neu at start")
    kreis_start = [("check box", "Addition"), ("check box", "Subtraktion"),
                   ("check box", "Multiplikation"), ("check box", "Division"),
                   ("list", "Wähle aus: Bausteine"), ("push button", "Neu")]

    def kreis(erwartet, was):
        """Tab from Neu once round the window."""
        p.tab_zu("push button", "Neu")
        bekommen = []
        for _ in erwartet:
            vorher = p.fokus_name()
            ab = p.s.orca.marke()
            p.taste("Tab")
            warte(lambda: p.fokus_name() not in (None, vorher), "the focus to move on Tab")
            p.hoere_fokus(ab)
            bekommen.append(p.fokus_name())
        gleich(erwartet, bekommen, f"the Tab cycle {was}")

    kreis(kreis_start, "at start, with Prüfe, Wiederhole and Memo hidden")
    p.taste("space")
    warte(lambda: p.zeigt("push button", "Prüfe"), "Neu by Space to open Prüfe")
    kreis(kreis_start[:5] + [("push button", "Prüfe"), ("push button", "Neu")],
          "with a problem posed")
    # Space on Neu, then Alt+P: the focus stays on Neu, the menu bar lets it be.
    p.taste("space")
    p.taste("alt+p")
    warte(lambda: p.zeigt("push button", "Wiederhole"), "Alt+P to judge")
    ab = p.s.orca.marke()
    p.fokus_auf("push button", "Neu", "Neu still, after Space and Alt+P")
    p.taste("alt+w")
    warte(lambda: p.zeigt("push button", "Prüfe"), "Alt+W to open Prüfe")
    gleich([], [t for t in p.gesagt(ab) if t == "Ende"], "the menu bar taking the focus")
    p.fokus_auf("push button", "Neu", "Neu still, after Alt+W")
    p.tab_zu("list", "Wähle aus: Bausteine")
    # The arrows move, Space and Return pick.
    p.zur_zeile(2)
    p.taste("Down")
    warte(lambda: p.aktuell() == 3, "Down to move to the next block")
    p.taste("Up")
    warte(lambda: p.aktuell() == 2, "Up to move back")
    erster = p.bausteine()[2]
    p.taste("space")
    warte(lambda: p.antwort() == erster + " ", "Space to pick the block")
    p.taste("Down")
    warte(lambda: p.aktuell() == 3, "Down after a pick")
    p.taste("Return")
    warte(lambda: p.antwort() == f"{erster} {p.bausteine()[3]} ", "Return to pick the block")
    # Alt with each letter on the menu bar.
    p.taste("alt+p")
    warte(lambda: p.panel(0) in ("OK", "falsch"), "Alt+P to judge")
    warte(lambda: p.zeigt("push button", "Wiederhole"), "Alt+P to open Wiederhole")
    p.fokus_auf("list", "Wähle aus: Bausteine", "the list still, after Alt+P")
    kreis(kreis_start[:5] + [("push button", "Wiederhole"), ("push button", "Neu")],
          "after a check")
    p.tab_zu("list", "Wähle aus: Bausteine")
    p.taste("alt+w")
    warte(lambda: p.antwort() == "leer" and p.zeigt("push button", "Prüfe"),
          "Alt+W to empty the answer and open Prüfe")
    p.fokus_auf("list", "Wähle aus: Bausteine", "the list still, after Alt+W")
    vorher = p.term()
    p.taste("alt+n")
    warte(lambda: p.term() != vorher and not p.zeigt("push button", "Wiederhole"),
          "Alt+N to pose a new problem")
    # The mode menu by Alt+A and its letters.
    p.taste("alt+a")
    warte(lambda: p.zeigt("menu item", "Sprechgestalt-->Term"), "Alt+A to open the mode menu")
    p.taste("s")
    warte(lambda: p.antwortkasten() == "Der Term lautet:", "S in the menu to choose the mode")
    p.fokus_auf("list", "Wähle aus: Bausteine", "the list again after the menu")
    kreis(kreis_start[:4] + [("text", "Aufgabe:"), ("list", "Wähle aus: Bausteine"),
                             ("push button", "Prüfe"), ("push button", "Neu")], "with Memo shown")
    p.taste("alt+a")
    warte(lambda: p.zeigt("menu item", "Term-->Sprechgestalt"), "Alt+A again")
    p.taste("t")
    warte(lambda: p.antwortkasten() == "Die Sprechgestalt lautet:", "T to choose the term mode")


def teil_fenster(p):
    """The window as the desktop sees it."""
    p.s.starte_programm()
    fenster = p.s.fenster
    name = p.s.xprop("-id", fenster, "-notype", "_NET_WM_NAME")
    gleich('_NET_WM_NAME = "Übungen zur Sprechgestalt"', name.strip(), "the title")
    symbol = p.s.xprop("-id", fenster, "-notype", "_NET_WM_ICON")
    zahlen = [int(z) for z in re.findall(r"\d+", symbol.split("=", 1)[1])][:2] if "=" in symbol \
        else []
    gleich([32, 32], zahlen, "the size of _NET_WM_ICON")
    klasse = re.findall(r'"([^"]*)"', p.s.xprop("-id", fenster, "-notype", "WM_CLASS"))
    eintrag = configparser.ConfigParser(interpolation=None)
    eintrag.optionxform = str
    eintrag.read(p.eintrag, encoding="utf-8")
    gleich(eintrag["Desktop Entry"].get("StartupWMClass"), klasse[1] if len(klasse) > 1 else None,
           "WM_CLASS against the installed entry's StartupWMClass")
    # Centred by its outer size, the window manager's frame included.
    rahmen = [int(z) for z in re.findall(r"\d+", p.s.xprop("-id", fenster, "-notype",
                                                           "_NET_FRAME_EXTENTS"))]
    links, rechts, oben, unten = rahmen

    def lage():
        info = subprocess.run(["xwininfo", "-id", fenster], env=p.s.umgebung,
                              capture_output=True, text=True).stdout
        werte = {k: int(v) for k, v in re.findall(r"(Absolute upper-left [XY]|Width|Height):"
                                                   r"\s+(-?\d+)", info)}
        return (werte["Absolute upper-left X"], werte["Absolute upper-left Y"],
                werte["Width"], werte["Height"])

    def mittig():
        x, y, b, h = lage()
        aussen_b, aussen_h = b + links + rechts, h + oben + unten
        return (x - links, y - oben) == ((p.s.breite - aussen_b) // 2,
                                         (p.s.hoehe - aussen_h) // 2)
    try:
        warte(mittig, "the framed window to be centred")
    except Fehlschlag as fehler:
        raise Fehlschlag(f"{fehler}\n  frame {rahmen}, window {lage()}, "
                         f"screen {p.s.breite}x{p.s.hoehe}") from None
    # Wider: only the status bar stretches.
    def im_fenster(name):
        return p.im_fenster(p.finde(*name), 0, 0) + p.ausmass(p.finde(*name))[2:]

    vorher = {name: im_fenster(name) for name in
              [("push button", "Neu"), ("panel", "Aufgabe:"), ("list", "Wähle aus: Bausteine"),
               ("panel", "Die Sprechgestalt lautet:")]}
    leiste = p.ausmass(p.finde("status bar", "Statusleiste"))
    _, _, breite, hoehe = lage()
    p.s.xdotool("windowsize", fenster, str(breite + 200), str(hoehe))
    warte(lambda: p.ausmass(p.finde("status bar", "Statusleiste"))[2] == leiste[2] + 200,
          "the status bar to stretch with the window")
    for name, ausmass in vorher.items():
        gleich(ausmass, im_fenster(name), f"the place of {name} in a wider window")
    # Smaller: the window scrolls.
    p.s.xdotool("windowsize", fenster, "400", "300")
    warte(lambda: sum(1 for o in p.alle() if o.getRoleName() == "scroll bar" and
                      "showing" in p.zustaende(o) and o.parent.parent.getRoleName() == "filler")
          >= 2, "scroll bars on a window smaller than its controls")


def teil_ende(p):
    """The close box and Alt+E each end the program with 0 in mid-exercise."""
    for art in ("close box", "Alt+E"):
        p.s.starte_programm()
        p.zeige_fenster()
        p.taste("space")
        warte(lambda: p.zeigt("push button", "Prüfe"), "a problem to be posed")
        p.tab_zu("list", "Wähle aus: Bausteine")
        p.waehle(p.bausteine()[0])
        if art == "close box":
            subprocess.run(["wmctrl", "-i", "-c", p.s.fenster], env=p.s.umgebung, check=True)
        else:
            p.taste("alt+e")
        gleich(0, p.s.programm_ende(), f"the exit code after the {art}")


TEILE = {"gesprochen": teil_gesprochen, "tipps": teil_tipps, "baum": teil_baum,
         "tastatur": teil_tastatur, "fenster": teil_fenster, "ende": teil_ende,
         "wayland": teil_wayland}


def main():
    programm, eintrag, teil = sys.argv[1:4]
    p = Pruefer(programm, eintrag, wayland=teil == "wayland")
    try:
        p.s.starte(mit_orca=teil != "wayland")
        TEILE[teil](p)
    except Exception:
        print(f"FAILED: {teil}")
        traceback.print_exc(file=sys.stdout)
        if p.s.app is not None:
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
    print(f"passed: {teil}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
