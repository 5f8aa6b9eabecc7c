// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar. Alt with a letter (which the window hands on in the order of the
// keys, TBefehlstasten) runs the command on the bar, or opens the menu once the
// keys are let go, and the release of Alt does nothing more. The toolkit's own
// way took that release for a lone Alt: after a command it moved the focus into
// the menu bar, where the next Space or Return would choose "Ende"; after a
// menu it could close the menu that had just opened.
#pragma once

#include <QElapsedTimer>
#include <QMenuBar>
#include <QPointer>

class TMainMenu : public QMenuBar {
    Q_OBJECT
  public:
    explicit TMainMenu(QWidget* parent = nullptr);

    // A letter with Alt was typed: the release of Alt that follows is the
    // chord's, whenever the screen reader's bridge hands it on.
    void buchstabeGetippt();
    // Alt with the letter of entry has reached the window: its command runs, or
    // its menu opens once the keys are let go.
    void waehle(QAction* eintrag);

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    bool buchstabeMitAlt_ = false;          // a letter chose a command or menu while Alt was held
    QPointer<QAction> menueBeimLoslassen_;  // the menu to open when the keys are let go
    QElapsedTimer seitBuchstabe_;           // since the last letter with Alt
};
