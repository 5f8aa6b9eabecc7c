// SPDX-License-Identifier: GPL-3.0-or-later
// What the pupil sees first, and the window's layout, fonts, tips and placement.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QTest>
#include <QToolTip>

#include "FensterFixture.h"
#include "Fensterplatz.h"
#include "SkriptQuelle.h"
#include "TStatusBar.h"
#include "Zuege.h"

namespace {

// Compares the freshly opened window with fixed expectations, from its texts and menu to its
// geometry, fonts, tips and place on the screen. The tests reach the controls of the fixture's
// window by object name through the driver; only the centring arithmetic is tested without a
// window. Where a text, a picture or a tip depends on an exercise, a problem with scripted draws
// is posed first. Free helpers read a panel's drawn rectangle and deliver a help event to a point,
// and a derived fixture runs the same setup under a larger application font.
TEST_F(FensterTest, StartsAsThePupilFirstSeesIt) {
    EXPECT_EQ(fenster->windowTitle(), "Übungen zur Sprechgestalt");
    EXPECT_EQ(QApplication::applicationDisplayName(), "Sprechgestalt");
    EXPECT_TRUE(t->finde<QCheckBox>("cbAdd")->isChecked());
    for (const char* name : {"cbSub", "cbMult", "cbDiv"}) {
        EXPECT_FALSE(t->finde<QCheckBox>(name)->isChecked()) << name;
    }
    EXPECT_EQ(t->finde<QGroupBox>("GroupBox1")->title(), "Aufgabe:");
    EXPECT_EQ(t->finde<QGroupBox>("GroupBox2")->title(), "Wähle aus:");
    EXPECT_EQ(t->finde<QPushButton>("bNeu")->text(), "Neu");
    EXPECT_EQ(t->finde<QPushButton>("bPruefe")->text(), "Prüfe");
    EXPECT_EQ(t->finde<QPushButton>("bWiederhole")->text(), "Wiederhole");
    // The whole snapshot is compared at once, so a difference in one field is enough to fail.
    // Designated initializers must follow the order in which Ansicht declares its members.
    const Ansicht erwartet{.pruefeSichtbar = false,
                           .prfe1An = false,
                           .wiederholeSichtbar = false,
                           .wiederhole1An = false,
                           .bild1 = false,
                           .bild2 = false,
                           .memoSichtbar = false,
                           .lTermAn = true,
                           .mTW = true,
                           .mWT = false,
                           .lTerm = "",
                           .memo = "",
                           .antwort = "",
                           .groupBox3 = "Die Sprechgestalt lautet:",
                           .panel0 = "",
                           .panel1 = "",
                           .panel2 = "",
                           .eintraege = {},
                           .gewaehlt = -1};
    EXPECT_EQ(ansicht(), erwartet);
    // Space raises Neu straight after the start only because Neu has the focus; the fixture's
    // stelle asserts the same before it sends the key.
    EXPECT_EQ(QApplication::focusWidget(), t->finde("bNeu"));
    pruefeInvarianten();
}

TEST_F(FensterTest, MenuBarHoldsFourCommandsAndTheModeMenu) {
    QStringList texte;
    for (QAction* aktion : fenster->menuBar()->actions()) {
        texte.append(aktion->text());
        // The letter after & in a text already works with Alt; a QAction shortcut would be a
        // further key beside it.
        EXPECT_TRUE(aktion->shortcut().isEmpty()) << "no shortcut keys";
    }
    EXPECT_EQ(texte, (QStringList{"&Ende", "&Neu", "&Prüfe", "&Wiederhole", "&Aufgabenart"}));
    for (const char* name : {"Ende1", "Neu1", "Prfe1", "Wiederhole1"}) {
        EXPECT_EQ(t->aktion(name)->menu(), nullptr) << name << " is a command, not a drop-down";
    }
    auto* modi = t->finde<QMenu>("Aufgabenart1");
    // Fatal, because the next lines index the first two actions.
    ASSERT_EQ(modi->actions().size(), 2);
    EXPECT_EQ(modi->actions()[0], t->aktion("mTW"));
    EXPECT_EQ(modi->actions()[1], t->aktion("mWT"));
    EXPECT_EQ(t->aktion("mTW")->text(), "&Term-->Sprechgestalt");
    EXPECT_EQ(t->aktion("mWT")->text(), "&Sprechgestalt-->Term");
    EXPECT_EQ(t->aktion("mTW")->actionGroup(), nullptr) << "the mode items form no group";
}

// The form places its controls by construction; what the code does with them
// is tested here: the labels that size themselves, and the window around the
// client area.
TEST_F(FensterTest, TheLabelsAndTheClientAreaTakeTheFormsPlaces) {
    for (const char* label : {"lTerm", "lSprechgestalt"}) {
        QWidget* w = t->finde(label);
        // Empty: one blank of the 32-pixel font wide, one line of it high.
        EXPECT_EQ(w->size(), QSize(9, w->fontMetrics().height())) << label;
    }
    QWidget* term = t->finde("lTerm");
    // Taken before the text is set, so that a label growing to the left or about its middle would
    // show as moved.
    const QPoint platz = term->pos();
    stelle(raAdd, 1234, 567);
    EXPECT_EQ(term->width(), term->fontMetrics().horizontalAdvance("1234 + 567"))
        << "the label grows with its text";
    EXPECT_EQ(term->pos(), platz) << "from its place";
    // The client area below the menu bar: the controls' surface and the status bar.
    QWidget* flaeche = t->finde("Flaeche");
    auto* leiste = t->finde<TStatusBar>("StatusBar");
    EXPECT_EQ(fenster->width(), flaeche->width());
    // The heights must add up exactly: what the menu bar leaves of the window is shared by the
    // surface and the status bar, without gap or overlap.
    EXPECT_EQ(fenster->height() - fenster->menuBar()->height(),
              flaeche->height() + leiste->height());
    EXPECT_EQ(leiste->geometry(),
              QRect(0, fenster->height() - leiste->height(), flaeche->width(), leiste->height()));
    EXPECT_EQ(flaeche->mapTo(fenster.get(), QPoint(0, 0)).y(), fenster->menuBar()->height());
}

// The panels as drawn: the labels that show their texts.
QRect Panelflaeche(const TStatusBar& leiste, int panel) {
    // Read from the label itself rather than from panelRect, so that a test can hold the drawn
    // place against the computed one. The result of findChild is used at once, so panel must name
    // an existing label.
    return leiste.findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(panel))->geometry();
}

// The focus shows from the start: Neu, which has it, is drawn with its mark.
TEST_F(FensterTest, TheFocusMarkShowsFromTheStart) {
    auto* neu = t->finde("bNeu");
    ASSERT_EQ(QApplication::focusWidget(), neu);
    // grab() paints the button anew into an image, so this one has to be taken before the focus
    // moves on.
    const QImage mitFokus = neu->grab().toImage();
    t->finde("cbAdd")->setFocus();
    EXPECT_NE(neu->grab().toImage(), mitFokus) << "the focus mark leaves with the focus";
}

// A focused list and one without the focus show their selected block unlike.
TEST_F(FensterTest, TheSelectedBlockLooksOtherInAFocusedList) {
    stelle(raAdd, 734, 56);
    t->waehleZeile(0);
    auto* liste = t->finde<QListWidget>("lbAuswahl");
    // Subtracting (8, -4) goes 8 pixels left and 4 down from the top right corner: a point on the
    // selected row's background, away from the text that starts at the left.
    const QPoint stelle = liste->visualItemRect(liste->item(0)).topRight() - QPoint(8, -4);
    // Paints the list at each call, so the colour belongs to the focus state of that moment.
    const auto farbe = [&] { return liste->viewport()->grab().toImage().pixelColor(stelle); };
    liste->setFocus();
    const QColor fokussiert = farbe();
    t->finde("bNeu")->setFocus();
    const QColor ohne = farbe();
    // The distance is the sum over the three channels, from 0 to 765. A difference of 40 in each
    // gives 120, which is not yet enough.
    const int abstand = std::abs(fokussiert.red() - ohne.red()) +
                        std::abs(fokussiert.green() - ohne.green()) +
                        std::abs(fokussiert.blue() - ohne.blue());
    EXPECT_GT(abstand, 120) << fokussiert.name().toStdString() << " focused, "
                            << ohne.name().toStdString() << " not";
}

// The desktop's font at 20 points, as a pupil who sees less well sets it.
class GrosseSchrift : public FensterTest {
  protected:
    // The font is set before the base class builds the window, so that the window is constructed
    // and laid out under it. The copy of the old font changes in size only.
    void SetUp() override {
        QFont gross = vorher_;
        gross.setPointSize(20);
        QApplication::setFont(gross);
        FensterTest::SetUp();
    }
    void TearDown() override {
        // The window goes first, then the font is put back: it belongs to the whole application
        // and would otherwise carry over into the tests that follow.
        FensterTest::TearDown();
        QApplication::setFont(vorher_);
    }

    // The panel's text stands whole inside its bevel.
    static void ZeigtGanz(const TStatusBar& leiste, int panel, const char* text) {
        const auto* feld = leiste.findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(panel));
        // Makes sure that the panel holds the expected text before its size is measured; an empty
        // panel would fit trivially.
        ASSERT_EQ(feld->text(), text);
        const QFontMetrics masse(feld->font());
        // The indent takes room from the text, so it counts towards the width needed.
        EXPECT_LE(masse.horizontalAdvance(feld->text()) + feld->indent(),
                  feld->contentsRect().width())
            << text;
        EXPECT_LE(masse.height(), feld->contentsRect().height()) << text;
    }

  private:
    // Initialized when the fixture is constructed, before SetUp changes the application's font, so
    // it holds the font to return to.
    const QFont vorher_ = QApplication::font();
};

TEST_F(GrosseSchrift, TheJudgementsAndTheLargestValueShowWholeInTheStatusBar) {
    auto* leiste = t->finde<TStatusBar>("StatusBar");
    stelle(raMult, 9999, 9999);
    // waehleText clicks the first row with the given text, so both picks of 9999 look for it from
    // the top of the list.
    for (const char* block : {"multipliziere", "9999", "mit", "9999"}) {
        t->waehleText(QString::fromLatin1(block));
    }
    t->menue("Prfe1");
    ZeigtGanz(*leiste, 0, "OK");
    ZeigtGanz(*leiste, 2, "Wert: 99980001");
    // Thirteen answers, 13 down to 1, for a shuffle of the 14 blocks that leaves each in its
    // place. The script stays installed until the test ends, and a draw beyond it would abort.
    SkriptQuelle quelle(OhneTausch(14));
    t->menue("Wiederhole1");
    // No block has been picked since Wiederhole, so this check judges an empty answer and brings
    // up the other word.
    t->menue("Prfe1");
    ZeigtGanz(*leiste, 0, "falsch");
}

TEST_F(FensterTest, StatusPanelsKeepTheirEdgesAndTheLastWidensWithTheWindow) {
    auto* leiste = t->finde<TStatusBar>("StatusBar");
    // As x, y, width and height: the panels meet at 50 and 100, and the last ends at 100 + 565 =
    // 665.
    const QRect erwartet[] = {{0, 0, 50, 19}, {50, 0, 50, 19}, {100, 0, 565, 19}};
    for (int panel = 0; panel < 3; ++panel) {
        // The computed rectangle and the label drawn for it are held against the same numbers, so
        // neither can drift from the other.
        EXPECT_EQ(leiste->panelRect(panel), erwartet[panel]) << "panel " << panel;
        EXPECT_EQ(Panelflaeche(*leiste, panel), erwartet[panel]) << "panel " << panel;
    }
    EXPECT_TRUE(leiste->isSizeGripEnabled());
    fenster->resize(900, fenster->height());
    // The last panel starts at 100, so a window 900 wide leaves it 900 - 100 = 800. The layout
    // follows a resize through events, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Panelflaeche(*leiste, 2).width() == 800; }))
        << "the last panel widens to the window's new right edge";
    EXPECT_EQ(Panelflaeche(*leiste, 1), QRect(50, 0, 50, 19));
    EXPECT_EQ(Panelflaeche(*leiste, 2), QRect(100, 0, 800, 19));
}

TEST_F(FensterTest, TheLongestValueShowsWholeLeftOfTheSizeGrip) {
    stelle(raMult, 9999, 9999);
    for (const char* block : {"multipliziere", "9999", "mit", "9999"}) {
        t->waehleText(block);
    }
    t->klicke("bPruefe");
    ASSERT_EQ(t->panel(2), "Wert: 99980001");
    auto* panel = t->finde<TStatusBar>("StatusBar")->findChild<QLabel*>("StatusPanel2");
    // Adds up the right end of the text in the status bar's coordinates, in which the grip's x is
    // given too: the panel's left edge, its bevel, the indent and the text's width.
    const int textEnde = panel->x() + panel->contentsRect().left() + panel->indent() +
                         panel->fontMetrics().horizontalAdvance(panel->text());
    EXPECT_LE(textEnde, panel->geometry().right());
    auto* griff = t->finde<TStatusBar>("StatusBar")->findChild<QSizeGrip*>();
    ASSERT_NE(griff, nullptr);
    EXPECT_LT(textEnde, griff->x()) << "the grip covers the end of the last panel";
}

TEST_F(FensterTest, FontsHaveTheirPixelHeights) {
    const struct {
        const char* name;
        int hoehe;
    } schriften[] = {{"cbAdd", 11},          {"Panel1", 11},      {"bNeu", 32},
                     {"bPruefe", 32},        {"bWiederhole", 32}, {"lTerm", 32},
                     {"lSprechgestalt", 32}, {"GroupBox1", 24},   {"GroupBox2", 24},
                     {"GroupBox3", 24},      {"Memo", 24},        {"lbAuswahl", 24}};
    for (const auto& s : schriften) {
        const QFont schrift = t->finde(s.name)->font();
        // pixelSize() is -1 for a font set in points, so this also shows that the size was given
        // in pixels.
        EXPECT_EQ(schrift.pixelSize(), s.hoehe) << s.name;
        // The form asks for MS Sans Serif; without the substitution fontconfig
        // would quietly pick its default sans-serif, which is wider.
        EXPECT_EQ(QFontInfo(schrift).family(), "Liberation Sans") << s.name;
    }
    auto* liste = t->finde<QListWidget>("lbAuswahl");
    // The list is empty until a problem is posed, and a row's height can only be read from an
    // item.
    liste->addItem(QStringLiteral("addiere"));
    EXPECT_EQ(liste->visualItemRect(liste->item(0)).height(), 29);
}

TEST_F(FensterTest, StackingPutsButtonsAbovePicturesAndMemoAboveTheTerm) {
    QWidget* flaeche = t->finde("Flaeche");
    // childAt passes over hidden widgets, so the controls are shown by hand, without an exercise.
    for (const char* name : {"Image1", "Image2", "bPruefe"}) {
        t->finde(name)->show();
    }
    // Two pixels inside the pictures' top left corner at (248, 152), where the button overlaps
    // them; the next point, (400, 300), lies on the pictures but clear of the button.
    EXPECT_EQ(flaeche->childAt(250, 154), t->finde("bPruefe"));
    EXPECT_EQ(flaeche->childAt(400, 300), t->finde("Image2")) << "Image2 lies above Image1";
    t->finde("Image2")->hide();
    EXPECT_EQ(flaeche->childAt(400, 300), t->finde("Image1"));
    t->finde("Memo")->show();
    QWidget* oben = t->finde("GroupBox1")->childAt(60, 50);
    ASSERT_NE(oben, nullptr);
    // A text edit draws its text in a viewport, so childAt may find that child of Memo instead of
    // Memo itself.
    EXPECT_TRUE(oben == t->finde("Memo") || oben->parentWidget() == t->finde("Memo"));
}

// The tip Qt shows for a point of the window: the help event goes to the control
// under the pointer, disabled ones included, and up to its parents, as Qt's own
// tool-tip timer sends it.
QString TippBei(QWidget* fenster, QWidget* bezug, QPoint punkt) {
    // Global coordinates link the two controls: the point is given relative to bezug, but the
    // widget found there may be another one, with an origin of its own.
    const QPoint global = bezug->mapToGlobal(punkt);
    QWidget* ziel = fenster->childAt(fenster->mapFromGlobal(global));
    // childAt gives null where no child lies, and the event then goes to the window itself.
    if (ziel == nullptr) {
        ziel = fenster;
    }
    QHelpEvent ereignis(QEvent::ToolTip, ziel->mapFromGlobal(global), global);
    QApplication::sendEvent(ziel, &ereignis);
    // An accepted help event is one whose tip Qt has just shown.
    return ereignis.isAccepted() ? QToolTip::text() : QString();
}

TEST_F(FensterTest, ToolTipsFollowTheNearestControlWithAHint) {
    stelle(raAdd, 12, 5);  // so that Prüfe shows and lTerm has text
    QWidget* flaeche = t->finde("Flaeche");
    // Each point is relative to the control named beside it, and an empty tip means that none is
    // expected. The labels lTerm and lSprechgestalt expect the same tips as GroupBox1 and
    // GroupBox3.
    const struct {
        const char* bezug;
        QPoint punkt;
        const char* tipp;
    } faelle[] = {
        {"bNeu", {40, 40}, "Erstellt eine neue Aufgabe"},
        {"cbSub", {30, 8}, "Auswahl der Rechenart"},
        {"Panel1", {100, 100}, ""},
        {"GroupBox1", {5, 10}, "Hier erscheint die Aufgabe"},
        {"lTerm", {2, 10}, "Hier erscheint die Aufgabe"},
        {"GroupBox2", {3, 100}, ""},
        {"lbAuswahl", {50, 50}, "Klicke diese Bausteine zur Zusammenstellung der Antwort an!"},
        {"GroupBox3", {300, 80}, "Hier erscheint deine zusammengestellte Antwort"},
        {"lSprechgestalt", {2, 10}, "Hier erscheint deine zusammengestellte Antwort"},
        {"bPruefe", {50, 50}, "Prüft die zusammengestellte Antwort"},
        {"Flaeche", {300, 300}, ""},
        {"StatusBar", {300, 10}, "Zur Kontrolle: 'OK' oder 'falsch', Termwert"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(TippBei(fenster.get(), t->finde(f.bezug), f.punkt), f.tipp) << f.bezug;
    }
    t->klicke("bPruefe");  // shows a picture and Wiederhole
    // The point already tested on the bare surface; now a picture covers it, since the pictures
    // reach from (248, 152) to (447, 351).
    EXPECT_EQ(TippBei(fenster.get(), flaeche, {300, 300}), "") << "no tip over a picture";
    EXPECT_EQ(TippBei(fenster.get(), t->finde("bWiederhole"), {50, 50}),
              "Neue Zusammenstellung der Antwort möglich");
    t->menue("mWT");
    EXPECT_EQ(TippBei(fenster.get(), t->finde("Memo"), {100, 30}), "Hier erscheint die Aufgabe");
    t->finde("Memo")->hide();  // uncover the disabled lTerm
    EXPECT_FALSE(t->finde("lTerm")->isEnabled());
    EXPECT_EQ(TippBei(fenster.get(), t->finde("lTerm"), {2, 10}), "Hier erscheint die Aufgabe");
    for (QAction* aktion : fenster->menuBar()->actions()) {
        EXPECT_EQ(TippBei(fenster.get(), fenster->menuBar(),
                          fenster->menuBar()->actionGeometry(aktion).center()),
                  "")
            << "no hint over the menu";
    }
    // The tip belongs to the application, not to the window, and would otherwise still show when
    // the next test starts.
    QToolTip::hideText();
}

TEST_F(FensterTest, RestingPointerOnTheDisabledTermShowsTheBoxTip) {
    t->menue("mWT");
    t->finde("Memo")->hide();
    QWidget* lTerm = t->finde("lTerm");
    QToolTip::hideText();
    // hideText() takes effect after a short delay. A tip left over from before would satisfy the
    // wait for the new one below.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
    // Pointer moves make Qt's own timer send the help event, which TippBei sends by hand. The tip
    // comes only once the pointer has rested, hence the long wait.
    QTest::mouseMove(lTerm, QPoint(3, 10));
    QTest::mouseMove(lTerm, QPoint(4, 12));
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text(), "Hier erscheint die Aufgabe");
    QToolTip::hideText();
}

// The list's tip over every block, also when the pointer goes from block to
// block while it shows: the blocks have no tip of their own, whose emptiness
// would hide the list's a moment later.
TEST_F(FensterTest, TheListsTipStaysFromBlockToBlock) {
    stelle(raAdd, 734, 56);
    auto* liste = t->finde<QListWidget>("lbAuswahl");
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
    // Steps down, back up and across several rows; no row follows itself, so each step changes the
    // block under the pointer.
    for (int zeile : {0, 1, 2, 1, 0, 4}) {
        const QPoint punkt = liste->visualItemRect(liste->item(zeile)).center();
        EXPECT_EQ(TippBei(fenster.get(), liste->viewport(), punkt),
                  "Klicke diese Bausteine zur Zusammenstellung der Antwort an!")
            << "row " << zeile;
        // Longer than the toolkit waits before it hides a tip.
        EXPECT_FALSE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 600))
            << "the tip went over row " << zeile;
    }
    QToolTip::hideText();
}

TEST_F(FensterTest, MenuHintsNeverReachTheStatusBar) {
    // The kind of event a menu entry sends when the pointer is on it; a QMainWindow by default
    // shows its text as a status bar message. Message and panels are checked separately, as the
    // text could appear in either.
    QStatusTipEvent hinweis(t->aktion("Ende1")->statusTip());
    QApplication::sendEvent(fenster->menuBar(), &hinweis);
    EXPECT_EQ(fenster->statusBar()->currentMessage(), "");
    for (int panel = 0; panel < 3; ++panel) {
        EXPECT_EQ(t->panel(panel), "");
    }
}

TEST(Fensterplatz, CentresByTheOuterSizeAndNeverLeavesTheScreen) {
    // On each axis the expected place is the screen's origin plus half the room left, rounded
    // down: (1920 - 673) / 2 = 623 and (1080 - 539) / 2 = 270. Where the window is larger than the
    // screen the offset is 0, on that axis alone: at 700 x 400 the result is 13 across and 0 down.
    const struct {
        QRect bildschirm;
        QSize fenster;
        QPoint erwartet;
    } faelle[] = {
        {{0, 0, 1920, 1080}, {673, 539}, {623, 270}},
        {{0, 0, 1024, 768}, {674, 540}, {175, 114}},
        {{0, 0, 800, 600}, {673, 539}, {63, 30}},  // remainders dropped
        {{0, 0, 640, 480}, {673, 539}, {0, 0}},    // smaller than the window
        {{0, 0, 700, 400}, {673, 539}, {13, 0}},
        {{1920, 0, 1280, 1024}, {673, 539}, {1920 + 303, 242}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(MittigePosition(f.bildschirm, f.fenster), f.erwartet);
    }
}

TEST_F(FensterTest, OpensCentredOnItsScreen) {
    const QRect bildschirm = fenster->screen()->geometry();
    // The frame counts as part of the window, so the outer rectangle is measured, against the
    // whole screen rather than its available part.
    const QRect rahmen = fenster->frameGeometry();
    // On a smaller screen the window would start at the edge instead of half the room in, and the
    // sums below would not hold.
    ASSERT_LT(rahmen.width(), bildschirm.width());
    ASSERT_LT(rahmen.height(), bildschirm.height());
    EXPECT_EQ(rahmen.left() - bildschirm.left(), (bildschirm.width() - rahmen.width()) / 2);
    EXPECT_EQ(rahmen.top() - bildschirm.top(), (bildschirm.height() - rahmen.height()) / 2);
}

TEST_F(FensterTest, ScrollsWhenSmallerThanItsControlsAndKeepsTheStatusBarBelow) {
    auto* rollbereich = t->finde<QScrollArea>("Rollbereich");
    EXPECT_FALSE(rollbereich->horizontalScrollBar()->isVisible());
    fenster->resize(400, 300);
    // The scroll bars appear once the new size has been laid out, not within resize() itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rollbereich->horizontalScrollBar()->isVisible(); }));
    EXPECT_TRUE(rollbereich->verticalScrollBar()->isVisible());
    EXPECT_EQ(t->finde("bNeu")->geometry(), QRect(120, 8, 89, 89)) << "nothing moves or stretches";
    // The status bar lies outside the scrolled area: at 400 x 300 it keeps its height of 19 and
    // stands at y = 281 across the full width.
    EXPECT_EQ(t->finde("StatusBar")->geometry(), QRect(0, 300 - 19, 400, 19));
}

}  // namespace
