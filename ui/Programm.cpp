// SPDX-License-Identifier: GPL-3.0-or-later
#include "Programm.h"

#include <QIcon>

#include "Fensterplatz.h"
#include "Rollen.h"
#include "TAnwendung.h"
#include "TForm1.h"

void RichteAnwendungEin() {
    TAnwendung::setApplicationName(QStringLiteral("sprechgestalt"));
    TAnwendung::setApplicationDisplayName(QStringLiteral("Sprechgestalt"));
    TAnwendung::setDesktopFileName(QStringLiteral(ANWENDUNGS_ID));
    TAnwendung::setWindowIcon(QIcon(QStringLiteral(":/bilder/MAINICON.xpm")));
    RichteRollenEin();
}

int Sprechgestalt(int& argc, char** argv, const std::function<void(TForm1&)>& nachDemAufbau) {
    TAnwendung anwendung(argc, argv);
    RichteAnwendungEin();

    TForm1 Form1;
    if (nachDemAufbau) {
        nachDemAufbau(Form1);
    }
    ZeigeMittig(Form1);
    return anwendung.exec();
}
