# SPDX-License-Identifier: GPL-3.0-or-later
"""Session part: with a taskbar that reserves its space, the window opens centred
in the area that the panel leaves and lies wholly inside it, its status bar and
the status bar's three panels clear of the taskbar: on small screens, scaled as a
school's laptop is, and with a large system font set through qt6ct, as a user
without KDE sets it."""
import math
import os
import subprocess
import sys

from pruefer import Pruefer, fuehre_teil_aus, gleich

# The screen, the toolkit's scale factor, and the system font in points.
FAELLE = [((1366, 768), "1.5", None), ((1280, 720), "1.25", None), ((1024, 600), None, 20)]


def qt6ct(s, punkte):
    """The font in qt6ct's settings, as its dialog writes them."""
    ordner = os.path.join(s.umgebung["XDG_CONFIG_HOME"], "qt6ct")
    os.makedirs(ordner, exist_ok=True)
    with open(os.path.join(ordner, "qt6ct.conf"), "w", encoding="utf-8") as datei:
        datei.write(f'[Fonts]\ngeneral="Liberation Sans,{punkte},-1,5,50,0,0,0,0,0"\n'
                    f'fixed="Liberation Mono,{punkte},-1,5,50,0,0,0,0,0"\n')
    return {"QT_QPA_PLATFORMTHEME": "qt6ct"}


def innen(ausmass, flaeche):
    x, y, b, h = ausmass
    fx, fy, fb, fh = flaeche
    return b > 0 and h > 0 and x >= fx and y >= fy and x + b <= fx + fb and y + h <= fy + fh


def teil(p, skala, punkte):
    umgebung = qt6ct(p.s, punkte) if punkte else {}
    if skala:
        umgebung["QT_SCALE_FACTOR"] = skala
    p.s.starte_programm(**umgebung)
    p.warte_mittig(toleranz=math.ceil(float(skala or 1)))
    flaeche = p.s.arbeitsflaeche()
    links, rechts, oben, unten = p.rahmen()
    x, y, b, h = p.lage()
    aussen = (x - links, y - oben, b + links + rechts, h + oben + unten)
    print(f"the framed window {aussen}, its bottom at {aussen[1] + aussen[3]}; the work area "
          f"{flaeche}, its bottom at {flaeche[1] + flaeche[3]}")
    gleich(True, innen(aussen, flaeche), f"the framed window {aussen} inside the work area "
           f"{flaeche}")
    leiste = p.finde("status bar", "Statusleiste")
    teile = [leiste] + [leiste.getChildAtIndex(i) for i in range(leiste.childCount)
                        if leiste.getChildAtIndex(i).getRoleName() == "label"]
    gleich(4, len(teile), "the status bar and its three panels")
    # The toolkit may tell the bus its own pixels, not the screen's: the window's
    # extents there and on the screen give the factor between them.
    fx, fy, fb, _ = p.ausmass(p.finde("frame", "Übungen zur Sprechgestalt"))
    faktor = b / fb

    def auf_dem_schirm(objekt):
        ox, oy, ob, oh = p.ausmass(objekt)
        return (x + round((ox - fx) * faktor), y + round((oy - fy) * faktor),
                round(ob * faktor), round(oh * faktor))
    draussen = {(o.getRoleName(), o.name): auf_dem_schirm(o) for o in teile
                if not innen(auf_dem_schirm(o), flaeche)
                or not innen(auf_dem_schirm(o), (x, y, b, h))}
    gleich({}, draussen, f"what of the status bar lies outside the window {(x, y, b, h)} or "
           f"the work area {flaeche}")


def main():
    """Each case in a process of its own: the AT-SPI client stays with the bus of
    the first session that it met."""
    programm, eintrag, *fall = sys.argv[1:]
    if not fall:
        return max(subprocess.run([sys.executable, "-B", __file__, programm, eintrag, str(i)])
                   .returncode for i in range(len(FAELLE)))
    (breite, hoehe), skala, punkte = FAELLE[int(fall[0])]
    p = Pruefer(programm, eintrag, breite=breite, hoehe=hoehe, leiste=True)
    name = f"arbeitsflaeche {breite}x{hoehe}" + (f" scaled {skala}" if skala else "") + \
        (f" with a {punkte}-pt font" if punkte else "")
    return fuehre_teil_aus(p, name, lambda: teil(p, skala, punkte), mit_orca=False)


if __name__ == "__main__":
    sys.exit(main())
