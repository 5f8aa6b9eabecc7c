// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAnsage.h"

#include <QAccessible>

TAnsage::TAnsage(QWidget* parent) : QWidget(parent) {
    hide();
}

void TAnsage::sage(const QString& text) {
    // The name carries the message; the event says that the notification appears,
    // while the widget itself stays hidden.
    setAccessibleName(text);
    QAccessibleEvent erscheint(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&erscheint);
    emit gesagt(text);
}
