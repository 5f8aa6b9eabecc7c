// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar. Alt with the letter of a command on the bar runs the command and
// leaves the keyboard where it was. The toolkit's own way had two faults: the
// release of Alt could count as a lone Alt and move the focus into the menu bar,
// where the next Space or Return would choose "Ende"; and a menu opened by its
// letter soon after a command could close again at once, when the toolkit
// released that command's highlight late on a busy machine.
#pragma once

#include <QMenuBar>

class TMainMenu : public QMenuBar {
    Q_OBJECT
  public:
    explicit TMainMenu(QWidget* parent = nullptr);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    bool befehlMitAlt_ = false;  // a command ran while Alt was held
};
