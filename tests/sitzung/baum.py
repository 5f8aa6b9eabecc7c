# SPDX-License-Identifier: GPL-3.0-or-later
"""Session part: the accessible tree: roles, names, descriptions and states."""
import re
import sys

from pruefer import fuehre_aus, gleich, rolle
from sitzung import warte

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


def teil(p):
    p.s.starte_programm()
    p.fokus_auf("push button", "Neu", "Neu at start")
    for art, name, beschreibung, zustaende in BAUM:
        objekt = p.finde(art, name)
        gleich(beschreibung, objekt.description, f"the description of {art} {name!r}")
        haben = p.zustaende(objekt)
        for zustand in zustaende.split():
            soll = zustand[0] == "+"
            gleich(soll, zustand[1:] in haben, f"state {zustand[1:]} of {art} {name!r}")
    # A screen reader's review lands on nothing that it cannot name.
    namenlos = [f"{rolle(o)} in {rolle(o.parent)}" for o in p.alle()
                if rolle(o) == "unknown" and not o.name]
    gleich([], namenlos, "objects of role unknown without a name")
    for art, beschriftung in BESCHRIFTUNGEN:
        namen = [o.name for o in p.alle() if rolle(o) == art]
        gleich(True, any(n.startswith(beschriftung) for n in namen),
               f"a {art} whose name begins with its caption {beschriftung!r} (names: {namen})")
    # The notification lies in the status bar, where a screen reader speaks it
    # without a role.
    gleich("status bar", rolle(p.finde("notification").parent), "the notification's parent")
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


if __name__ == "__main__":
    sys.exit(fuehre_aus(teil))
