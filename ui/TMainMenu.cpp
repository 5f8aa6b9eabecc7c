// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMainMenu.h"

#include <QKeyEvent>
#include <QMenu>
#include <QShortcutEvent>
#include <QSignalBlocker>

TMainMenu::TMainMenu(QWidget* parent) : QMenuBar(parent) {}

bool TMainMenu::event(QEvent* event) {
    if (event->type() != QEvent::Shortcut) {
        return QMenuBar::event(event);
    }
    const auto* kuerzel = static_cast<QShortcutEvent*>(event);
    for (QAction* eintrag : actions()) {
        if (QKeySequence::mnemonic(eintrag->text()) != kuerzel->key()) {
            continue;
        }
        buchstabeMitAlt_ = true;
        seitBuchstabe_.start();
        if (eintrag->menu() != nullptr) {
            menueBeimLoslassen_ = eintrag;
            return true;
        }
        // The toolkit shows the command's highlight for a moment, then lets the
        // bar go whole. (Highlighting it from outside would leave the bar as if a
        // menu were open, so that the pointer alone opened the menus and the next
        // click on one closed it again.) By the command's signal, the highlight
        // tells a screen reader that the command has the focus; the screen reader
        // then read it after it had run and was greyed, "Prüfe grayed", before the
        // command's own message. So the command's signals are held while the
        // toolkit highlights it, and it runs after. A closed command takes the
        // same way: the toolkit neither highlights it nor signals, and trigger()
        // leaves it alone.
        bool verstanden = false;
        {
            const QSignalBlocker still(eintrag);
            verstanden = QMenuBar::event(event);
        }
        eintrag->trigger();
        return verstanden;
    }
    return QMenuBar::event(event);
}

bool TMainMenu::eventFilter(QObject* object, QEvent* event) {
    // A screen reader's bridge holds the keys back until the screen reader has
    // seen them, while the letter's shortcut runs at once; on a busy machine it
    // then hands them on late, out of order and Alt's press twice. Alt let go
    // within a second of a letter is still that chord's, never a lone Alt.
    const bool altLosGelassen =
        event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt;
    if (altLosGelassen && seitBuchstabe_.isValid() && !seitBuchstabe_.hasExpired(1000)) {
        buchstabeMitAlt_ = true;
    }
    // The toolkit watches the keys while Alt is held; the first key let go after
    // a letter ends the chord.
    if (!buchstabeMitAlt_ || event->type() != QEvent::KeyRelease) {
        return QMenuBar::eventFilter(object, event);
    }
    buchstabeMitAlt_ = false;
    // The bar hears another key's release, which ends its wait for a lone Alt.
    QKeyEvent andere(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier);
    const bool gefiltert = QMenuBar::eventFilter(object, &andere);
    if (QAction* eintrag = menueBeimLoslassen_) {
        menueBeimLoslassen_ = nullptr;
        setActiveAction(eintrag);
        if (!eintrag->menu()->actions().isEmpty()) {
            eintrag->menu()->setActiveAction(eintrag->menu()->actions().first());
        }
    }
    return gefiltert;
}
