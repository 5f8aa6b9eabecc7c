// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMainMenu.h"

#include <QKeyEvent>
#include <QMenu>

TMainMenu::TMainMenu(QWidget* parent) : QMenuBar(parent) {}

void TMainMenu::buchstabeGetippt() {
    buchstabeMitAlt_ = true;
    seitBuchstabe_.start();
}

void TMainMenu::waehle(QAction* eintrag) {
    buchstabeGetippt();
    if (eintrag->menu() != nullptr) {
        menueBeimLoslassen_ = eintrag;
    } else {
        // Without the toolkit's highlight: it told a screen reader that the
        // command had the focus, which then read it after it had run and was
        // greyed ("Prüfe grayed"), before the command's own message.
        eintrag->trigger();
    }
}

bool TMainMenu::eventFilter(QObject* object, QEvent* event) {
    // A screen reader's bridge holds the keys back until the screen reader has
    // seen them; on a busy machine it then hands them on late, and Alt's press
    // twice. Alt let go within a second of a letter is still that chord's, never
    // a lone Alt.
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
