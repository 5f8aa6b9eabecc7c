// SPDX-License-Identifier: GPL-3.0-or-later
// What the toolkit makes of the pupil's input: which clicks, keys and menu
// choices reach a handler and which a hidden button or a greyed command keeps
// from it, and Ende closing the real window. What the handlers then do is
// tested on the controls in memory.
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

#include "FensterFixture.h"
#include "SkriptQuelle.h"
#include "Zuege.h"

namespace {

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

TEST_F(FensterTest, ClickingIntoTheEmptyListChangesNothing) {
    const Ansicht vorher = ansicht();
    t->klicke("lbAuswahl");
    taste(Qt::Key_Space);
    EXPECT_EQ(ansicht(), vorher);
}

TEST_F(FensterTest, PruefeCannotBeRaisedTwice) {
    stelle(raAdd, 12, 5);
    t->klicke("bPruefe");
    const Ansicht vorher = ansicht();
    t->menue("Prfe1");
    taste(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(ansicht(), vorher);
}

// A screen reader's bridge hands the keys on late on a busy machine, Alt's
// press once more after the chord's letter has run: Alt let go right after
// Alt+P is still the chord's and leaves the focus where it is.
TEST_F(FensterTest, AltLetGoRightAfterAChordLeavesTheMenuBarAlone) {
    stelle(raAdd, 12, 5);
    taste(Qt::Key_P, Qt::AltModifier);
    QWidget* vorher = QApplication::focusWidget();
    taste(Qt::Key_Alt);
    EXPECT_EQ(QApplication::focusWidget(), vorher);
}

// Holds the keys back, as a screen reader's bridge holds each key until the
// screen reader has seen it, and hands them on in their order when asked.
class Zurueckgehalten : public QObject {
  public:
    Zurueckgehalten() { qApp->installEventFilter(this); }
    ~Zurueckgehalten() override { qApp->removeEventFilter(this); }
    void gibWeiter() {
        qApp->removeEventFilter(this);
        for (auto& [empfaenger, taste] : gehalten_) {
            QCoreApplication::sendEvent(empfaenger, taste.get());
        }
        gehalten_.clear();
    }
    bool eventFilter(QObject* empfaenger, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
            return false;
        }
        gehalten_.emplace_back(empfaenger, static_cast<QKeyEvent*>(event)->clone());
        return true;
    }

  private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> gehalten_;
};

// A command by key runs behind the keys that came before it, wherever they
// were held: the last pick, typed just before Alt+P, is judged with the answer.
TEST_F(FensterTest, ACommandByKeyRunsBehindTheKeysHeldBeforeIt) {
    stelle(raAdd, 734, 56, 0, Tastatur);
    for (int i = 0; i < 5; ++i) {
        taste(Qt::Key_Tab);
    }
    for (const char* block : {"addiere", "56", "zu"}) {
        waehleMitTastatur(block);
    }
    for (int i = t->eintraege().indexOf("zu"); i < t->eintraege().indexOf("734"); ++i) {
        taste(Qt::Key_Down);
    }
    {
        Zurueckgehalten bruecke;
        taste(Qt::Key_Space);
        taste(Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(ansicht().panel0, "") << "the check ran before the keys before it";
        bruecke.gibWeiter();
    }
    EXPECT_EQ(t->antwort(), "addiere 56 zu 734 ");
    EXPECT_EQ(ansicht().panel0, "OK");
    EXPECT_EQ(ansicht().panel2, "Wert: 790");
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
