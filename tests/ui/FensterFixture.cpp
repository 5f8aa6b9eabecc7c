// SPDX-License-Identifier: GPL-3.0-or-later
#include "FensterFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "Fensterplatz.h"
#include "SkriptQuelle.h"
#include "TLabel.h"

void PrintTo(const Ansicht& a, std::ostream* os) {
    *os << "{Pruefe " << a.pruefeSichtbar << "/" << a.prfe1An << ", Wiederhole "
        << a.wiederholeSichtbar << "/" << a.wiederhole1An << ", Bilder " << a.bild1 << a.bild2
        << ", Memo " << a.memoSichtbar << " '" << a.memo.toStdString() << "', lTerm " << a.lTermAn
        << " '" << a.lTerm.toStdString() << "', mTW " << a.mTW << ", mWT " << a.mWT << ", Antwort '"
        << a.antwort.toStdString() << "', GroupBox3 '" << a.groupBox3.toStdString() << "', Panels '"
        << a.panel0.toStdString() << "' '" << a.panel1.toStdString() << "' '"
        << a.panel2.toStdString() << "', Liste ["
        << a.eintraege.join(QStringLiteral("|")).toStdString() << "] gewählt " << a.gewaehlt << "}";
}

QStringList Wortschatz() {
    return {"addiere", "subtrahiere", "multipliziere", "dividiere", "zu",       "zur",
            "von",     "mit",         "durch",         "die Zahl",  "der Zahl", "Zahl"};
}

void FensterTest::SetUp() {
    fenster = std::make_unique<TForm1>();
    t.emplace(*fenster);
    ZeigeMittig(*fenster);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
}

void FensterTest::TearDown() {
    t.reset();
    fenster.reset();
}

Ansicht FensterTest::ansicht() const {
    auto* liste = t->finde<QListWidget>("lbAuswahl");
    const auto gewaehlt = liste->selectedItems();
    return Ansicht{
        .pruefeSichtbar = t->finde("bPruefe")->isVisible(),
        .prfe1An = t->aktion("Prfe1")->isEnabled(),
        .wiederholeSichtbar = t->finde("bWiederhole")->isVisible(),
        .wiederhole1An = t->aktion("Wiederhole1")->isEnabled(),
        .bild1 = t->finde("Image1")->isVisible(),
        .bild2 = t->finde("Image2")->isVisible(),
        .memoSichtbar = t->finde("Memo")->isVisible(),
        .lTermAn = t->finde("lTerm")->isEnabled(),
        .mTW = t->aktion("mTW")->isChecked(),
        .mWT = t->aktion("mWT")->isChecked(),
        .lTerm = t->finde<QLabel>("lTerm")->text(),
        .memo = t->finde<QTextEdit>("Memo")->toPlainText(),
        .antwort = t->antwort(),
        .groupBox3 = t->finde<QGroupBox>("GroupBox3")->title(),
        .panel0 = t->panel(0),
        .panel1 = t->panel(1),
        .panel2 = t->panel(2),
        .eintraege = t->eintraege(),
        .gewaehlt = gewaehlt.isEmpty() ? -1 : liste->row(gewaehlt.first()),
    };
}

void FensterTest::pruefeInvarianten() const {
    const Ansicht a = ansicht();
    EXPECT_EQ(a.pruefeSichtbar, a.prfe1An) << "bPruefe shown exactly when Prfe1 is enabled";
    EXPECT_EQ(a.wiederholeSichtbar, a.wiederhole1An)
        << "bWiederhole shown exactly when Wiederhole1 is enabled";
    EXPECT_FALSE(a.bild1 && a.bild2) << "at most one picture";
    EXPECT_FALSE((a.bild1 || a.bild2) && a.pruefeSichtbar)
        << "a picture only while Prüfe is hidden";
    EXPECT_TRUE(a.panel2.isEmpty() || (a.panel0 == "OK" && a.bild1))
        << "panel 2 is empty except in Judged right";
    if (a.pruefeSichtbar) {
        EXPECT_TRUE(a.panel0.isEmpty() && a.panel2.isEmpty())
            << "both panels empty while Prüfe is open";
    }
    EXPECT_NE(a.mTW, a.mWT) << "exactly one mode item checked";
    EXPECT_EQ(a.memoSichtbar, a.mWT);
    EXPECT_EQ(a.lTermAn, !a.mWT);
}

void FensterTest::stelle(TRechenart art, int z1, int z2, int zeile, Mit mit) {
    static const char* const kaestchen[] = {"cbAdd", "cbSub", "cbMult", "cbDiv"};
    if (!t->finde<QCheckBox>(kaestchen[art])->isChecked()) {
        t->klicke(kaestchen[art]);
    }
    std::vector<std::int32_t> skript = {art, z1, art == raDiv ? z2 - 1 : z2};
    const bool term = t->aktion("mTW")->isChecked();
    for (int k = term ? 14 : 3; k >= 2; --k) {
        skript.push_back(k - 1);  // every block stays in its slot's place
    }
    if (!term) {
        skript.push_back(zeile);
    }
    SkriptQuelle quelle(skript);
    if (mit == Tastatur) {
        ASSERT_EQ(QApplication::focusWidget(), t->finde("bNeu"));
        t->taste(Qt::Key_Space);
    } else {
        t->klicke("bNeu");
    }
    ASSERT_TRUE(quelle.AllesGezogen());
}

void FensterTest::taste(int taste, Qt::KeyboardModifiers mit) const {
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "no control has the keyboard focus";
    t->taste(taste, mit);
}

void FensterTest::waehleMitTastatur(const QString& text) const {
    ASSERT_EQ(QApplication::focusWidget(), t->finde("lbAuswahl"));
    const int zeile = t->eintraege().indexOf(text);
    ASSERT_GE(zeile, 0) << text.toStdString();
    taste(Qt::Key_Home);
    for (int i = 0; i < zeile; ++i) {
        taste(Qt::Key_Down);
    }
    taste(Qt::Key_Space);
}
