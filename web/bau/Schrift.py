#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the page's font: Liberation Sans cut down to the letters of the given
Unicode ranges, under a family name of its own.

    Schrift.py SOURCE.ttf RANGES FAMILY OUTPUT.ttf

Liberation's licence, the SIL Open Font License, reserves the name "Liberation"
and forbids it to any modified version, and a subset is one. So every record of
the name table that names the font gets the new family name; the copyright,
trademark and licence notices stay as they are.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The records that name the font: family, unique id, full name, PostScript
# name, the typographic and WWS names, and the variations' prefix.
NAMEN = (1, 3, 4, 6, 16, 17, 18, 21, 22, 25)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    quelle, bereiche, familie, ziel = sys.argv[1:]
    optionen = subset.Options()
    optionen.layout_features = ["kern"]
    optionen.hinting = False
    optionen.name_IDs = ["*"]  # the notices too
    # The source's timestamp stays, so that the same sources make the same font.
    schrift = TTFont(quelle, recalcTimestamp=False)
    laengstes_programm = schrift["maxp"].maxSizeOfInstructions
    teiler = subset.Subsetter(optionen)
    teiler.populate(unicodes=subset.parse_unicodes(bereiche.replace(" ", "")))
    teiler.subset(schrift)
    # Without hinting no glyph has instructions, and the subsetter says so in
    # maxp; WebKit then takes the font as loaded but draws every text in the
    # browser's own font. A bound larger than needed is valid, so the source's stays.
    schrift["maxp"].maxSizeOfInstructions = laengstes_programm
    tabelle = schrift["name"]
    for nummer in NAMEN:
        tabelle.removeNames(nameID=nummer)
    postscript = familie.replace(" ", "") + "-Regular"
    for nummer, name in ((1, familie), (3, postscript), (4, familie), (6, postscript)):
        tabelle.setName(name, nummer, 3, 1, 0x409)
    schrift.save(ziel)


if __name__ == "__main__":
    main()
