// SPDX-License-Identifier: GPL-3.0-or-later
#include "Programm.h"

#include <QEvent>
#include <QIcon>

#include "Fensterplatz.h"
#include "Rollen.h"
#include "TAnwendung.h"
#include "TForm1.h"

namespace {

// Sets the icon once the window's first frame is painted. Reading the first image
// starts the toolkit's image and icon plugins, which took about 2 ms before that
// frame; the desktop takes the icon whenever it is set.
class SymbolNachDemErstenBild : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            objekt->removeEventFilter(this);
            // Queued: the paint and the flush of this frame finish first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    TAnwendung::setWindowIcon(QIcon(QStringLiteral(":/bilder/MAINICON.xpm")));
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void RichteAnwendungEin() {
    TAnwendung::setApplicationName(QStringLiteral("sprechgestalt"));
    TAnwendung::setApplicationDisplayName(QStringLiteral("Sprechgestalt"));
    TAnwendung::setDesktopFileName(QStringLiteral(ANWENDUNGS_ID));
    RichteRollenEin();
}

int Sprechgestalt(int& argc, char** argv) {
    TAnwendung anwendung(argc, argv);
    RichteAnwendungEin();

    TForm1 Form1;
    Form1.installEventFilter(new SymbolNachDemErstenBild(&Form1));
    ZeigeMittig(Form1);
    return anwendung.exec();
}
