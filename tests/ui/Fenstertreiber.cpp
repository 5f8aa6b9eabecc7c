// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fenstertreiber.h"

#include <QTest>

#include "TLabel.h"
#include "TStatusBar.h"

namespace {

// A click where the pupil would click: on the window at the point of the
// control, so that Qt finds the control under it. A hidden control cannot be hit.
void KlickeAuf(QWidget* stelle, QPoint punkt) {
    QWidget* fenster = stelle->window();
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, stelle->mapTo(fenster, punkt));
}

}  // namespace

void Fenstertreiber::klicke(const char* name) const {
    QWidget* ziel = finde(name);
    KlickeAuf(ziel, ziel->rect().center());
}

void Fenstertreiber::taste(int taste, Qt::KeyboardModifiers mit) const {
    QTest::keyClick(fenster_.windowHandle(), static_cast<Qt::Key>(taste), mit);
}

void Fenstertreiber::menue(const char* name) const {
    QAction* gesucht = aktion(name);
    QMenuBar* leiste = fenster_.menuBar();
    if (leiste->actions().contains(gesucht)) {
        KlickeAuf(leiste, leiste->actionGeometry(gesucht).center());
        return;
    }
    // The mode menu opens by its accelerator, Alt+A, and the item is clicked.
    auto* untermenue = finde<QMenu>("Aufgabenart1");
    taste(Qt::Key_A, Qt::AltModifier);
    if (!QTest::qWaitForWindowExposed(untermenue)) {
        throw std::runtime_error("the menu Aufgabenart did not open");
    }
    KlickeAuf(untermenue, untermenue->actionGeometry(gesucht).center());
}

void Fenstertreiber::waehleZeile(int zeile) const {
    auto* liste = finde<QListWidget>("lbAuswahl");
    QListWidgetItem* eintrag = liste->item(zeile);
    if (eintrag == nullptr) {
        throw std::logic_error("the list has no item " + std::to_string(zeile));
    }
    liste->scrollToItem(eintrag);
    KlickeAuf(liste->viewport(), liste->visualItemRect(eintrag).center());
}

void Fenstertreiber::waehleText(const QString& text) const {
    const int zeile = eintraege().indexOf(text);
    if (zeile < 0) {
        throw std::logic_error("the list holds no block " + text.toStdString());
    }
    waehleZeile(zeile);
}

QStringList Fenstertreiber::eintraege() const {
    auto* liste = finde<QListWidget>("lbAuswahl");
    QStringList texte;
    for (int zeile = 0; zeile < liste->count(); ++zeile) {
        texte.append(liste->item(zeile)->text());
    }
    return texte;
}

QString Fenstertreiber::antwort() const {
    return finde<TLabel>("lSprechgestalt")->text();
}

QString Fenstertreiber::panel(int nummer) const {
    return finde<TStatusBar>("StatusBar")->panelText(nummer);
}
