// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, started as main starts it, driven through a scripted
// exercise in both modes by real input and ended by its menu command "Ende".
// Valgrind runs it (scripts/valgrind). The exercise is queued when the
// application object is made, so that it runs once the event loop has begun.
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include "Fenstertreiber.h"
#include "Programm.h"
#include "TForm1.h"

namespace {

void Uebung(TForm1& fenster) {
    const Fenstertreiber t(fenster);
    t.klicke("cbSub");
    t.klicke("bNeu");
    const QStringList teile = t.finde<QLabel>("lTerm")->text().split(' ');
    const QString verb = teile[1] == "+" ? "addiere" : "subtrahiere";
    for (const QString& block :
         {verb, teile[2], QString(teile[1] == "+" ? "zu" : "von"), teile[0]}) {
        t.waehleText(block);
    }
    t.klicke("bPruefe");
    t.klicke("bWiederhole");
    t.waehleZeile(3);
    t.menue("Prfe1");
    t.menue("mWT");
    t.menue("Neu1");
    for (int zeile : {0, 1, 2}) {
        t.waehleZeile(zeile);
    }
    t.taste(Qt::Key_P, Qt::AltModifier);
    t.menue("Wiederhole1");
    t.menue("mTW");
    t.menue("Ende1");
}

void UebungBeimStart() {
    QTimer::singleShot(0, qApp, [] {
        for (QWidget* fenster : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<TForm1*>(fenster)) {
                Uebung(*form);
            }
        }
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(UebungBeimStart)

int main(int argc, char* argv[]) {
    return Sprechgestalt(argc, argv);
}
