// Renders the real window in the middle of an exercise to a PNG, for the README:
//   bildschirmfoto docs/fenster.png
#include <QPixmap>
#include <QTest>
#include <cstdio>

#include "Fensterplatz.h"
#include "Fenstertreiber.h"
#include "FesteUhr.h"
#include "TAnwendung.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    TAnwendung anwendung(argc, argv);
    TAnwendung::setApplicationDisplayName(QStringLiteral("Sprechgestalt"));
    FesteUhr uhr(1234);  // the same problem every time
    TForm1 fenster;
    ZeigeMittig(fenster);
    if (!QTest::qWaitForWindowExposed(&fenster)) {
        return 1;
    }
    const Fenstertreiber treiber(fenster);
    treiber.klicke("cbMult");
    treiber.klicke("bNeu");
    for (int zeile : {0, 3, 5}) {
        treiber.waehleZeile(zeile);
    }
    QTest::qWait(50);
    return fenster.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
