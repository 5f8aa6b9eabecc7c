// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar with three panels, each a lowered bevel holding a line of text:
// panels 0 and 1 keep their widths, the last runs to the right end of the bar.
// The panels are labels, so that a screen reader reads and follows their text.
#pragma once

#include <QStatusBar>
#include <array>

class QLabel;

class TStatusBar : public QStatusBar {
    Q_OBJECT
  public:
    static constexpr int PanelCount = 3;

    explicit TStatusBar(QWidget* parent = nullptr);

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    QRect panelRect(int panel) const;
    // A panel's accessible name is its text; this is what it is for.
    void describePanels(const QString& description);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::array<int, PanelCount> widths_ = {50, 50, 50};
    std::array<QLabel*, PanelCount> panels_{};
};
