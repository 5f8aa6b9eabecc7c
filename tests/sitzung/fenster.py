# SPDX-License-Identifier: GPL-3.0-or-later
"""Session part: the window as the desktop sees it."""
import configparser
import re
import sys

from pruefer import fuehre_aus, gleich
from sitzung import warte


def teil(p):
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
    p.warte_mittig()
    # Wider: only the status bar stretches.
    def im_fenster(name):
        return p.im_fenster(p.finde(*name), 0, 0) + p.ausmass(p.finde(*name))[2:]

    vorher = {name: im_fenster(name) for name in
              [("push button", "Neu"), ("panel", "Aufgabe:"), ("list", "Wähle aus: Bausteine"),
               ("panel", "Die Sprechgestalt lautet:")]}
    leiste = p.ausmass(p.finde("status bar", "Statusleiste"))
    _, _, breite, hoehe = p.lage()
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


if __name__ == "__main__":
    sys.exit(fuehre_aus(teil))
