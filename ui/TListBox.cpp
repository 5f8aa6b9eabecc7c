// SPDX-License-Identifier: GPL-3.0-or-later
#include "TListBox.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {

// Each item is one line of the list's 24-pixel font high.
constexpr int ItemHeight = 29;

class FixedHeightDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(ItemHeight);
        return size;
    }
};

}  // namespace

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new FixedHeightDelegate(this));
    connect(this, &QListWidget::itemClicked, this, &TListBox::pick);
}

void TListBox::setItems(const QStringList& texts) {
    clear();
    addItems(texts);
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
