# SPDX-License-Identifier: GPL-3.0-or-later
"""One of Debian's older browser engines in a window of its own, driven by
lines of JSON on stdin, each answered by one on stdout:

    fahrer.py webengine5|webengine6|webkit5 WIDTH HEIGHT

    {"n": 1, "lade": URL}            loads the page; answers {"n": 1, "ok": true}
    {"n": 2, "js": SOURCE}           runs a script in it; answers {"n": 2, "wert": ...}
    {"n": 3, "klick": [X, Y]}        clicks there by the mouse, as QtTest's real input,
                                     and answers once the page has seen the click
    {"n": 4, "bild": PATH}           saves what the window shows, once the page has
                                     painted twice
    {"n": 5, "zwei_bilder": true}    answers once the page has painted twice

A failure answers {"n": ..., "fehler": TEXT}. The page's console messages of
error level come with every answer, as "konsole". Ends with stdin.
"""
import json
import os
import sys
import threading

ENGINE, BREITE, HOEHE = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])

if ENGINE == "webengine6":
    from PyQt6.QtCore import QObject, QPoint, Qt, QTimer, QUrl, pyqtSignal
    from PyQt6.QtTest import QTest
    from PyQt6.QtWebEngineCore import QWebEnginePage
    from PyQt6.QtWebEngineWidgets import QWebEngineView
    from PyQt6.QtWidgets import QApplication
    FEHLERSTUFE = QWebEnginePage.JavaScriptConsoleMessageLevel.ErrorMessageLevel
    LINKS = Qt.MouseButton.LeftButton
    OHNE = Qt.KeyboardModifier.NoModifier
else:
    from PyQt5.QtCore import QObject, QPoint, Qt, QTimer, QUrl, pyqtSignal
    from PyQt5.QtTest import QTest
    from PyQt5.QtWidgets import QApplication
    LINKS, OHNE = Qt.LeftButton, Qt.NoModifier
    if ENGINE == "webengine5":
        from PyQt5.QtWebEngineWidgets import QWebEnginePage, QWebEngineView
        FEHLERSTUFE = QWebEnginePage.ErrorMessageLevel
    else:
        from PyQt5.QtWebKitWidgets import QWebPage, QWebView

# Chromium refuses to run as root with its sandbox.
if os.getuid() == 0:
    os.environ["QTWEBENGINE_DISABLE_SANDBOX"] = "1"

app = QApplication(sys.argv[:1])
konsole = []

if ENGINE == "webkit5":
    class Seite(QWebPage):
        def javaScriptConsoleMessage(self, text, zeile, quelle):
            konsole.append(f"{quelle}:{zeile}: {text}")

    ansicht = QWebView()
    ansicht.setPage(Seite(ansicht))
    ziel = ansicht  # the widget that takes the mouse

    def werte(quelle, weiter):
        weiter(ansicht.page().mainFrame().evaluateJavaScript(quelle))
else:
    class Seite(QWebEnginePage):
        def javaScriptConsoleMessage(self, stufe, text, zeile, quelle):
            if stufe == FEHLERSTUFE:
                konsole.append(f"{quelle}:{zeile}: {text}")

    ansicht = QWebEngineView()
    ansicht.setPage(Seite(ansicht))
    ziel = None  # Chromium's own widget inside the view, there once a page is shown

    def werte(quelle, weiter):
        ansicht.page().runJavaScript(quelle, weiter)

ansicht.resize(BREITE, HOEHE)
ansicht.show()


def antworte(n, **antwort):
    print(json.dumps({"n": n, "konsole": konsole[:], **antwort}), flush=True)
    konsole.clear()


# The page notes each click it sees, in the capturing phase; by the time a
# later script runs, the click's handlers have all run.
NOTIERE = ("document.addEventListener('click', function () { window.__klicks = (window.__klicks || 0) + 1; },"
           " { capture: true, once: true }); window.__klicks || 0")


def klicke(n, x, y):
    def geklickt(vorher):
        punkt = QPoint(round(x), round(y))
        QTest.mouseClick(ziel or ansicht.focusProxy(), LINKS, OHNE, punkt)
        frist = [200]  # times 50 ms

        def frage():
            werte("window.__klicks || 0", lambda gezaehlt: pruefe(gezaehlt, vorher))

        def pruefe(gezaehlt, vorher):
            if gezaehlt is not None and int(gezaehlt) > int(vorher):
                antworte(n, ok=True)
            elif frist[0] == 0:
                antworte(n, fehler=f"the page saw no click at {x}, {y}")
            else:
                frist[0] -= 1
                QTimer.singleShot(50, frage)
        frage()
    werte(NOTIERE, geklickt)


# The window as the page last drew it: Chromium's widget shows a frame only
# once it has been painted, so the page is asked to paint twice first.
ZWEI_BILDER = ("window.__gemalt = false; requestAnimationFrame(function () {"
               " requestAnimationFrame(function () { window.__gemalt = true; }); })")


def nach_zwei_bildern(weiter):
    frist = [200]  # times 50 ms

    def pruefe(gemalt):
        if gemalt or frist[0] == 0:
            weiter()
        else:
            frist[0] -= 1
            QTimer.singleShot(50, lambda: werte("window.__gemalt", pruefe))
    werte(ZWEI_BILDER, lambda _: werte("window.__gemalt", pruefe))


def befehl(zeile):
    auftrag = json.loads(zeile)
    n = auftrag["n"]
    try:
        if "lade" in auftrag:
            def geladen(ok):
                ansicht.loadFinished.disconnect(geladen)
                antworte(n, ok=bool(ok))
            ansicht.loadFinished.connect(geladen)
            ansicht.load(QUrl(auftrag["lade"]))
        elif "js" in auftrag:
            werte(auftrag["js"], lambda wert: antworte(n, wert=wert))
        elif "klick" in auftrag:
            klicke(n, *auftrag["klick"])
        elif "zwei_bilder" in auftrag:
            nach_zwei_bildern(lambda: antworte(n, ok=True))
        elif "bild" in auftrag:
            nach_zwei_bildern(lambda: antworte(n, ok=ansicht.grab().save(auftrag["bild"])))
        else:
            antworte(n, fehler=f"no such command: {zeile}")
    except Exception as fehler:  # the test reads it as the command's failure
        antworte(n, fehler=repr(fehler))


class Leser(QObject):
    zeile = pyqtSignal(str)


leser = Leser()
leser.zeile.connect(lambda zeile: befehl(zeile) if zeile else app.quit())


def lies():
    for zeile in sys.stdin:
        leser.zeile.emit(zeile)
    leser.zeile.emit("")


threading.Thread(target=lies, daemon=True).start()
app.exec() if ENGINE == "webengine6" else app.exec_()
