// SPDX-License-Identifier: GPL-3.0-or-later
// Speaks a short message through the screen reader and shows nothing: a hidden
// notification in the status bar that tells the accessibility bus it appears, which
// a screen reader presents whatever has the focus. Its role comes from
// RichteRollenEin.
#pragma once

#include <QWidget>

class TAnsage : public QWidget {
    Q_OBJECT
  public:
    explicit TAnsage(QWidget* parent);

    void sage(const QString& text);

  signals:
    // Every message, as it goes to the screen reader.
    void gesagt(const QString& text);
};
