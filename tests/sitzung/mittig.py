# SPDX-License-Identifier: GPL-3.0-or-later
"""Session part: the window opens centred by its outer size on every start, in
whatever order the window manager's frame and the window's own events arrive.

SITZUNG_STARTS sets how many starts (10 unless set); each start is ended by the
window manager's close request before the next.
"""
import os
import subprocess
import sys

from pruefer import fuehre_aus, gleich
from sitzung import Fehlschlag


def teil(p):
    starts = int(os.environ.get("SITZUNG_STARTS", "10"))
    for start in range(1, starts + 1):
        p.s.starte_programm(mit_baum=False)
        try:
            p.warte_mittig()
        except Fehlschlag as fehler:
            raise Fehlschlag(f"start {start} of {starts}: {fehler}") from None
        subprocess.run(["wmctrl", "-i", "-c", p.s.fenster], env=p.s.umgebung, check=True)
        gleich(0, p.s.programm_ende(), f"the exit code of start {start}")
    print(f"centred on all {starts} starts")


if __name__ == "__main__":
    sys.exit(fuehre_aus(teil, mit_orca=False))
