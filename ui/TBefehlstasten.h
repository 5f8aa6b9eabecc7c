// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands by key (Alt with a letter of the menu bar, F2) run in
// the order of the keys. A screen reader's bridge holds each key back until the
// screen reader has seen it, while the toolkit ran a key's shortcut at once,
// ahead of the keys held before it: a check before the pick typed just before
// it, and the moves of the list after the judgement, so many at once that the
// screen reader dropped the judgement. So the toolkit's shortcut is declined,
// and the command runs when its key reaches the control that has the focus,
// behind the keys before it.
#pragma once

#include <QHash>
#include <QKeySequence>
#include <QObject>

#include <functional>

class QWidget;

class TBefehlstasten : public QObject {
  public:
    // Watches the keys that reach the window and every control in it.
    explicit TBefehlstasten(QWidget* fenster);

    // The key's command; getippt, where given, runs as soon as the key is typed,
    // before the bridge hands it on.
    void setze(const QKeySequence& taste, std::function<void()> befehl,
               std::function<void()> getippt = {});

  protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

  private:
    struct TBefehl {
        std::function<void()> befehl;
        std::function<void()> getippt;
    };
    QHash<QKeySequence, TBefehl> befehle_;
};
