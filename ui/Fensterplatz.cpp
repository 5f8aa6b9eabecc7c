// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fensterplatz.h"

#include <xcb/xproto.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// On X11 the window manager tells the frame in the property _NET_FRAME_EXTENTS
// only once it manages the window, before or after the window shows, and in no
// fixed order with the window's own events: until then the window was centred
// by its own size. So the window is centred again, once, as soon as a property
// of it has changed and its frame is known. (Later changes of the frame, as
// when the window is maximised, leave it where it is.)
class NachDemRahmen : public QObject, public QAbstractNativeEventFilter {
  public:
    explicit NachDemRahmen(QWindow& fenster) : QObject(&fenster), fenster_(fenster) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        // The native window may know its frame already.
        QMetaObject::invokeMethod(this, &NachDemRahmen::zentriereImRahmen, Qt::QueuedConnection);
    }
    ~NachDemRahmen() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override {
        if (art != "xcb_generic_event_t") {
            return false;
        }
        const auto* ereignis = static_cast<const xcb_generic_event_t*>(nachricht);
        if ((ereignis->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(ereignis)->window ==
                fenster_.winId()) {
            // Queued: the toolkit reads the new property after this filter.
            QMetaObject::invokeMethod(this, &NachDemRahmen::zentriereImRahmen,
                                      Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void zentriereImRahmen() {
        const QMargins rahmen = fenster_.frameMargins();
        if (fertig_ || rahmen.isNull()) {
            return;
        }
        fertig_ = true;
        const QSize aussen = fenster_.size().grownBy(rahmen);
        fenster_.setPosition(MittigePosition(fenster_.screen()->geometry(), aussen) +
                             QPoint(rahmen.left(), rahmen.top()));
        deleteLater();
    }

    QWindow& fenster_;
    bool fertig_ = false;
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
    if (aussen == fenster.size() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        new NachDemRahmen(*fenster.windowHandle());
    }
    fenster.show();
}
