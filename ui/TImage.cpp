// SPDX-License-Identifier: GPL-3.0-or-later
#include "TImage.h"

#include <QIcon>

void TImage::setPicture(const QString& path) {
    path_ = path;
    setPixmap(QPixmap());
    if (isVisible()) {
        load();
    }
}

void TImage::showEvent(QShowEvent* event) {
    if (pixmap().isNull()) {
        load();
    }
    QLabel::showEvent(event);
}

void TImage::load() {
    if (!path_.isEmpty()) {
        setPixmap(QIcon(path_).pixmap(QSize(200, 200), devicePixelRatioF()));
    }
}
