// SPDX-License-Identifier: GPL-3.0-or-later
// Whole exercises as a pupil does them: by mouse, and by keyboard alone.
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "FensterFixture.h"

namespace {

void ErwarteRichtig(const Ansicht& a, const char* wert) {
    EXPECT_EQ(a.panel0, "OK");
    EXPECT_EQ(a.panel2, wert);
    EXPECT_TRUE(a.bild1 && !a.bild2);
}

void ErwarteFalsch(const Ansicht& a) {
    EXPECT_EQ(a.panel0, "falsch");
    EXPECT_EQ(a.panel2, "");
    EXPECT_TRUE(a.bild2 && !a.bild1);
}

// The picture as the window draws it: more than the plain background.
bool Gemalt(QWidget* bild) {
    const QImage bildpunkte = bild->grab().toImage();
    for (int y = 0; y < bildpunkte.height(); ++y) {
        for (int x = 0; x < bildpunkte.width(); ++x) {
            if (bildpunkte.pixel(x, y) != bildpunkte.pixel(0, 0)) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(FensterTest, TermExerciseByMouseRightThenWrong) {
    stelle(raAdd, 734, 56);
    for (const char* block : {"addiere", "zur", "Zahl", "734", "die Zahl", "56"}) {
        t->waehleText(block);
    }
    t->klicke("bPruefe");
    ErwarteRichtig(ansicht(), "Wert: 790");
    EXPECT_TRUE(Gemalt(t->finde("Image1")));
    t->menue("Wiederhole1");
    for (const char* block : {"addiere", "die Zahl", "734", "zur", "Zahl", "56"}) {
        t->waehleText(block);
    }
    t->menue("Prfe1");
    ErwarteFalsch(ansicht());
    EXPECT_TRUE(Gemalt(t->finde("Image2")));
    pruefeInvarianten();
}

TEST_F(FensterTest, WordExerciseByMouseRightThenWrong) {
    t->menue("mWT");
    stelle(raDiv, 408, 12, 2);
    EXPECT_EQ(ansicht().memo, "dividiere 408 durch die Zahl 12");
    for (const char* block : {"408", ":", "12"}) {
        t->waehleText(block);
    }
    t->klicke("bPruefe");
    ErwarteRichtig(ansicht(), "Wert: 34");
    t->klicke("bWiederhole");
    for (const char* block : {"12", ":", "408"}) {
        t->waehleText(block);
    }
    t->klicke("bPruefe");
    ErwarteFalsch(ansicht());
    pruefeInvarianten();
}

TEST_F(FensterTest, TermExerciseByKeyboardAlone) {
    stelle(raAdd, 734, 56, 0, Tastatur);  // Space on Neu, which has the focus at start
    EXPECT_EQ(ansicht().lTerm, "734 + 56");
    for (const char* erwartet : {"cbAdd", "cbSub", "cbMult", "cbDiv", "lbAuswahl"}) {
        taste(Qt::Key_Tab);  // Memo is hidden in this mode
        ASSERT_EQ(QApplication::focusWidget(), t->finde(erwartet));
    }
    for (const char* block : {"addiere", "56", "zu", "der Zahl", "734"}) {
        waehleMitTastatur(block);
    }
    EXPECT_EQ(t->antwort(), "addiere 56 zu der Zahl 734 ");
    taste(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), t->finde("bPruefe"));
    taste(Qt::Key_Space);
    ErwarteRichtig(ansicht(), "Wert: 790");
    taste(Qt::Key_W, Qt::AltModifier);
    taste(Qt::Key_P, Qt::AltModifier);  // the empty answer
    ErwarteFalsch(ansicht());
    pruefeInvarianten();
}

TEST_F(FensterTest, InTheListArrowsOnlyMoveAndSpaceReturnAndKeypadEnterPick) {
    t->menue("mWT");
    stelle(raAdd, 734, 56);
    t->waehleText("+");  // the selection on the middle row, and the answer "+ "
    const struct {
        int taste;
        Qt::KeyboardModifiers mit;
        int zeile;            // the selected row after the key
        const char* antwort;  // the answer after the key
    } schritte[] = {
        {Qt::Key_Up, Qt::NoModifier, 0, "+ "},
        {Qt::Key_Down, Qt::NoModifier, 1, "+ "},
        {Qt::Key_Down, Qt::NoModifier, 2, "+ "},
        {Qt::Key_Home, Qt::NoModifier, 0, "+ "},
        {Qt::Key_End, Qt::NoModifier, 2, "+ "},
        {Qt::Key_Space, Qt::NoModifier, 2, "+ 56 "},
        {Qt::Key_Up, Qt::KeypadModifier, 1, "+ 56 "},
        {Qt::Key_Enter, Qt::KeypadModifier, 1, "+ 56 + "},
        {Qt::Key_Up, Qt::NoModifier, 0, "+ 56 + "},
        {Qt::Key_Return, Qt::NoModifier, 0, "+ 56 + 734 "},
    };
    for (std::size_t schritt = 0; schritt < std::size(schritte); ++schritt) {
        const auto& s = schritte[schritt];
        taste(s.taste, s.mit);
        EXPECT_EQ(ansicht().gewaehlt, s.zeile) << "after key number " << schritt + 1;
        EXPECT_EQ(t->antwort(), s.antwort) << "after key number " << schritt + 1;
    }
    pruefeInvarianten();
}

TEST_F(FensterTest, WordExerciseByKeyboardAlone) {
    taste(Qt::Key_A, Qt::AltModifier);
    QWidget* menue = QApplication::activePopupWidget();
    ASSERT_NE(menue, nullptr) << "Alt+A opens the mode menu";
    QTest::keyClick(menue->windowHandle(), Qt::Key_S);
    ASSERT_TRUE(ansicht().mWT);
    stelle(raAdd, 734, 56, 6, Tastatur);
    EXPECT_EQ(ansicht().memo, "addiere zur Zahl 734 die Zahl 56");
    for (const char* erwartet : {"cbAdd", "cbSub", "cbMult", "cbDiv", "Memo", "lbAuswahl"}) {
        taste(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), t->finde(erwartet));
    }
    for (const char* block : {"734", "+", "56"}) {
        waehleMitTastatur(block);
    }
    taste(Qt::Key_Return);  // Return picks too: one block more makes it wrong
    EXPECT_EQ(t->antwort(), "734 + 56 56 ");
    taste(Qt::Key_P, Qt::AltModifier);
    ErwarteFalsch(ansicht());
    taste(Qt::Key_W, Qt::AltModifier);
    for (const char* block : {"734", "+", "56"}) {
        waehleMitTastatur(block);
    }
    taste(Qt::Key_P, Qt::AltModifier);
    ErwarteRichtig(ansicht(), "Wert: 790");
    pruefeInvarianten();
}

// After a command by Alt and its letter the bar is left whole: the pointer
// passing over a menu opens nothing, and a click on it opens it. (The command's
// handler changes the bar's items, which once dropped the toolkit's highlight
// early and left the bar as if a menu were open.)
TEST_F(FensterTest, AfterACommandByAltThePointerOpensNoMenuAndAClickDoes) {
    stelle(raAdd, 734, 56);
    QMenuBar* leiste = fenster->menuBar();
    QAction* aufgabenart = t->finde<QMenu>("Aufgabenart1")->menuAction();
    const QPoint ueberDemMenue =
        leiste->mapTo(fenster.get(), leiste->actionGeometry(aufgabenart).center());
    for (const char* name : {"Prfe1", "Wiederhole1", "Neu1"}) {
        QAction* befehl = t->aktion(name);
        const QString was = befehl->text();
        QSignalSpy ausgeloest(befehl, &QAction::triggered);
        taste(QKeySequence::mnemonic(was)[0].key(), Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ausgeloest.count() > 0; }, 3000))
            << "the command did not run: " << was.toStdString();
        QTest::mouseMove(fenster->windowHandle(), ueberDemMenue);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr)
            << "the pointer alone opened the menu after " << was.toStdString();
        QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, ueberDemMenue);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr)
            << "a click did not open the menu after " << was.toStdString();
        QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Escape);
        QTest::keyClick(fenster->windowHandle(), Qt::Key_Escape);  // leaves the bar
        QTest::mouseMove(fenster->windowHandle(), QPoint(600, 300));
    }
}

// The bar tells a screen reader that a highlighted command has the focus, on the
// command's hovered signal. After Alt and its letter the screen reader would then
// read the command, greyed by its own run, before the command's message.
TEST_F(FensterTest, ACommandByAltRunsOnceWithoutTakingTheScreenReadersFocus) {
    stelle(raAdd, 734, 56);
    for (const char* name : {"Prfe1", "Wiederhole1", "Neu1"}) {
        QAction* befehl = t->aktion(name);
        QSignalSpy hervorgehoben(befehl, &QAction::hovered);
        QSignalSpy ausgeloest(befehl, &QAction::triggered);
        taste(QKeySequence::mnemonic(befehl->text())[0].key(), Qt::AltModifier);
        // The toolkit's highlight would come before the command runs.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ausgeloest.count() > 0; }, 3000)) << name;
        EXPECT_EQ(ausgeloest.count(), 1) << name;
        EXPECT_EQ(hervorgehoben.count(), 0) << name;
    }
}

}  // namespace
