# SPDX-License-Identifier: GPL-3.0-or-later
"""Session part: the browser edition in Chromium or Firefox ESR, the menu bar as
the first stop of Tab and a whole exercise in each mode by keyboard alone, as
Orca speaks it and shows it on the braille line.

    /usr/bin/python3 -B tests/sitzung/webgesprochen.py chromium|firefox SITE_FOLDER

The built site is served on 127.0.0.1 by the project's own server; the browser
runs in German, as at a German school, with a fresh profile.
"""
import os
import re
import subprocess
import sys

from pruefer import Pruefer, fuehre_teil_aus, gleich, norm, operanden_aus_dem_wortlaut
from sitzung import Fehlschlag, warte

QUELLE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

FIREFOX_EINSTELLUNGEN = """\
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("intl.accept_languages", "de-DE, de");
"""


class WebPruefer(Pruefer):
    """The pupil at the page: keys by XTest, the page read through AT-SPI."""

    def starte_browser(self, browser, adresse):
        s = self.s
        profil = os.path.join(s.ordner, browser)
        os.makedirs(profil)
        if browser == "chromium":
            befehl = ["chromium", "--no-sandbox", "--no-first-run", "--no-default-browser-check",
                      "--force-renderer-accessibility", "--password-store=basic", "--lang=de-DE",
                      # Debian's Chromium without its translations offers to
                      # translate the German page, as a German one would not.
                      "--disable-features=Translate",
                      f"--user-data-dir={profil}", f"--app={adresse}"]
        else:
            with open(os.path.join(profil, "user.js"), "w", encoding="utf-8") as einstellungen:
                einstellungen.write(FIREFOX_EINSTELLUNGEN)
            befehl = ["firefox-esr", "--no-remote", "--profile", profil, adresse]
        s._starte(befehl, "browser", env=dict(s.umgebung, LANGUAGE="de_DE", GNOME_ACCESSIBILITY="1"))
        name = {"chromium": "Chromium", "firefox": "Firefox"}[browser]
        s.app = warte(lambda: self._finde_browser(name), f"{name} on the AT-SPI bus", zeit=30)

    def _finde_browser(self, name):
        import pyatspi
        from gi.repository import Atspi
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                app.set_cache_mask(Atspi.Cache.NONE)
                return app
        return None

    def fokus(self):
        """The focused control among those shown. While the list has the focus,
        the browser gives the focused state to its current item instead."""
        for objekt in self.alle(self.dokument()):
            zustaende = self.zustaende(objekt)
            if "focused" in zustaende and "showing" in zustaende:
                return objekt.parent if objekt.getRoleName() == "list item" else objekt
        return None

    def dokument(self):
        return self.finde("document web", "Übungen zur Sprechgestalt")

    def liste(self):
        return self.finde("list box", "Wähle aus: Bausteine", wurzel=self.dokument())

    def aktuell(self):
        """The item of the list that the pupil moved to: the browser marks it
        selected, and focused only while the list has the focus."""
        return self.zeile_im_zustand("selected")

    def waehle(self, text, taste="space"):
        """Picks the block: Home, Down to it, each heard, then the key; the pick
        is heard as the page's live region says it."""
        namen = self.bausteine()
        zeile = namen.index(text)
        ab = self.s.orca.marke()
        self.gehe_zur_zeile(zeile)
        self.hoere_baustein(namen[zeile], ab)
        ab = self.s.orca.marke()
        self.taste(taste)
        self.sehe(text or "leer", ab)
        return self.hoere_baustein(text, ab)


def teil(p, browser, ordner):
    server = subprocess.Popen(["node", os.path.join(QUELLE, "web", "server.mjs"), ordner, "0"],
                              stdout=subprocess.PIPE, text=True, env=p.s.umgebung)
    try:
        adresse = re.search(r"http://\S+", server.stdout.readline()).group(0)
        ab = p.s.orca.marke()
        p.starte_browser(browser, adresse)
        ab = p.hoere("Finished loading Übungen zur Sprechgestalt", ab, zeit=60)
        warte(lambda: p.fokus_name() == ("push button", "Neu"), "the focus on Neu")
        # The menu bar, the stop of Tab before Neu, as it stands first on the page:
        # its item heard and shown, as Orca gives a menu item, by its name alone;
        # then Neu again.
        ab = p.s.orca.marke()
        p.taste("shift+Tab")
        p.fokus_auf("menu item", "Ende", "the menu bar before Neu")
        p.hoere("Ende", ab)
        p.sehe("Ende", ab)
        p.taste("Tab")
        p.fokus_auf("push button", "Neu", "Neu after the menu bar")
        # Mode aaTerm: Neu by Space on the focused button.
        ab = p.s.orca.marke()
        p.taste("space")
        a, b = p.hoere_muster(r"Aufgabe: (\d+) \+ (\d+)", ab).groups()
        p.sehe(f"Aufgabe: {a} + {b}", ab)
        ab = p.s.orca.marke()
        for _ in range(5):
            p.taste("Tab")
        p.fokus_auf("list box", "Wähle aus: Bausteine", "the list after five Tabs")
        # The pupil's first key in the list waits for Orca to name it and leave
        # browse mode for it: until then Home is Orca's own, to the start of the
        # line, the Addition box.
        p.hoere("Focus mode", p.hoere("Wähle aus: Bausteine", ab))
        for block in ("addiere", b, "zu", a):
            p.waehle(block)
        p.melde("F2", f"Aufgabe: {a} + {b}. Die Sprechgestalt lautet: addiere {b} zu {a}")
        p.melde("alt+shift+p", f"OK. Wert: {int(a) + int(b)}")
        p.melde("alt+shift+w", "Die Sprechgestalt lautet: leer")
        p.waehle(p.bausteine()[0], taste="Return")
        p.melde("alt+shift+p", "falsch")
        # Mode aaSprechgestalt, chosen in the mode menu by its letter.
        ab = p.sage_taste("alt+shift+a")
        p.hoere_muster(r".*Term-->Sprechgestalt.*", ab)
        p.melde("s", "Aufgabenart Sprechgestalt zu Term. Der Term lautet:")
        p.fokus_auf("list box", "Wähle aus: Bausteine", "the list again after the menu")
        ab = p.s.orca.marke()
        p.taste("alt+shift+n")
        wortlaut = p.hoere_muster(r"Aufgabe: (addiere .*)", ab).group(1)
        p.sehe(f"Aufgabe: {wortlaut}", ab)
        a, b = operanden_aus_dem_wortlaut(wortlaut)
        for block in (a, "+", b):
            p.waehle(block)
        p.melde("F2", f"Aufgabe: {wortlaut}. Der Term lautet: {a} + {b}")
        p.melde("alt+shift+p", f"OK. Wert: {int(a) + int(b)}")
        ab = p.sage_taste("alt+shift+a")
        p.hoere_muster(r".*Term-->Sprechgestalt.*", ab)
        p.melde("t", "Aufgabenart Term zu Sprechgestalt. Die Sprechgestalt lautet:")
    finally:
        server.kill()
        server.wait()


def main():
    browser, ordner = sys.argv[1], os.path.abspath(sys.argv[2])
    gleich(True, browser in ("chromium", "firefox"), "the browser, chromium or firefox")
    p = WebPruefer("", "")
    # A browser's whole tree is too large to help on a failure.
    return fuehre_teil_aus(p, f"webgesprochen in {browser}", lambda: teil(p, browser, ordner), mit_baum=False)


if __name__ == "__main__":
    sys.exit(main())
