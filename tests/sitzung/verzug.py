# SPDX-License-Identifier: GPL-3.0-or-later
"""Session part: a screen reader that lags behind still speaks every message,
late but in order. A long run of fast keys makes Orca fall behind, as on a busy
school computer; within the same run the pupil checks a right answer, repeats,
checks an empty one and asks for the problem again. Orca must then speak and
braille the judgement with its value and every later message, in that order."""
import sys

from pruefer import fuehre_aus, gleich, norm
from sitzung import warte

# Arrow keys in the run, each of which Orca would speak as it moves through the
# list: enough that Orca falls behind, and few enough that its queue stays short
# of the 50 events at which Orca 43 takes it for a flood and drops every
# notification that waits in it: a run of 60 flooded it on some machines, with
# and without load. (When the check ran ahead of the arrows that Orca's bridge
# still held, their moves came after the judgement in one burst and flooded it
# even after 20.)
LAUF = 20


def teil(p):
    p.s.starte_programm()
    p.hoere_start()
    p.taste("space")
    term = warte(lambda: p.term() if p.term() != "leer" else None, "the term to be shown")
    a, _, b = term.split(" ")
    p.tab_zu("list", "Wähle aus: Bausteine")
    for block in ("addiere", b, "zu", a):
        p.waehle(block)
    meldungen = [f"OK. Wert: {int(a) + int(b)}", "Die Sprechgestalt lautet: leer", "falsch",
                 f"Aufgabe: {term}. Die Sprechgestalt lautet: leer"]
    ab = p.s.orca.marke()
    # One run of keys, 5 ms apart: through the list and back, then Prüfe,
    # Wiederhole, Prüfe and F2, before Orca has caught up.
    lauf = ["Down", "Up"] * (LAUF // 2) + ["alt+p", "alt+w", "alt+p", "F2"]
    p.s.xdotool("key", "--delay", "5", *lauf)
    warte(lambda: p.panel(0) == "falsch", "the keys to reach the program")
    # Every message spoken, in order, after the keys that made Orca lag.
    zeile = ab
    for meldung in meldungen:
        zeile = p.hoere(meldung, zeile, zeit=60)
    gezeigt = ab
    for meldung in meldungen:
        gezeigt = p.sehe(meldung, gezeigt)
    verzoegert = [norm(t) for _, t in p.s.orca.reden(ab)]
    print(f"after the run of {len(lauf)} keys Orca spoke {verzoegert}")
    print(f"and brailled {[norm(t) for _, t in p.s.orca.braille(ab)]}")
    gleich(meldungen, [t for t in verzoegert if t in meldungen],
           "the messages that Orca spoke, each once and in order")
    # The chords' Alt, handed on late, taken for a lone Alt, gave the menu bar
    # the focus: its first command.
    gleich([], [t for t in verzoegert if t == "Ende"], "the menu bar's commands that Orca spoke")


if __name__ == "__main__":
    sys.exit(fuehre_aus(teil))
