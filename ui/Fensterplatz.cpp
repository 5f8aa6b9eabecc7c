#include "Fensterplatz.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

QPoint MittigePosition(const QRect& bildschirm, const QSize& aussenmass) {
    const int links = std::max(0, (bildschirm.width() - aussenmass.width()) / 2);
    const int oben = std::max(0, (bildschirm.height() - aussenmass.height()) / 2);
    return bildschirm.topLeft() + QPoint(links, oben);
}

void ZeigeMittig(QWidget& fenster) {
    // The native window first: a platform that knows its frame reports it then, so
    // that the outer size is right before the window shows.
    fenster.winId();
    fenster.move(MittigePosition(fenster.screen()->geometry(), fenster.frameGeometry().size()));
    fenster.show();
}
