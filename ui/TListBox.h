// SPDX-License-Identifier: GPL-3.0-or-later
// The list of building blocks. Every pick the pupil makes raises pick(): a mouse
// click on an item (the selected one included), or Space or Return on the
// current item; the arrow keys only move through the list. A screen reader or
// another assistive tool picks an item by its Toggle action, which selects it.
// Filling the list from the program raises no pick. The list's tip shows over
// every item, which has none of its own.
#pragma once

#include <QListWidget>

class TListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit TListBox(QWidget* parent = nullptr);

    // Replaces all items; none is selected afterwards.
    void setItems(const QStringList& texts);

  signals:
    void pick();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;

  private:
    void pickSelectedFromOutside(const QModelIndex& index);
};
