// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBefehlstasten.h"

#include <QKeyEvent>
#include <QWidget>

TBefehlstasten::TBefehlstasten(QWidget* fenster) : QObject(fenster) {
    fenster->installEventFilter(this);
    for (QWidget* control : fenster->findChildren<QWidget*>()) {
        control->installEventFilter(this);
    }
}

void TBefehlstasten::setze(const QKeySequence& taste, std::function<void()> befehl,
                           std::function<void()> getippt) {
    befehle_.insert(taste, {std::move(befehl), std::move(getippt)});
}

bool TBefehlstasten::eventFilter(QObject* /*objekt*/, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* taste = static_cast<QKeyEvent*>(event);
    const auto befehl = befehle_.constFind(QKeySequence(taste->keyCombination()));
    if (befehl == befehle_.cend()) {
        return false;
    }
    // The control asks for the key itself, so that it comes as a key press; the
    // toolkit asks so as the key is typed, ahead of any screen reader.
    taste->accept();
    if (event->type() == QEvent::KeyPress) {
        befehl->befehl();
    } else if (befehl->getippt) {
        befehl->getippt();
    }
    return true;
}
