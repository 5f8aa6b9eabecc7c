// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of 200 x 200 that is read from its file when it first shows, on a
// high-density screen from its 400 x 400 source (the file with "@2x"). Both
// pictures are hidden at start: reading them then would delay the first frame.
#pragma once

#include <QLabel>

class TImage : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

    // Set before the picture first shows; it is read then.
    void setPicture(const QString& path);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QString path_;
};
