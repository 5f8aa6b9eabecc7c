# SPDX-License-Identifier: GPL-3.0-or-later
"""Session part: a whole exercise in each mode by keyboard alone, as Orca speaks
it and shows it on the braille line: the problem, each pick, F2's read-back, the
judgement with the value and the mode's new caption."""
import sys

from pruefer import fuehre_aus, gleich, operanden_aus_dem_wortlaut
from sitzung import warte


def teil(p):
    p.s.starte_programm()
    p.hoere_start()
    # Mode aaTerm: Neu by Space on the focused button.
    ab = p.sage_taste("space", "space")
    term = warte(lambda: p.term() if p.term() != "leer" else None, "the term to be shown")
    p.hoere("Aufgabe: " + term, ab)
    p.sehe("Aufgabe: " + term, ab)
    a, zeichen, b = term.split(" ")
    gleich("+", zeichen, "the kind of the first problem (only Addition is ticked)")
    p.tab_zu("list", "Wähle aus: Bausteine")
    for block in ("addiere", b, "zu", a):
        p.waehle(block)
    p.melde("F2", f"Aufgabe: {term}. Die Sprechgestalt lautet: addiere {b} zu {a}", zuerst=True)
    p.melde("alt+p", f"OK. Wert: {int(a) + int(b)}", zuerst=True)
    gleich("OK", p.panel(0), "status panel 0 after a right answer")
    p.melde("alt+w", "Die Sprechgestalt lautet: leer", zuerst=True)
    p.waehle(p.bausteine()[0], taste="Return")
    p.melde("alt+p", "falsch", zuerst=True)
    # Mode aaSprechgestalt, chosen in the mode menu by its letter.
    p.sage_taste("alt+a", "Term-->Sprechgestalt checked")
    p.melde("s", "Aufgabenart Sprechgestalt zu Term. Der Term lautet:")
    p.fokus_auf("list", "Wähle aus: Bausteine", "the list again after the menu")
    ab = p.s.orca.marke()
    p.taste("alt+n")
    wortlaut = warte(lambda: p.wortlaut(), "the wording to be shown")
    p.hoere("Aufgabe: " + wortlaut, ab)
    p.sehe("Aufgabe: " + wortlaut, ab)
    a, b = operanden_aus_dem_wortlaut(wortlaut)
    for block in (a, "+", b):
        p.waehle(block)
    p.melde("F2", f"Aufgabe: {wortlaut}. Der Term lautet: {a} + {b}", zuerst=True)
    p.melde("alt+p", f"OK. Wert: {int(a) + int(b)}", zuerst=True)
    # Orca 48 says that the item is not checked, which Orca 43 leaves unsaid.
    ab = p.s.orca.marke()
    p.taste("alt+a")
    p.hoere_muster("Term-->Sprechgestalt( not checked)?", ab)
    p.melde("t", "Aufgabenart Term zu Sprechgestalt. Die Sprechgestalt lautet:")


if __name__ == "__main__":
    sys.exit(fuehre_aus(teil))
