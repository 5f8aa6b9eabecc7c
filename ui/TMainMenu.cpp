// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMainMenu.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <utility>

TMainMenu::TMainMenu(QWidget* parent) : QMenuBar(parent) {}

bool TMainMenu::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        befehlMitAlt_ = true;
    }
    return QMenuBar::event(event);
}

bool TMainMenu::eventFilter(QObject* object, QEvent* event) {
    const bool gefiltert = QMenuBar::eventFilter(object, event);
    if (event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) {
        if (std::exchange(befehlMitAlt_, false) && hasFocus() && activeAction() != nullptr &&
            activeAction()->menu() == nullptr) {
            // Leaves the menu bar as Escape does, which gives the focus back.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QMenuBar::event(&escape);
        }
    }
    return gefiltert;
}

void TMainMenu::timerEvent(QTimerEvent* event) {
    // The release waits while the menu is open, and runs once it has closed.
    const QAction* aktiv = activeAction();
    if (aktiv != nullptr && aktiv->menu() != nullptr && aktiv->menu()->isVisible()) {
        return;
    }
    QMenuBar::timerEvent(event);
}
