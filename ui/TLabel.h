// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line label that sizes itself to its caption, keeping its left edge and
// growing to the right; an empty caption measures as one blank. Its accessible
// name is its caption, or "leer" while it has none.
#pragma once

#include <QLabel>

class TLabel : public QLabel {
    Q_OBJECT
  public:
    explicit TLabel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void nameAfterCaption();
    void fitToCaption();
};
