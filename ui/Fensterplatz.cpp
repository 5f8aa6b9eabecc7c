// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fensterplatz.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Centres the window again, once, when the window manager has framed it: on X11
// the frame is known only after the window is mapped, so the first placing used
// the window's own size.
class NachDemRahmen : public QObject {
  public:
    NachDemRahmen(QWidget& fenster, QSize geschaetzt)
        : QObject(&fenster), fenster_(fenster), geschaetzt_(geschaetzt) {}

    bool eventFilter(QObject* objekt, QEvent* event) override {
        // The frame shows first in the window's own events, not always in a move.
        if (objekt == &fenster_ && event->type() != QEvent::DeferredDelete &&
            fenster_.frameGeometry().size() != geschaetzt_) {
            fenster_.removeEventFilter(this);
            QMetaObject::invokeMethod(
                &fenster_,
                [fenster = &fenster_] {
                    fenster->move(MittigePosition(fenster->screen()->geometry(),
                                                  fenster->frameGeometry().size()));
                },
                Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& fenster_;
    QSize geschaetzt_;
};

}  // namespace

QPoint MittigePosition(const QRect& bildschirm, const QSize& aussenmass) {
    const int links = std::max(0, (bildschirm.width() - aussenmass.width()) / 2);
    const int oben = std::max(0, (bildschirm.height() - aussenmass.height()) / 2);
    return bildschirm.topLeft() + QPoint(links, oben);
}

void ZeigeMittig(QWidget& fenster) {
    // The native window first: a platform that knows its frame reports it then, so
    // that the outer size is right before the window shows.
    fenster.winId();
    const QSize aussen = fenster.frameGeometry().size();
    fenster.move(MittigePosition(fenster.screen()->geometry(), aussen));
    if (aussen == fenster.size()) {
        fenster.installEventFilter(new NachDemRahmen(fenster, aussen));
    }
    fenster.show();
}
