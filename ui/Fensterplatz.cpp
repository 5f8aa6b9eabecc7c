// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fensterplatz.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace {

void BegrenzeAufDenBildschirm(QWidget& fenster, const QMargins& rahmen) {
    const int leiste = fenster.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    fenster.resize(
        MassImBildschirm(fenster.size(), rahmen, fenster.screen()->availableGeometry(), leiste));
}

// The frame's extents as the window manager tells them in _NET_FRAME_EXTENTS
// (left, right, top, bottom), or nothing while it has not. The window manager
// counts in the screen's pixels; the window is placed in the toolkit's, which
// are larger by the scale factor, rounded up so that the framed window fits.
std::optional<QMargins> Rahmen(xcb_connection_t* verbindung, xcb_window_t fenster,
                               xcb_atom_t eigenschaft, qreal skala) {
    const xcb_get_property_cookie_t frage =
        xcb_get_property(verbindung, 0, fenster, eigenschaft, XCB_ATOM_CARDINAL, 0, 4);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> antwort(
        xcb_get_property_reply(verbindung, frage, nullptr), &std::free);
    if (!antwort || antwort->format != 32 || xcb_get_property_value_length(antwort.get()) != 16) {
        return std::nullopt;
    }
    const auto* wert = static_cast<const std::uint32_t*>(xcb_get_property_value(antwort.get()));
    const auto punkte = [skala](std::uint32_t pixel) { return qCeil(pixel / skala); };
    return QMargins(punkte(wert[0]), punkte(wert[2]), punkte(wert[1]), punkte(wert[3]));
}

// On X11 the window manager tells the frame in the property _NET_FRAME_EXTENTS
// only once it manages the window, before or after the window shows, and in no
// fixed order with the window's own events: until then the window was centred
// by its own size. So the window is centred again, once, as soon as that
// property is there. It is read here, not from the toolkit, whose guess from the
// window tree can be wrong while the window manager reparents the window.
// (Later changes of the frame, as when the window is maximised, leave the
// window where it is.)
class NachDemRahmen : public QObject, public QAbstractNativeEventFilter {
  public:
    NachDemRahmen(QWidget& fenster, xcb_connection_t* verbindung)
        : QObject(&fenster),
          widget_(fenster),
          fenster_(*fenster.windowHandle()),
          verbindung_(verbindung) {
        const auto name = std::string_view("_NET_FRAME_EXTENTS");
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(
                verbindung, xcb_intern_atom(verbindung, 0, name.size(), name.data()), nullptr),
            &std::free);
        eigenschaft_ = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
        QCoreApplication::instance()->installNativeEventFilter(this);
        // The window manager may have told it already.
        QMetaObject::invokeMethod(this, &NachDemRahmen::zentriereImRahmen, Qt::QueuedConnection);
    }
    ~NachDemRahmen() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override {
        if (art != "xcb_generic_event_t") {
            return false;
        }
        const auto* ereignis = static_cast<const xcb_generic_event_t*>(nachricht);
        if ((ereignis->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* aenderung = reinterpret_cast<const xcb_property_notify_event_t*>(ereignis);
        if (aenderung->window == fenster_.winId() && aenderung->atom == eigenschaft_) {
            QMetaObject::invokeMethod(this, &NachDemRahmen::zentriereImRahmen,
                                      Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void zentriereImRahmen() {
        if (fertig_ || eigenschaft_ == XCB_ATOM_NONE) {
            return;
        }
        const std::optional<QMargins> rahmen =
            Rahmen(verbindung_, static_cast<xcb_window_t>(fenster_.winId()), eigenschaft_,
                   fenster_.devicePixelRatio());
        if (!rahmen) {
            return;
        }
        fertig_ = true;
        QCoreApplication::instance()->removeNativeEventFilter(this);  // no more of its events
        BegrenzeAufDenBildschirm(widget_, *rahmen);
        const QSize aussen = fenster_.size().grownBy(*rahmen);
        fenster_.setPosition(MittigePosition(fenster_.screen()->availableGeometry(), aussen) +
                             QPoint(rahmen->left(), rahmen->top()));
        deleteLater();
    }

    QWidget& widget_;
    QWindow& fenster_;
    xcb_connection_t* verbindung_;
    xcb_atom_t eigenschaft_ = XCB_ATOM_NONE;
    bool fertig_ = false;
};

}  // namespace

QSize MassImBildschirm(const QSize& mass, const QMargins& rahmen, const QRect& frei, int leiste) {
    const QSize hoechstens = frei.size().shrunkBy(rahmen);
    QSize neu = mass;
    const bool zuHoch = mass.height() > hoechstens.height();
    const bool zuBreit = mass.width() > hoechstens.width();
    if (zuHoch && !zuBreit) {
        neu.rwidth() += leiste;
    }
    if (zuBreit && !zuHoch) {
        neu.rheight() += leiste;
    }
    return neu.boundedTo(hoechstens);
}

QPoint MittigePosition(const QRect& frei, const QSize& aussenmass) {
    const int links = std::max(0, (frei.width() - aussenmass.width()) / 2);
    const int oben = std::max(0, (frei.height() - aussenmass.height()) / 2);
    return frei.topLeft() + QPoint(links, oben);
}

void ZeigeMittig(QWidget& fenster) {
    // The native window first: a platform that knows its frame reports it then, so
    // that the outer size is right before the window shows.
    fenster.winId();
    const QMargins rahmen(fenster.geometry().left() - fenster.frameGeometry().left(),
                          fenster.geometry().top() - fenster.frameGeometry().top(),
                          fenster.frameGeometry().right() - fenster.geometry().right(),
                          fenster.frameGeometry().bottom() - fenster.geometry().bottom());
    BegrenzeAufDenBildschirm(fenster, rahmen);
    const QSize aussen = fenster.frameGeometry().size();
    fenster.move(MittigePosition(fenster.screen()->availableGeometry(), aussen));
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (aussen == fenster.size() && x11 != nullptr) {
        new NachDemRahmen(fenster, x11->connection());
    }
    fenster.show();
}
