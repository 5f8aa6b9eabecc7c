// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar with three panels, each a lowered bevel holding a line of text:
// panels 0 and 1 keep their widths, the last runs to the right end of the bar.
// The panels are labels, so that a screen reader reads and follows their text.
// A panel is 50 pixels wide and the bar 19 high, as the form has them, or as
// much more as the texts that they are to show whole need in the bar's font.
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
    // The longest text that the panel is to show whole.
    void reservePanelText(int panel, const QString& text);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void fitToFont();

    static constexpr int FormWidth = 50;
    static constexpr int FormHeight = 19;
    std::array<int, PanelCount> widths_ = {FormWidth, FormWidth, FormWidth};
    std::array<QString, PanelCount> reserved_;
    std::array<QLabel*, PanelCount> panels_{};
};
