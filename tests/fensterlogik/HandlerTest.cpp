// SPDX-License-Identifier: GPL-3.0-or-later
// The shared handlers, the states they leave the window in and the transitions
// between them, on the controls in memory: each control raises the handler
// that the window's table gives it, as both views wire it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Darstellung.h"
#include "Handler.h"
#include "Invarianten.h"
#include "SkriptQuelle.h"
#include "Speicherfenster.h"
#include "Wortschatz.h"
#include "Zuege.h"

namespace {

using enum TControl;
using Texte = std::vector<std::string>;

// Gives the term mode's list in slot order: the vocabulary in rows 0 to 11, then the two numbers
// in rows 12 and 13. TermBausteine("12", "5") therefore has "5" in row 13. It matches the window
// only when the scripted draws leave the blocks unshuffled.
Texte TermBausteine(const char* z1, const char* z2) {
    Texte bausteine = Wortschatz();
    bausteine.insert(bausteine.end(), {z1, z2});
    return bausteine;
}

// Every test gets its own window and problem. The tests act through control names and judge by
// snapshots, so they exercise the same table of handlers that the views use.
class HandlerTest : public ::testing::Test {
  protected:
    // FormCreate has no entry in the table of controls, so it is called directly here. It must run
    // before the first click, since it sets the problem and closes Pruefe and Wiederhole.
    void SetUp() override { Handler::FormCreate(aufgabe, fenster); }

    Ansicht ansicht() const { return LiesAnsicht(fenster); }

    void pruefeInvarianten() const {
        for (const std::string& satz : Verletzt(ansicht())) {
            ADD_FAILURE() << "broken: " << satz;
        }
    }

    // The click goes by the control's name through the window, not straight to the handler, so a
    // closed button or command raises nothing.
    void klicke(const char* quelle) { fenster.Betaetige(quelle, aufgabe); }

    // Poses z1 <kind> z2 by Neu with scripted draws: the kind ticked first, the
    // blocks in the order of their slots and, in mode aaSprechgestalt, row
    // zeile + 1 of the wordings shown.
    void stelle(TRechenart art, int z1, int z2, int zeile = 0) {
        // Indexed by art, so the boxes must stand in the order of the TRechenart values.
        static constexpr TControl kaestchen[] = {cbAdd, cbSub, cbMult, cbDiv};
        // Boxes ticked earlier stay ticked: after stelle(raAdd, ...) and stelle(raDiv, ...) both
        // kinds are allowed, and the script decides which one is posed.
        fenster.Ankreuzen(kaestchen[art], true);
        // The script depends on the mode, so a test that wants word mode must click mWT before
        // calling stelle. The source lives only until stelle returns; a test that needs a later
        // shuffle scripted creates its own.
        SkriptQuelle quelle(
            NeuZuege(art, z1, z2, fenster.Angekreuzt(mTW) ? aaTerm : aaSprechgestalt, zeile));
        klicke("bNeu");
        // A leftover draw means that the handler took another path than the script assumes. A
        // fatal assertion returns from this helper only, so the test itself runs on after the
        // failure.
        ASSERT_TRUE(quelle.AllesGezogen());
    }

    // Rows count from 0. The selection must come before the click, because lbAuswahlClick asks the
    // window which block is selected.
    void waehleZeile(int zeile) {
        fenster.Waehle(zeile);
        klicke("lbAuswahl");
    }

    // Looks the text up in the list as it stands now, so it also works after a shuffle. Of two
    // equal blocks the first is taken, as with 25 + 25, where "25" means row 12.
    void waehleText(const std::string& text) {
        const Texte eintraege = fenster.Eintraege(lbAuswahl);
        const auto stelle = std::ranges::find(eintraege, text);
        ASSERT_NE(stelle, eintraege.end()) << text;
        waehleZeile(static_cast<int>(stelle - eintraege.begin()));
    }

    void waehleAlle(std::initializer_list<const char*> bausteine) {
        for (const char* baustein : bausteine) {
            waehleText(baustein);
        }
    }

    // The raw caption, including the blank after the last block, so expected texts end in a blank
    // as well.
    std::string antwort() const { return fenster.Text(lSprechgestalt); }

    TSpeicherfenster fenster;
    TAufgabe aufgabe;
};

TEST_F(HandlerTest, NeuPosesTheProblemAsATermWithItsFourteenBlocks) {
    stelle(raAdd, 1234, 567);
    const Ansicht a = ansicht();
    EXPECT_EQ(a.lTerm, "1234 + 567");
    EXPECT_EQ(a.eintraege, TermBausteine("1234", "567"));
    EXPECT_EQ(a.gewaehlt, -1) << "none selected";
    EXPECT_TRUE(a.pruefeSichtbar && a.prfe1An);
    EXPECT_FALSE(a.wiederholeSichtbar || a.wiederhole1An || a.bild1 || a.bild2);
    EXPECT_EQ(a.antwort, "");
    // The joined text is empty only if both panels are.
    EXPECT_EQ(a.panel0 + a.panel2, "");
    EXPECT_FALSE(a.memoSichtbar);
    EXPECT_EQ(a.gesagt, "Aufgabe: 1234 + 567");
    pruefeInvarianten();
}

TEST_F(HandlerTest, NeuInWordModeShowsTheDrawnWordingAndTheThreeParts) {
    klicke("mWT");
    // Row index 3 picks the fourth wording. The scripted shuffle keeps the three parts in slot
    // order, which is why the list below can be compared exactly.
    stelle(raMult, 12, 34, 3);
    const Ansicht a = ansicht();
    EXPECT_EQ(a.memo, "multipliziere 12 mit 34");
    EXPECT_EQ(a.eintraege, (Texte{"12", "*", "34"}));
    EXPECT_EQ(a.lTerm, "") << "lTerm keeps its caption, covered by Memo";
    EXPECT_TRUE(a.memoSichtbar);
    EXPECT_EQ(a.groupBox3, "Der Term lautet:");
    EXPECT_EQ(a.gesagt, "Aufgabe: multipliziere 12 mit 34");
    pruefeInvarianten();
}

// No box is ticked here, so the test relies on a new window having cbAdd ticked; with no kind
// ticked bNeuClick would return before its first draw.
TEST_F(HandlerTest, NeuByItsMenuCommandToo) {
    std::vector<std::int32_t> skript = AufgabenZuege(raAdd, 3, 4);
    skript.insert(skript.end(), 13, 0);  // the shuffle of the 14 blocks
    SkriptQuelle quelle(skript);
    klicke("Neu1");
    EXPECT_TRUE(quelle.AllesGezogen());
    EXPECT_EQ(ansicht().lTerm, "3 + 4");
}

TEST_F(HandlerTest, NeuWithNoKindTickedChangesNothingAtAll) {
    // The problem is answered and checked first, so that an answer, a judgement and a picture are
    // there to be lost if Neu cleared anything before testing the boxes.
    stelle(raAdd, 12, 5);
    waehleText("addiere");
    klicke("bPruefe");
    fenster.Ankreuzen(cbAdd, false);  // now no kind is ticked
    const Ansicht vorher = ansicht();
    SkriptQuelle quelle({});
    klicke("bNeu");
    klicke("Neu1");
    EXPECT_EQ(ansicht(), vorher);
    EXPECT_TRUE(quelle.protokoll.empty()) << "no draw, no seeding";
    pruefeInvarianten();
}

TEST_F(HandlerTest, PicksAppendTheBlockAndOneBlank) {
    stelle(raAdd, 25, 25);
    waehleAlle({"addiere", "die Zahl"});
    EXPECT_EQ(antwort(), "addiere die Zahl ");
    EXPECT_EQ(ansicht().gesagt, "die Zahl") << "each pick is heard";
    // Row 12 is the first number slot, right after the twelve words of the vocabulary. Both picks
    // take this one row, although row 13 holds an equal block.
    waehleZeile(12);
    waehleZeile(12);  // the selected item again: another pick
    EXPECT_EQ(antwort(), "addiere die Zahl 25 25 ");
    EXPECT_EQ(ansicht().gewaehlt, 12) << "the selection stays on the picked item";
    EXPECT_EQ(ansicht().eintraege, TermBausteine("25", "25")) << "the list does not change";
    pruefeInvarianten();
}

TEST_F(HandlerTest, PruefeJudgesRightAndWrong) {
    stelle(raAdd, 12, 5);
    // The swapped order 5 zu 12 is right because the wording names the added number first: 12 + 5
    // = 17.
    waehleAlle({"addiere", "5", "zu", "12"});
    klicke("bPruefe");
    Ansicht a = ansicht();
    EXPECT_EQ(a.panel0, "OK");
    EXPECT_EQ(a.panel2, "Wert: 17");
    EXPECT_TRUE(a.bild1 && !a.bild2);
    EXPECT_FALSE(a.pruefeSichtbar || a.prfe1An);
    EXPECT_TRUE(a.wiederholeSichtbar && a.wiederhole1An);
    EXPECT_EQ(a.antwort, "addiere 5 zu 12 ") << "the answer stays";
    EXPECT_EQ(a.gesagt, "OK. Wert: 17");
    pruefeInvarianten();

    // Clears the answer and reopens Pruefe, without which the next click on Prfe1 would do
    // nothing. The value panel is emptied here too, and a wrong answer does not fill it again.
    klicke("bWiederhole");
    EXPECT_EQ(ansicht().gesagt, "Die Sprechgestalt lautet: leer");
    klicke("Prfe1");  // the empty answer
    a = ansicht();
    EXPECT_EQ(a.panel0, "falsch");
    EXPECT_EQ(a.panel2, "");
    EXPECT_TRUE(a.bild2 && !a.bild1);
    EXPECT_EQ(a.gesagt, "falsch");
    pruefeInvarianten();
}

TEST_F(HandlerTest, PicksAfterACheckExtendTheAnswerAndKeepTheJudgement) {
    stelle(raAdd, 12, 5);
    waehleText("addiere");
    klicke("bPruefe");
    // lbAuswahlClick does not ask whether Pruefe is open, so the answer still grows. The judgement
    // is written only by a check and therefore still describes the shorter answer.
    waehleText("zu");
    const Ansicht a = ansicht();
    EXPECT_EQ(a.antwort, "addiere zu ");
    EXPECT_EQ(a.panel0, "falsch");
    EXPECT_TRUE(a.bild2);
    EXPECT_FALSE(a.pruefeSichtbar);
    pruefeInvarianten();
}

TEST_F(HandlerTest, WiederholeReshufflesKeepsTheProblemAndStaysOpen) {
    stelle(raSub, 734, 56);
    waehleText("von");
    // Any check opens Wiederhole, even one of a wrong answer such as this single block.
    klicke("bPruefe");
    {
        SkriptQuelle quelle({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        klicke("bWiederhole");
        EXPECT_EQ(quelle.protokoll.size(), 14u) << "one seeding and 13 draws";
    }
    const Ansicht a = ansicht();
    EXPECT_EQ(a.lTerm, "734 - 56");
    EXPECT_EQ(a.antwort, "");
    EXPECT_EQ(a.panel0 + a.panel2, "");
    EXPECT_FALSE(a.bild1 || a.bild2);
    EXPECT_TRUE(a.pruefeSichtbar && a.wiederholeSichtbar && a.wiederhole1An);
    // Draws of zero do reorder the blocks, so the sorted copies below are needed to show that none
    // was lost or doubled.
    EXPECT_NE(a.eintraege, TermBausteine("734", "56")) << "a new order";
    EXPECT_EQ(a.gewaehlt, -1);
    Texte sortiert = a.eintraege, erwartet = TermBausteine("734", "56");
    std::ranges::sort(sortiert);
    std::ranges::sort(erwartet);
    EXPECT_EQ(sortiert, erwartet) << "the same blocks";
    pruefeInvarianten();
    // bWiederholeClick reopens Pruefe but does not close Wiederhole, so a second shuffle needs no
    // check in between.
    klicke("Wiederhole1");  // at once again
    EXPECT_TRUE(ansicht().wiederholeSichtbar);
}

TEST_F(HandlerTest, NeuInAnyStateDropsAnswerPictureTextsAndWiederhole) {
    stelle(raAdd, 12, 5);
    waehleAlle({"addiere", "5", "zu", "12"});
    // A right answer leaves the most behind: a picture, a judgement, a value and an open
    // Wiederhole, all of which the next Neu has to clear.
    klicke("bPruefe");
    stelle(raDiv, 408, 12);
    const Ansicht a = ansicht();
    EXPECT_EQ(a.lTerm, "408 : 12");
    EXPECT_EQ(a.antwort, "");
    EXPECT_EQ(a.panel0 + a.panel2, "");
    EXPECT_FALSE(a.bild1 || a.wiederholeSichtbar || a.wiederhole1An);
    pruefeInvarianten();
}

TEST_F(HandlerTest, ModeSwitchMidProblemBlanksOnlyTheShownProblem) {
    stelle(raAdd, 734, 56);
    waehleAlle({"addiere", "56"});
    klicke("bPruefe");
    Ansicht vorher = ansicht();
    klicke("mWT");
    Ansicht danach = ansicht();
    EXPECT_EQ(danach.memo, "");
    EXPECT_TRUE(danach.memoSichtbar && !danach.lTermAn && danach.mWT && !danach.mTW);
    EXPECT_EQ(danach.groupBox3, "Der Term lautet:");
    EXPECT_EQ(danach.lTerm, "734 + 56") << "covered, caption as it was";
    EXPECT_EQ(danach.gesagt, "Aufgabenart Sprechgestalt zu Term. Der Term lautet:");
    // The expected changes are written into the old snapshot, so the one comparison below also
    // proves that no other field moved.
    vorher.memoSichtbar = true, vorher.lTermAn = false, vorher.mTW = false, vorher.mWT = true;
    vorher.groupBox3 = "Der Term lautet:";
    vorher.gesagt = danach.gesagt;
    EXPECT_EQ(danach, vorher) << "list, answer, texts, buttons and picture stay";
    pruefeInvarianten();

    klicke("mTW");
    danach = ansicht();
    EXPECT_EQ(danach.lTerm, "") << "the shown problem stays blank until the next Neu";
    EXPECT_TRUE(danach.lTermAn && !danach.memoSichtbar);
    EXPECT_EQ(danach.groupBox3, "Die Sprechgestalt lautet:");
    EXPECT_EQ(danach.gesagt, "Aufgabenart Term zu Sprechgestalt. Die Sprechgestalt lautet:");
    pruefeInvarianten();
}

TEST_F(HandlerTest, PruefeAfterASwitchJudgesInTheNewMode) {
    stelle(raAdd, 734, 56);
    klicke("mWT");
    {
        // No check has been made, so Wiederhole is closed in both forms. The two scripted draws
        // would serve a shuffle of three parts; the empty record shows that none was begun.
        SkriptQuelle quelle({1, 0});
        klicke("bWiederhole");  // still closed: nothing happens
        klicke("Wiederhole1");
        EXPECT_TRUE(quelle.protokoll.empty());
    }
    // The switch of mode does not refill the list, so the words of the term problem can still be
    // picked. The same answer would be right in mode mTW.
    waehleAlle({"addiere", "56", "zu", "734"});
    klicke("bPruefe");
    EXPECT_EQ(ansicht().panel0, "falsch") << "a wording is no term";
}

TEST_F(HandlerTest, WiederholeAfterASwitchListsTheSlotsOfTheNewMode) {
    stelle(raAdd, 734, 56);
    klicke("bPruefe");
    klicke("mWT");
    // The handler reads the mode afresh and so asks for the three term parts instead of the
    // fourteen blocks. Neu has not filled those slots, hence three empty entries.
    klicke("bWiederhole");
    EXPECT_EQ(ansicht().eintraege, (Texte{"", "", ""})) << "no problem posed in this mode yet";
    waehleZeile(1);
    EXPECT_EQ(antwort(), " ");
    EXPECT_EQ(ansicht().gesagt, "leer") << "an empty block is heard as such";
    pruefeInvarianten();
}

TEST_F(HandlerTest, ChoosingTheCheckedModeItemStillBlanksTheShownProblem) {
    stelle(raAdd, 12, 5);
    Ansicht vorher = ansicht();
    // The handler does not compare the new mode with the old one: it runs in full, and blanks
    // lTerm, even when mTW is already checked.
    klicke("mTW");
    vorher.lTerm = "";
    vorher.gesagt = "Aufgabenart Term zu Sprechgestalt. Die Sprechgestalt lautet:";
    EXPECT_EQ(ansicht(), vorher);

    klicke("mWT");
    stelle(raAdd, 12, 5, 5);
    vorher = ansicht();
    EXPECT_EQ(vorher.memo, "addiere 5 zu 12");
    klicke("mWT");
    vorher.memo = "";
    vorher.gesagt = "Aufgabenart Sprechgestalt zu Term. Der Term lautet:";
    EXPECT_EQ(ansicht(), vorher);
    pruefeInvarianten();
}

TEST_F(HandlerTest, TextTypedIntoTheShownStatementHasNoEffect) {
    klicke("mWT");
    stelle(raAdd, 734, 56);
    // Only the shown text changes. The check compares the answer with the problem held in aufgabe
    // and does not read Memo, so 734 + 56 is still right below.
    fenster.Tippe(" 56 + 734");
    EXPECT_TRUE(ansicht().memo.ends_with(" 56 + 734"));
    waehleAlle({"734", "+", "56"});
    klicke("bPruefe");
    EXPECT_EQ(ansicht().panel0, "OK");
    stelle(raAdd, 1, 2, 5);
    EXPECT_EQ(ansicht().memo, "addiere 2 zu 1") << "the next Neu replaces it";
    fenster.Tippe("x");
    klicke("mWT");
    EXPECT_EQ(ansicht().memo, "");
}

TEST_F(HandlerTest, UntickingEveryKindLeavesTheProblemAlone) {
    stelle(raMult, 12, 34);
    // The boxes are read by bNeuClick alone. Checking and repeating work on the problem already
    // posed, so the value is still 12 * 34 = 408.
    fenster.Ankreuzen(cbMult, false);
    fenster.Ankreuzen(cbAdd, false);
    waehleAlle({"multipliziere", "12", "mit", "34"});
    klicke("bPruefe");
    EXPECT_EQ(ansicht().panel2, "Wert: 408");
    klicke("bWiederhole");
    EXPECT_EQ(ansicht().lTerm, "12 * 34");
    pruefeInvarianten();
}

TEST_F(HandlerTest, EndeClosesTheWindowInAnyState) {
    klicke("Ende1");
    EXPECT_TRUE(fenster.geschlossen) << "at the start";
    // The fixture's window is closed by now, so a second one is opened. FormCreate also resets the
    // shared problem, which makes the second half independent of the first.
    TSpeicherfenster gestellt;
    Handler::FormCreate(aufgabe, gestellt);
    SkriptQuelle quelle(NeuZuege(raAdd, 12, 5));
    gestellt.Betaetige("bNeu", aufgabe);
    gestellt.Betaetige("bPruefe", aufgabe);
    gestellt.Betaetige("Ende1", aufgabe);
    EXPECT_TRUE(gestellt.geschlossen) << "after a check";
}

}  // namespace
