# SPDX-License-Identifier: GPL-3.0-or-later
"""Session part: the keyboard alone: focus, the Tab cycle, the list, the menu by Alt."""
import sys

from pruefer import fuehre_aus, gleich
from sitzung import warte


def teil(p):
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
    vorher = p.term()
    p.taste("space")
    warte(lambda: p.term() != vorher, "Space on Neu to pose a new problem")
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


if __name__ == "__main__":
    sys.exit(fuehre_aus(teil))
