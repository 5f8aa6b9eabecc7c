// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar. A command chosen with Alt and its letter runs and leaves the
// keyboard where it was: the toolkit would sometimes take the release of Alt for
// a lone Alt and move the focus into the menu bar, where the next Space or
// Return would choose "Ende" and end the program. And a menu opened by its
// letter stays open when the toolkit, late on a busy machine, releases the
// highlight of the command before it (100 ms after that command ran).
#pragma once

#include <QMenuBar>

class TMainMenu : public QMenuBar {
    Q_OBJECT
  public:
    explicit TMainMenu(QWidget* parent = nullptr);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    bool befehlMitAlt_ = false;  // a command ran while Alt was held
};
