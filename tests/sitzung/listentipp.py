# SPDX-License-Identifier: GPL-3.0-or-later
"""Session part: the list's tip over every block, every time: the pointer rests on
each of the first five rows, on its text and past it, going straight from one to
the next, three rounds, after the keyboard was used and after a menu was."""
import sys

from pruefer import fuehre_aus
from sitzung import warte

TIPP = "Klicke diese Bausteine zur Zusammenstellung der Antwort an!"
ZEILE = 29  # the height of one row of the list
RUNDEN = 3


def ueber_den_zeilen(p, was):
    liste = p.liste()
    p.ruhe_auf(*p.kahle_stelle())
    warte(p.kein_tipp, "the last tip to go")
    for runde in range(1, RUNDEN + 1):
        for zeile in range(5):
            for name, dx in (("on its text", 12), ("past its text", 180)):
                x, y = p.im_fenster(liste, dx, zeile * ZEILE + 14)
                p.ruhe_auf(x, y)
                p.tipp_steht(x, y, TIPP, f"row {zeile + 1}, {name}, round {runde}, {was}")


def teil(p):
    p.s.starte_programm()
    p.zeige_fenster()
    # The keyboard: a problem, into the list, the arrows, a pick, a check, again.
    p.taste("space")
    warte(lambda: len(p.bausteine()) == 14, "the blocks of the first problem")
    p.tab_zu("list", "Wähle aus: Bausteine")
    p.zur_zeile(2)
    p.taste("space")
    warte(lambda: p.antwort() != "leer", "Space to pick the block")
    p.taste("alt+p")
    warte(lambda: p.zeigt("push button", "Wiederhole"), "Alt+P to judge")
    p.taste("alt+w")
    warte(lambda: p.zeigt("push button", "Prüfe"), "Alt+W to open Prüfe")
    ueber_den_zeilen(p, "after the keyboard")
    # A menu: the mode menu opened by a click, closed by Escape, then by Alt+A.
    p.ruhe_auf(*p.im_fenster(p.finde("menu item", "Aufgabenart"), 10, 8))
    p.s.xdotool("click", "1")
    warte(lambda: p.zeigt("menu item", "Term-->Sprechgestalt"), "the mode menu to open")
    p.taste("Escape")
    warte(lambda: not p.zeigt("menu item", "Term-->Sprechgestalt"), "the mode menu to close")
    p.taste("Escape")
    warte(lambda: p.fokus_name() is not None and p.fokus_name()[0] != "menu bar",
          "the menu bar to give the focus back")
    p.taste("alt+a")
    warte(lambda: p.zeigt("menu item", "Term-->Sprechgestalt"), "Alt+A to open the mode menu")
    p.taste("t")
    warte(lambda: not p.zeigt("menu item", "Term-->Sprechgestalt"), "T to choose the mode")
    ueber_den_zeilen(p, "after a menu")


if __name__ == "__main__":
    sys.exit(fuehre_aus(teil))
