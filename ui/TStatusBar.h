// The status bar with three panels drawn as lowered bevels: panels 0 and 1 keep
// their widths, the last runs to the right end of the bar.
#pragma once

#include <QStatusBar>
#include <array>

class TStatusBar : public QStatusBar {
    Q_OBJECT
  public:
    static constexpr int PanelCount = 3;

    explicit TStatusBar(QWidget* parent = nullptr);

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    QRect panelRect(int panel) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<int, PanelCount> widths_ = {50, 50, 50};
    std::array<QString, PanelCount> texts_;
};
