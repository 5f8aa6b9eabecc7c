// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMainMenu.h"

#include <QKeyEvent>
#include <QPointer>
#include <QShortcutEvent>
#include <QTimer>

namespace {

// As long as a command's highlight shows on the bar, as with a mouse click.
constexpr int HervorhebungMs = 100;

}  // namespace

TMainMenu::TMainMenu(QWidget* parent) : QMenuBar(parent) {}

bool TMainMenu::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        // Alt is held for this letter, whether it opens a menu or runs a command.
        buchstabeMitAlt_ = true;
        const auto* kuerzel = static_cast<QShortcutEvent*>(event);
        for (QAction* befehl : actions()) {
            if (befehl->menu() == nullptr &&
                QKeySequence::mnemonic(befehl->text()) == kuerzel->key()) {
                setActiveAction(befehl);
                QTimer::singleShot(HervorhebungMs, this, [this, befehl = QPointer(befehl)] {
                    if (activeAction() == befehl) {
                        setActiveAction(nullptr);
                    }
                });
                befehl->trigger();  // does nothing while the command is disabled
                return true;
            }
        }
    }
    return QMenuBar::event(event);
}

bool TMainMenu::eventFilter(QObject* object, QEvent* event) {
    if (buchstabeMitAlt_ && event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) {
        buchstabeMitAlt_ = false;
        // Alt was the modifier of a letter, not a key of its own: the bar hears
        // another key's release, which ends its wait for a lone Alt.
        QKeyEvent andere(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier);
        return QMenuBar::eventFilter(object, &andere);
    }
    return QMenuBar::eventFilter(object, event);
}
