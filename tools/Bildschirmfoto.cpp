// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the real window in the middle of an exercise to a PNG, for the README:
//   bildschirmfoto docs/fenster.png
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <cstdio>

#include "Fensterplatz.h"
#include "Fenstertreiber.h"
#include "FesteUhr.h"
#include "Programm.h"
#include "TAnwendung.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    TAnwendung anwendung(argc, argv);
    RichteAnwendungEin();
    FesteUhr uhr(1234);  // the same problem every time
    TForm1 fenster;
    ZeigeMittig(fenster);
    if (!QTest::qWaitForWindowExposed(&fenster)) {
        return 1;
    }
    const Fenstertreiber treiber(fenster);
    treiber.klicke("cbAdd");
    treiber.klicke("cbMult");
    treiber.klicke("bNeu");
    // Half-way through the answer: the verb, "die Zahl" and the first number.
    const QString zahl1 = treiber.finde<QLabel>("lTerm")->text().section(' ', 0, 0);
    for (const QString& baustein :
         {QStringLiteral("multipliziere"), QStringLiteral("die Zahl"), zahl1}) {
        treiber.waehleText(baustein);
    }
    QTest::qWait(50);
    return fenster.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
