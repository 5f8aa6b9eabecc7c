#include "Fenstertreiber.h"

#include <QTest>

#include "TLabel.h"
#include "TStatusBar.h"

void Fenstertreiber::klicke(const char* name) const {
    QWidget* ziel = finde(name);
    QTest::mouseClick(ziel, Qt::LeftButton, {}, ziel->rect().center());
}

void Fenstertreiber::tippe(const char* name, int taste, Qt::KeyboardModifiers mit) const {
    QTest::keyClick(finde(name), static_cast<Qt::Key>(taste), mit);
}

void Fenstertreiber::menue(const char* name) const {
    QAction* gesucht = aktion(name);
    QMenuBar* leiste = fenster_.menuBar();
    if (leiste->actions().contains(gesucht)) {
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(gesucht).center());
        return;
    }
    auto* untermenue = finde<QMenu>("Aufgabenart1");
    QTest::mouseClick(leiste, Qt::LeftButton, {},
                      leiste->actionGeometry(untermenue->menuAction()).center());
    if (!QTest::qWaitForWindowExposed(untermenue)) {
        throw std::runtime_error("the menu Aufgabenart did not open");
    }
    QTest::mouseClick(untermenue, Qt::LeftButton, {}, untermenue->actionGeometry(gesucht).center());
}

void Fenstertreiber::waehleZeile(int zeile) const {
    auto* liste = finde<QListWidget>("lbAuswahl");
    QListWidgetItem* eintrag = liste->item(zeile);
    if (eintrag == nullptr) {
        throw std::logic_error("the list has no item " + std::to_string(zeile));
    }
    liste->scrollToItem(eintrag);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(eintrag).center());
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
