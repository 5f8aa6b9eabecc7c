// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAnwendung.h"

#include <QFont>
#include <QMessageBox>
#include <exception>

TAnwendung::TAnwendung(int& argc, char** argv) : QApplication(argc, argv) {
    // The form asks for MS Sans Serif, which Linux lacks. Liberation Sans is a
    // plain sans-serif narrow enough that the captions fit their controls at the
    // same pixel heights; without it fontconfig picks the default sans-serif.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

bool TAnwendung::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& fehler) {
        ZeigeFehler(QString::fromUtf8(fehler.what()));
    } catch (...) {
        ZeigeFehler(QStringLiteral("Unbekannter Fehler"));
    }
    return false;
}

void TAnwendung::ZeigeFehler(const QString& meldung) {
    QMessageBox box(QMessageBox::Critical, applicationDisplayName(), meldung, QMessageBox::Ok);
    box.exec();
}
