// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down menu of the menu bar. A click on an item chooses it, wherever the
// pointer stood when the menu opened: the toolkit (from Qt 6.8) closes a menu
// at the press, choosing nothing, while the pointer has not moved since it
// opened, which a pupil meets who opens the menu with Alt+A and then taps an
// item, or clicks one over which the pointer happened to rest.
#pragma once

#include <QMenu>

class TMenu : public QMenu {
    Q_OBJECT
  public:
    explicit TMenu(QWidget* parent = nullptr);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};
