# SPDX-License-Identifier: GPL-3.0-or-later
"""Session part: the close box and Alt+E each end the program with 0 in mid-exercise."""
import subprocess
import sys

from pruefer import fuehre_aus, gleich
from sitzung import warte


def teil(p):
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


if __name__ == "__main__":
    sys.exit(fuehre_aus(teil))
