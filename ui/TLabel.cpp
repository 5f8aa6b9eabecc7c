// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLabel.h"

#include <QEvent>
#include <QFontMetrics>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    nameAfterCaption();
}

void TLabel::setCaption(const QString& caption) {
    setText(caption);
    nameAfterCaption();
    fitToCaption();
}

// A screen reader reads the caption; without one the toolkit would fall back to
// the enclosing box's title, so an empty label says that it is empty.
void TLabel::nameAfterCaption() {
    setAccessibleName(text().isEmpty() ? QStringLiteral("leer") : text());
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitToCaption();  // the form's fonts arrive when it is polished
    }
}

void TLabel::fitToCaption() {
    const QFontMetrics metrics(font());
    const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
    resize(metrics.horizontalAdvance(measured), metrics.height());
}
