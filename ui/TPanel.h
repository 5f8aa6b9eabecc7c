// SPDX-License-Identifier: GPL-3.0-or-later
// A framed plate that holds other controls. A screen reader takes it for a group
// of controls (a panel), not for a window, as it would a plain frame.
#pragma once

#include <QFrame>

class TPanel : public QFrame {
    Q_OBJECT
  public:
    using QFrame::QFrame;
};
