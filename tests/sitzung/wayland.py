# SPDX-License-Identifier: GPL-3.0-or-later
"""Session part: native on Wayland under weston: the window and app id as the compositor gets them, a whole exercise in each mode by accessible actions alone (Wayland lets no client send keys), and Ende."""
import os
import re
import sys

from pruefer import fuehre_aus, gleich, operanden_aus_dem_wortlaut
from sitzung import warte


def teil(p):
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


if __name__ == "__main__":
    sys.exit(fuehre_aus(teil, wayland=True, mit_orca=False))
