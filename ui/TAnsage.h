// SPDX-License-Identifier: GPL-3.0-or-later
// Speaks a short message through the screen reader and shows nothing: a hidden
// notification in the status bar that tells the accessibility bus it appears,
// which a screen reader presents whatever has the focus. The message stands in
// a label inside the notification, not in its name: a screen reader speaks
// either, but Orca puts on the braille line only the labels inside, and drops a
// label whose text the notification's name repeats. Its role comes from
// RichteRollenEin.
#pragma once

#include <QWidget>

class QLabel;

class TAnsage : public QWidget {
    Q_OBJECT
  public:
    explicit TAnsage(QWidget* parent);

    void sage(const QString& text);

  signals:
    // Every message, as it goes to the screen reader.
    void gesagt(const QString& text);

  private:
    QLabel* text_;
};
