// SPDX-License-Identifier: GPL-3.0-or-later
#include "TListBox.h"

#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

// Each item is one line of the list's 24-pixel font high. The selected item is
// drawn in the highlight while the list has the focus, and in a paler one, the
// highlight mixed with the list's ground, while it has not: a pupil sees where
// the keys go.
constexpr int ItemHeight = 29;

class FixedHeightDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(ItemHeight);
        return size;
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem blass(option);
        const auto* liste = qobject_cast<const QWidget*>(parent());
        if (liste != nullptr && !liste->hasFocus()) {
            const QColor licht = option.palette.color(QPalette::Highlight);
            const QColor grund = option.palette.color(QPalette::Base);
            const QColor gemischt((licht.red() + 2 * grund.red()) / 3,
                                  (licht.green() + 2 * grund.green()) / 3,
                                  (licht.blue() + 2 * grund.blue()) / 3);
            for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
                blass.palette.setColor(gruppe, QPalette::Highlight, gemischt);
                blass.palette.setColor(gruppe, QPalette::HighlightedText,
                                       option.palette.color(QPalette::Text));
            }
        }
        QStyledItemDelegate::paint(painter, blass, index);
    }
};

// The list's own mouse and key handling selects with ClearAndSelect. A plain
// Select comes from outside: the Toggle action of an item, which assistive
// tools call, after clearing the selection as a single-selection list needs.
class SelectionModel : public QItemSelectionModel {
    Q_OBJECT
  public:
    using QItemSelectionModel::QItemSelectionModel;
    using QItemSelectionModel::select;
    void select(const QItemSelection& selection, SelectionFlags command) override {
        QItemSelectionModel::select(selection, command);
        if (command == Select && selection.size() == 1 && selection.first().height() == 1) {
            emit selectedFromOutside(selection.first().topLeft());
        }
    }

  signals:
    void selectedFromOutside(const QModelIndex& index);
};

}  // namespace

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new FixedHeightDelegate(this));
    auto* selection = new SelectionModel(model(), this);
    setSelectionModel(selection);
    connect(selection, &SelectionModel::selectedFromOutside, this,
            &TListBox::pickSelectedFromOutside);
    connect(this, &QListWidget::itemClicked, this, &TListBox::pick);
}

void TListBox::pickSelectedFromOutside(const QModelIndex& index) {
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    emit pick();
}

void TListBox::setItems(const QStringList& texts) {
    clear();
    addItems(texts);
}

// The selection's look follows the focus.
void TListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    viewport()->update();
}

void TListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (QListWidgetItem* current = currentItem()) {
                setCurrentItem(current, QItemSelectionModel::ClearAndSelect);
            }
            emit pick();
            event->accept();
            return;
        default:
            QListWidget::keyPressEvent(event);
    }
}

bool TListBox::viewportEvent(QEvent* event) {
    // The item view would hand the tip to the item under the pointer, whose empty
    // tip hides the one showing, the list's own among them, a moment later. The
    // list's tip is given the item's place instead, so that it follows the
    // pointer from item to item.
    if (event->type() == QEvent::ToolTip) {
        const auto* hilfe = static_cast<QHelpEvent*>(event);
        const QModelIndex item = indexAt(hilfe->pos());
        QToolTip::showText(hilfe->globalPos(), toolTip(), viewport(),
                           item.isValid() ? visualRect(item) : viewport()->rect(),
                           toolTipDuration());
        return true;
    }
    return QListWidget::viewportEvent(event);
}

#include "TListBox.moc"
