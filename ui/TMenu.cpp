// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMenu.h"

#include <QMouseEvent>
#include <QPointer>

TMenu::TMenu(QWidget* parent) : QMenu(parent) {}

void TMenu::mousePressEvent(QMouseEvent* event) {
    const QPointer<QAction> punkt = actionAt(event->position().toPoint());
    QMenu::mousePressEvent(event);
    // Closed by the press itself, the menu leaves the item unchosen: the click chooses it.
    if (!isVisible() && punkt != nullptr && punkt->isEnabled() && punkt->menu() == nullptr &&
        !punkt->isSeparator()) {
        punkt->trigger();
    }
}
