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
    // Before the first show the frame is not known on every platform; the size of
    // the frame that the window will get is estimated from its native window.
    fenster.winId();
    fenster.move(MittigePosition(fenster.screen()->geometry(), fenster.frameGeometry().size()));
    fenster.show();
}
