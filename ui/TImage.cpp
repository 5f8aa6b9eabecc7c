// SPDX-License-Identifier: GPL-3.0-or-later
#include "TImage.h"

#include <QIcon>

// Keeps the path until the first show event loads it; once a pixmap exists, a new path changes
// nothing.
void TImage::setPicture(const QString& path) {
    path_ = path;
}

void TImage::showEvent(QShowEvent* event) {
    if (pixmap().isNull() && !path_.isEmpty()) {
        setPixmap(QIcon(path_).pixmap(QSize(200, 200), devicePixelRatioF()));
    }
    QLabel::showEvent(event);
}
