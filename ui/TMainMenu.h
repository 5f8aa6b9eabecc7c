// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar. Alt with a letter runs the command on the bar, or opens the menu,
// and the release of Alt then does nothing more. The toolkit could take that
// release for a lone Alt: after a command it moved the focus into the menu bar,
// where the next Space or Return would choose "Ende"; after a menu it left the
// menu bar and closed the menu that had just opened. And a menu opened soon
// after a command could close when the toolkit released that command's
// highlight late on a busy machine; the bar releases it itself.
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
    bool buchstabeMitAlt_ = false;  // a letter chose a command or menu while Alt was held
};
