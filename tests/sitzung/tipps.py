# SPDX-License-Identifier: GPL-3.0-or-later
"""Session part: every row of the tip table, by a pointer that rests in the active window."""
import sys

from pruefer import fuehre_aus, gleich, operanden_aus_dem_wortlaut
from sitzung import warte


def teil(p):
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
    warte(lambda: p.antwortkasten() == "Der Term lautet:", "S in the menu to choose the mode")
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
    p.kein_tipp_bei(x - fx + 30, y - fy + 8, "a menu item")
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


if __name__ == "__main__":
    sys.exit(fuehre_aus(teil))
