// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStatusBar.h"

#include <QEvent>
#include <QLabel>
#include <QSizeGrip>
#include <algorithm>

// Places three labels by hand, from widths that the bar works out itself. fitToFont sets widths
// and height at construction, on a font change and when a text is reserved; panelRect turns the
// widths into rectangles, which resizeEvent applies again when the bar changes size. Setting a
// panel's text moves nothing, so a text that must show whole has to be reserved.
TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) {
    for (int panel = 0; panel < PanelCount; ++panel) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(panel));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        label->setIndent(2);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        panels_.at(panel) = label;
    }
    // A screen reader's review can land on the grip: it says what it is for.
    if (auto* griff = findChild<QSizeGrip*>()) {
        griff->setAccessibleName(QStringLiteral("Größe ändern"));
    }
    // Must follow the loop: fitToFont reads the frame and indent of panel 0.
    fitToFont();
}

QString TStatusBar::panelText(int panel) const {
    return panels_.at(panel)->text();
}

void TStatusBar::describePanels(const QString& description) {
    for (QLabel* panel : panels_) {
        panel->setAccessibleDescription(description);
    }
}

void TStatusBar::reservePanelText(int panel, const QString& text) {
    reserved_.at(panel) = text;
    fitToFont();
}

void TStatusBar::changeEvent(QEvent* event) {
    QStatusBar::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitToFont();
    }
}

void TStatusBar::fitToFont() {
    const QFontMetrics metrics(font());
    const QLabel* muster = panels_.front();
    // Frame and indent count on both sides, plus 2 to spare: 2 * (1 + 2) + 2 = 8. A reserved text
    // 60 wide thus makes a panel of 68, while one of 40 stays at the floor of 50.
    const int rand = 2 * (muster->frameWidth() + muster->indent()) + 2;
    for (int panel = 0; panel < PanelCount; ++panel) {
        widths_.at(panel) =
            std::max(FormWidth, metrics.horizontalAdvance(reserved_.at(panel)) + rand);
    }
    setFixedHeight(std::max(FormHeight, metrics.height() + 2 * muster->frameWidth() + 2));
    // New widths at an unchanged height bring no resize event, so the panels are placed here too.
    for (int panel = 0; panel < PanelCount; ++panel) {
        panels_.at(panel)->setGeometry(panelRect(panel));
    }
}

void TStatusBar::setPanelText(int panel, const QString& text) {
    panels_.at(panel)->setText(text);
}

QRect TStatusBar::panelRect(int panel) const {
    int left = 0;
    for (int i = 0; i < panel; ++i) {
        left += widths_.at(i);
    }
    // The last panel ignores its own width: in a bar 300 wide with the others at 50, it runs from
    // 100 to 300.
    const int right = panel == PanelCount - 1 ? width() : left + widths_.at(panel);
    return QRect(left, 0, right - left, height());
}

void TStatusBar::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    for (int panel = 0; panel < PanelCount; ++panel) {
        panels_.at(panel)->setGeometry(panelRect(panel));
    }
    // The size grip stays above the end of the last panel.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->inherits("QSizeGrip")) {
            child->raise();
        }
    }
}
