// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers, the states they leave the window in, and the transitions
// between them, driven by real clicks, keys and menu choices.
#include <QCheckBox>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <algorithm>

#include "FensterFixture.h"
#include "SkriptQuelle.h"
#include "Zuege.h"

namespace {

using Texte = std::vector<std::string>;

Texte TermBausteine(const char* z1, const char* z2) {
    Texte bausteine = Wortschatz();
    bausteine.insert(bausteine.end(), {z1, z2});
    return bausteine;
}

TEST_F(FensterTest, NeuPosesTheProblemAsATermWithItsFourteenBlocks) {
    stelle(raAdd, 1234, 567);
    const Ansicht a = ansicht();
    EXPECT_EQ(a.lTerm, "1234 + 567");
    EXPECT_EQ(a.eintraege, TermBausteine("1234", "567"));
    EXPECT_EQ(a.gewaehlt, -1) << "none selected";
    EXPECT_TRUE(a.pruefeSichtbar && a.prfe1An);
    EXPECT_FALSE(a.wiederholeSichtbar || a.wiederhole1An || a.bild1 || a.bild2);
    EXPECT_EQ(a.antwort, "");
    EXPECT_EQ(a.panel0 + a.panel2, "");
    EXPECT_FALSE(a.memoSichtbar);
    pruefeInvarianten();
}

TEST_F(FensterTest, NeuInWordModeShowsTheDrawnWordingAndTheThreeParts) {
    t->menue("mWT");
    stelle(raMult, 12, 34, 3);
    const Ansicht a = ansicht();
    EXPECT_EQ(a.memo, "multipliziere 12 mit 34");
    EXPECT_EQ(a.eintraege, (Texte{"12", "*", "34"}));
    EXPECT_EQ(a.lTerm, "") << "lTerm keeps its caption, covered by Memo";
    EXPECT_TRUE(a.memoSichtbar);
    EXPECT_EQ(a.groupBox3, "Der Term lautet:");
    pruefeInvarianten();
}

TEST_F(FensterTest, NeuByButtonMenuAndSpaceBar) {
    stelle(raAdd, 1, 2);
    EXPECT_EQ(ansicht().lTerm, "1 + 2") << "the button";
    std::vector<std::int32_t> skript = AufgabenZuege(raAdd, 3, 4);
    skript.insert(skript.end(), 13, 0);  // the shuffle of the 14 blocks
    {
        SkriptQuelle quelle(skript);
        t->menue("Neu1");
        EXPECT_TRUE(quelle.AllesGezogen());
    }
    EXPECT_EQ(ansicht().lTerm, "3 + 4") << "the menu command";
    ASSERT_EQ(QApplication::focusWidget(), t->finde("bNeu"));
    stelle(raAdd, 5, 6, 0, Tastatur);
    EXPECT_EQ(ansicht().lTerm, "5 + 6") << "Space on the focused Neu";
    pruefeInvarianten();
}

TEST_F(FensterTest, NeuWithNoKindTickedChangesNothingAtAll) {
    stelle(raAdd, 12, 5);
    t->waehleText("addiere");
    t->klicke("bPruefe");
    t->klicke("cbAdd");  // now no kind is ticked
    const Ansicht vorher = ansicht();
    SkriptQuelle quelle({});
    t->klicke("bNeu");
    t->menue("Neu1");
    EXPECT_EQ(ansicht(), vorher);
    EXPECT_TRUE(quelle.protokoll.empty()) << "no draw, no seeding";
    pruefeInvarianten();
}

TEST_F(FensterTest, PicksAppendTheBlockAndOneBlank) {
    stelle(raAdd, 25, 25);
    t->waehleText("addiere");
    t->waehleText("die Zahl");
    EXPECT_EQ(t->antwort(), "addiere die Zahl ");
    t->waehleZeile(12);
    t->waehleZeile(12);  // the selected item again: another pick
    EXPECT_EQ(t->antwort(), "addiere die Zahl 25 25 ");
    EXPECT_EQ(ansicht().gewaehlt, 12) << "the selection stays on the picked item";
    EXPECT_EQ(ansicht().eintraege, TermBausteine("25", "25")) << "the list does not change";
    pruefeInvarianten();
}

TEST_F(FensterTest, ClickingIntoTheEmptyListChangesNothing) {
    const Ansicht vorher = ansicht();
    t->klicke("lbAuswahl");
    taste(Qt::Key_Space);
    EXPECT_EQ(ansicht(), vorher);
}

TEST_F(FensterTest, PruefeJudgesRightAndWrong) {
    stelle(raAdd, 12, 5);
    for (const char* block : {"addiere", "5", "zu", "12"}) {
        t->waehleText(block);
    }
    t->klicke("bPruefe");
    Ansicht a = ansicht();
    EXPECT_EQ(a.panel0, "OK");
    EXPECT_EQ(a.panel2, "Wert: 17");
    EXPECT_TRUE(a.bild1 && !a.bild2);
    EXPECT_FALSE(a.pruefeSichtbar || a.prfe1An);
    EXPECT_TRUE(a.wiederholeSichtbar && a.wiederhole1An);
    EXPECT_EQ(a.antwort, "addiere 5 zu 12 ") << "the answer stays";
    pruefeInvarianten();

    t->klicke("bWiederhole");
    t->menue("Prfe1");  // the empty answer
    a = ansicht();
    EXPECT_EQ(a.panel0, "falsch");
    EXPECT_EQ(a.panel2, "");
    EXPECT_TRUE(a.bild2 && !a.bild1);
    pruefeInvarianten();
}

TEST_F(FensterTest, PruefeCannotBeRaisedTwice) {
    stelle(raAdd, 12, 5);
    t->klicke("bPruefe");
    const Ansicht vorher = ansicht();
    t->menue("Prfe1");
    taste(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(ansicht(), vorher);
}

TEST_F(FensterTest, WiederholeIsClosedUntilTheFirstCheck) {
    const Ansicht start = ansicht();
    t->menue("Wiederhole1");
    t->menue("Prfe1");
    taste(Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(ansicht(), start);
    stelle(raAdd, 12, 5);
    const Ansicht gestellt = ansicht();
    t->menue("Wiederhole1");
    EXPECT_EQ(ansicht(), gestellt);
}

TEST_F(FensterTest, PicksAfterACheckExtendTheAnswerAndKeepTheJudgement) {
    stelle(raAdd, 12, 5);
    t->waehleText("addiere");
    t->klicke("bPruefe");
    t->waehleText("zu");
    const Ansicht a = ansicht();
    EXPECT_EQ(a.antwort, "addiere zu ");
    EXPECT_EQ(a.panel0, "falsch");
    EXPECT_TRUE(a.bild2);
    EXPECT_FALSE(a.pruefeSichtbar);
    pruefeInvarianten();
}

TEST_F(FensterTest, WiederholeReshufflesKeepsTheProblemAndStaysOpen) {
    stelle(raSub, 734, 56);
    t->waehleText("von");
    t->klicke("bPruefe");
    {
        SkriptQuelle quelle({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        t->klicke("bWiederhole");
        EXPECT_EQ(quelle.protokoll.size(), 14u) << "one seeding and 13 draws";
    }
    Ansicht a = ansicht();
    EXPECT_EQ(a.lTerm, "734 - 56");
    EXPECT_EQ(a.antwort, "");
    EXPECT_EQ(a.panel0 + a.panel2, "");
    EXPECT_FALSE(a.bild1 || a.bild2);
    EXPECT_TRUE(a.pruefeSichtbar && a.wiederholeSichtbar && a.wiederhole1An);
    EXPECT_NE(a.eintraege, TermBausteine("734", "56")) << "a new order";
    EXPECT_EQ(a.gewaehlt, -1);
    Texte sortiert = a.eintraege, erwartet = TermBausteine("734", "56");
    std::ranges::sort(sortiert);
    std::ranges::sort(erwartet);
    EXPECT_EQ(sortiert, erwartet) << "the same blocks";
    pruefeInvarianten();
    t->menue("Wiederhole1");  // at once again
    EXPECT_TRUE(ansicht().wiederholeSichtbar);
}

TEST_F(FensterTest, NeuInAnyStateDropsAnswerPictureTextsAndWiederhole) {
    stelle(raAdd, 12, 5);
    for (const char* block : {"addiere", "5", "zu", "12"}) {
        t->waehleText(block);
    }
    t->klicke("bPruefe");
    stelle(raDiv, 408, 12);
    const Ansicht a = ansicht();
    EXPECT_EQ(a.lTerm, "408 : 12");
    EXPECT_EQ(a.antwort, "");
    EXPECT_EQ(a.panel0 + a.panel2, "");
    EXPECT_FALSE(a.bild1 || a.wiederholeSichtbar || a.wiederhole1An);
    pruefeInvarianten();
}

TEST_F(FensterTest, ModeSwitchMidProblemBlanksOnlyTheShownProblem) {
    stelle(raAdd, 734, 56);
    for (const char* block : {"addiere", "56"}) {
        t->waehleText(block);
    }
    t->klicke("bPruefe");
    Ansicht vorher = ansicht();
    t->menue("mWT");
    Ansicht danach = ansicht();
    EXPECT_EQ(danach.memo, "");
    EXPECT_TRUE(danach.memoSichtbar && !danach.lTermAn && danach.mWT && !danach.mTW);
    EXPECT_EQ(danach.groupBox3, "Der Term lautet:");
    EXPECT_EQ(danach.lTerm, "734 + 56") << "covered, caption as it was";
    vorher.memoSichtbar = true, vorher.lTermAn = false, vorher.mTW = false, vorher.mWT = true;
    vorher.groupBox3 = "Der Term lautet:";
    EXPECT_EQ(danach, vorher) << "list, answer, texts, buttons and picture stay";
    pruefeInvarianten();

    t->menue("mTW");
    danach = ansicht();
    EXPECT_EQ(danach.lTerm, "") << "the shown problem stays blank until the next Neu";
    EXPECT_TRUE(danach.lTermAn && !danach.memoSichtbar);
    EXPECT_EQ(danach.groupBox3, "Die Sprechgestalt lautet:");
    pruefeInvarianten();
}

TEST_F(FensterTest, PruefeAfterASwitchJudgesInTheNewMode) {
    stelle(raAdd, 734, 56);
    t->menue("mWT");
    {
        SkriptQuelle quelle({1, 0});
        t->klicke("bWiederhole");  // still closed: nothing happens
        t->menue("Wiederhole1");
        EXPECT_TRUE(quelle.protokoll.empty());
    }
    for (const char* block : {"addiere", "56", "zu", "734"}) {
        t->waehleText(block);
    }
    t->klicke("bPruefe");
    EXPECT_EQ(t->panel(0), "falsch") << "a wording is no term";
}

TEST_F(FensterTest, WiederholeAfterASwitchListsTheSlotsOfTheNewMode) {
    stelle(raAdd, 734, 56);
    t->klicke("bPruefe");
    t->menue("mWT");
    t->klicke("bWiederhole");
    EXPECT_EQ(t->eintraege(), (QStringList{"", "", ""})) << "no problem posed in this mode yet";
    t->waehleZeile(1);
    EXPECT_EQ(t->antwort(), " ");
    pruefeInvarianten();
}

TEST_F(FensterTest, ChoosingTheCheckedModeItemStillBlanksTheShownProblem) {
    stelle(raAdd, 12, 5);
    Ansicht vorher = ansicht();
    t->menue("mTW");
    vorher.lTerm = "";
    EXPECT_EQ(ansicht(), vorher);

    t->menue("mWT");
    stelle(raAdd, 12, 5, 5);
    vorher = ansicht();
    EXPECT_EQ(vorher.memo, "addiere 5 zu 12");
    t->menue("mWT");
    vorher.memo = "";
    EXPECT_EQ(ansicht(), vorher);
    pruefeInvarianten();
}

// A click on a mode item chooses it also where the pointer rested when the
// menu opened, as when the pupil parks the mouse, presses Alt+A and clicks.
TEST_F(FensterTest, AModeItemUnderTheRestingPointerIsChosenByAClick) {
    auto* menue = t->finde<QMenu>("Aufgabenart1");
    t->taste(Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menue));
    const QPoint stelle = menue->mapToGlobal(menue->actionGeometry(t->aktion("mWT")).center());
    t->taste(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menue->isVisible(); }));
    QTest::mouseMove(fenster->windowHandle(), fenster->mapFromGlobal(stelle));
    t->taste(Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menue));
    QTest::mouseClick(menue->windowHandle(), Qt::LeftButton, {}, menue->mapFromGlobal(stelle));
    EXPECT_TRUE(ansicht().mWT);
    EXPECT_EQ(ansicht().groupBox3, "Der Term lautet:");
}

TEST_F(FensterTest, TextTypedIntoTheShownStatementHasNoEffect) {
    t->menue("mWT");
    stelle(raAdd, 734, 56);
    auto* memo = t->finde<QTextEdit>("Memo");
    t->klicke("Memo");
    for (const char zeichen : std::string(" 56 + 734")) {
        QTest::keyClick(fenster->windowHandle(), zeichen);
    }
    EXPECT_TRUE(memo->toPlainText().endsWith(" 56 + 734"));
    for (const char* block : {"734", "+", "56"}) {
        t->waehleText(block);
    }
    t->klicke("bPruefe");
    EXPECT_EQ(t->panel(0), "OK");
    stelle(raAdd, 1, 2, 5);
    EXPECT_EQ(memo->toPlainText(), "addiere 2 zu 1") << "the next Neu replaces it";
    QTest::keyClick(fenster->windowHandle(), 'x');
    t->menue("mWT");
    EXPECT_EQ(memo->toPlainText(), "");
}

TEST_F(FensterTest, UntickingEveryKindLeavesTheProblemAlone) {
    stelle(raMult, 12, 34);
    t->klicke("cbMult");
    t->klicke("cbAdd");
    for (const char* block : {"multipliziere", "12", "mit", "34"}) {
        t->waehleText(block);
    }
    t->klicke("bPruefe");
    EXPECT_EQ(t->panel(2), "Wert: 408");
    t->klicke("bWiederhole");
    EXPECT_EQ(ansicht().lTerm, "12 * 34");
    pruefeInvarianten();
}

TEST_F(FensterTest, EndeClosesTheWindowInAnyState) {
    stelle(raAdd, 12, 5);
    t->menue("Ende1");
    EXPECT_FALSE(fenster->isVisible());
}

TEST_F(FensterTest, AltEOnTheMenuBarEnds) {
    taste(Qt::Key_E, Qt::AltModifier);
    EXPECT_FALSE(fenster->isVisible());
}

}  // namespace
