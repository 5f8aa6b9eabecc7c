// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAnsage.h"

#include <QAccessible>
#include <QLabel>

// The explicit hide keeps the notification hidden when the status bar is shown later; Qt would
// otherwise show the child along with its parent.
TMeldung::TMeldung(QWidget* parent) : QWidget(parent), text_(new QLabel(this)) {
    hide();
}

void TMeldung::zeige(const QString& text) {
    // The label carries the message, and the widget itself stays hidden.
    text_->setText(text);
#if SPRECHGESTALT_ANKUENDIGUNG
    QAccessibleAnnouncementEvent ansage(this, text);
#else
    // Reports an appearance although the widget stays hidden, so the label must already hold the
    // new text.
    QAccessibleEvent ansage(this, QAccessible::ObjectShow);
#endif
    QAccessible::updateAccessibility(&ansage);
}

TAnsage::TAnsage(QWidget* statusleiste) : QObject(statusleiste) {
    for (TMeldung*& meldung : meldungen_) {
        meldung = new TMeldung(statusleiste);
    }
}

void TAnsage::sage(const QString& text) {
    meldungen_[naechste_]->zeige(text);
    // After index 31 comes (31 + 1) % 32 = 0, so the 33rd message overwrites the first.
    naechste_ = (naechste_ + 1) % meldungen_.size();
    emit gesagt(text);
}
