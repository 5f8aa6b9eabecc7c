// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAnsage.h"

#include <QAccessible>
#include <QLabel>

TAnsage::TAnsage(QWidget* parent) : QWidget(parent), text_(new QLabel(this)) {
    hide();
}

void TAnsage::sage(const QString& text) {
    // The label carries the message; the event says that the notification
    // appears, while the widget itself stays hidden.
    text_->setText(text);
    QAccessibleEvent erscheint(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&erscheint);
    emit gesagt(text);
}
