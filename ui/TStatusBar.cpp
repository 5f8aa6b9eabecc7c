#include "TStatusBar.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyleOption>

namespace {
constexpr int TextIndent = 3;
}

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) {}

QString TStatusBar::panelText(int panel) const {
    return texts_.at(panel);
}

void TStatusBar::setPanelText(int panel, const QString& text) {
    texts_.at(panel) = text;
    update(panelRect(panel));
}

QRect TStatusBar::panelRect(int panel) const {
    int left = 0;
    for (int i = 0; i < panel; ++i) {
        left += widths_.at(i);
    }
    const int right = panel == PanelCount - 1 ? width() : left + widths_.at(panel);
    return QRect(left, 0, right - left, height());
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    painter.setPen(palette().color(QPalette::ButtonText));
    for (int panel = 0; panel < PanelCount; ++panel) {
        const QRect rect = panelRect(panel);
        qDrawShadePanel(&painter, rect, palette(), true, 1);
        painter.drawText(rect.adjusted(TextIndent, 0, -TextIndent, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, texts_.at(panel));
    }
}
