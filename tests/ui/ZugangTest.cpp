// SPDX-License-Identifier: GPL-3.0-or-later
// Accessibility: names, descriptions and texts as a screen reader gets them, and
// visible focus marks; and a dark desktop palette. (The offscreen platform has no
// accessibility bridge, so the events that carry the changes cannot be watched
// here; the texts they announce are checked after each step.)
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPalette>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>
#include <algorithm>
#include <utility>

#include "FensterFixture.h"
#include "SkriptQuelle.h"
#include "TAnsage.h"
#include "TStatusBar.h"
#include "Zuege.h"

namespace {

QString Zugang(QObject* objekt, QAccessible::Text art) {
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(objekt);
    return schnittstelle != nullptr ? schnittstelle->text(art) : QStringLiteral("<none>");
}

TEST_F(FensterTest, EveryControlHasAGermanNameAndItsTipAsDescription) {
    const struct {
        const char* name;
        const char* zugangsname;
        const char* beschreibung;
    } faelle[] = {
        {"bNeu", "Neu", "Erstellt eine neue Aufgabe"},
        {"cbAdd", "Addition", "Auswahl der Rechenart"},
        {"cbSub", "Subtraktion", "Auswahl der Rechenart"},
        {"cbMult", "Multiplikation", "Auswahl der Rechenart"},
        {"cbDiv", "Division", "Auswahl der Rechenart"},
        {"Panel1", "Rechenarten", ""},
        {"GroupBox1", "Aufgabe:", "Hier erscheint die Aufgabe"},
        {"lTerm", "leer", "Hier erscheint die Aufgabe"},
        {"Memo", "Aufgabe:", "Hier erscheint die Aufgabe"},
        {"GroupBox2", "Wähle aus:", ""},
        {"lbAuswahl", "Wähle aus: Bausteine",
         "Klicke diese Bausteine zur Zusammenstellung der Antwort an!"},
        {"GroupBox3",
         "Die Sprechgestalt lautet:", "Hier erscheint deine zusammengestellte Antwort"},
        {"lSprechgestalt", "leer", "Hier erscheint deine zusammengestellte Antwort"},
        {"bPruefe", "Prüfe", "Prüft die zusammengestellte Antwort"},
        {"bWiederhole", "Wiederhole", "Neue Zusammenstellung der Antwort möglich"},
        {"Image1", "richtig", "Die Antwort ist richtig"},
        {"Image2", "falsch", "Die Antwort ist falsch"},
        {"StatusBar", "Statusleiste", "Zur Kontrolle: 'OK' oder 'falsch', Termwert"},
    };
    for (const auto& f : faelle) {
        QWidget* w = t->finde(f.name);
        EXPECT_EQ(Zugang(w, QAccessible::Name), f.zugangsname) << f.name;
        EXPECT_EQ(Zugang(w, QAccessible::Description), f.beschreibung) << f.name;
    }
    for (const char* bild : {"Image1", "Image2"}) {  // hidden, their files not read yet
        EXPECT_EQ(QAccessible::queryAccessibleInterface(t->finde(bild))->role(),
                  QAccessible::Graphic)
            << bild;
    }
    for (const char* panel : {"StatusPanel0", "StatusPanel1", "StatusPanel2"}) {
        EXPECT_EQ(Zugang(t->finde(panel), QAccessible::Description),
                  "Zur Kontrolle: 'OK' oder 'falsch', Termwert");
    }
    for (const char* befehl : {"Ende1", "Neu1", "Prfe1", "Wiederhole1", "mTW", "mWT"}) {
        EXPECT_TRUE(t->aktion(befehl)->text().contains('&')) << befehl << " keeps its accelerator";
    }
}

TEST_F(FensterTest, ProblemAnswerAndPanelsExposeTheirCurrentText) {
    stelle(raAdd, 734, 56);
    EXPECT_EQ(Zugang(t->finde("lTerm"), QAccessible::Name), "734 + 56");
    for (const char* block : {"addiere", "56", "zu", "734"}) {
        t->waehleText(block);
    }
    EXPECT_EQ(Zugang(t->finde("lSprechgestalt"), QAccessible::Name), "addiere 56 zu 734 ");
    t->klicke("bPruefe");
    EXPECT_EQ(Zugang(t->finde("StatusPanel0"), QAccessible::Name), "OK");
    EXPECT_EQ(Zugang(t->finde("StatusPanel2"), QAccessible::Name), "Wert: 790");
    t->menue("mWT");
    stelle(raAdd, 734, 56, 5);
    QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(t->finde("Memo"));
    ASSERT_NE(memo, nullptr);
    ASSERT_NE(memo->textInterface(), nullptr);
    EXPECT_EQ(memo->textInterface()->text(0, memo->textInterface()->characterCount()),
              "addiere 56 zu 734");
    // The box's caption follows the mode; an emptied answer or problem says so.
    EXPECT_EQ(Zugang(t->finde("GroupBox3"), QAccessible::Name), "Der Term lautet:");
    EXPECT_EQ(Zugang(t->finde("lSprechgestalt"), QAccessible::Name), "leer");
    t->menue("mTW");
    EXPECT_EQ(Zugang(t->finde("lTerm"), QAccessible::Name), "leer");
}

TEST_F(FensterTest, EveryControlThatTakesTheFocusShowsAMark) {
    stelle(raAdd, 12, 5);
    t->finde("bNeu")->setFocus();
    // The Tab key walks the focus round; each control looks different once it has it.
    for (const char* name : {"cbAdd", "cbSub", "cbMult", "cbDiv", "lbAuswahl", "bPruefe", "bNeu"}) {
        QWidget* w = t->finde(name);
        const QImage ohne = w->grab().toImage();
        taste(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), w) << name;
        EXPECT_NE(ohne, w->grab().toImage()) << name << " shows no focus mark";
    }
}

TEST_F(FensterTest, FollowsADarkDesktopPalette) {
    QPalette dunkel;
    dunkel.setColor(QPalette::Window, QColor(32, 32, 32));
    dunkel.setColor(QPalette::Button, QColor(40, 40, 40));
    dunkel.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dunkel.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dunkel.setColor(QPalette::Base, QColor(20, 20, 20));
    dunkel.setColor(QPalette::Text, QColor(230, 230, 230));
    const QPalette hell = QApplication::palette();
    QApplication::setPalette(dunkel);
    t->menue("mWT");
    const QImage bild = fenster->grab().toImage();
    QApplication::setPalette(hell);
    const QPoint leer = t->finde("Flaeche")->mapTo(fenster.get(), QPoint(244, 130));
    EXPECT_EQ(bild.pixelColor(leer), QColor(32, 32, 32)) << "the bare window";
    QWidget* memo = t->finde<QTextEdit>("Memo")->viewport();
    const QPoint innen = memo->mapTo(fenster.get(), QPoint(380, 55));
    EXPECT_EQ(bild.pixelColor(innen), QColor(40, 40, 40)) << "the statement on button face";
}

// An assistive tool without a keyboard (a switch, a voice control) works the
// controls through their accessible actions: the Press of a button and the
// Toggle of a list item, which picks the block.
void Handle(QObject* objekt, int kind, const QString& aktion) {
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(objekt);
    ASSERT_NE(schnittstelle, nullptr);
    if (kind >= 0) {
        schnittstelle = schnittstelle->child(kind);
        ASSERT_NE(schnittstelle, nullptr) << "item " << kind;
    }
    ASSERT_NE(schnittstelle->actionInterface(), nullptr);
    ASSERT_TRUE(schnittstelle->actionInterface()->actionNames().contains(aktion));
    schnittstelle->actionInterface()->doAction(aktion);
}

TEST_F(FensterTest, AnExerciseByAccessibleActionsAlone) {
    std::vector<std::int32_t> skript = AufgabenZuege(raAdd, 734, 56);
    skript.insert(skript.end(), 13, 0);  // the shuffle: "56" first, "addiere" last
    {
        SkriptQuelle quelle(skript);
        Handle(t->finde("bNeu"), -1, QAccessibleActionInterface::pressAction());
        // A pressed button clicks when its pressed look has shown, a moment later.
        ASSERT_TRUE(QTest::qWaitFor([this] { return ansicht().lTerm == "734 + 56"; }, 1000));
    }
    const QStringList bloecke = t->eintraege();
    auto* liste = t->finde<QListWidget>("lbAuswahl");
    for (const char* block : {"addiere", "56", "zu", "734"}) {
        Handle(liste, bloecke.indexOf(block), QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(ansicht().gewaehlt, bloecke.indexOf(block)) << block;
        EXPECT_EQ(liste->currentRow(), bloecke.indexOf(block))
            << block << ": the arrow keys go on from the picked block";
    }
    EXPECT_EQ(t->antwort(), "addiere 56 zu 734 ") << "each Toggle one pick";
    Handle(t->finde("bPruefe"), -1, QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([this] { return ansicht().panel2 == "Wert: 790"; }, 1000))
        << ::testing::PrintToString(ansicht());
    pruefeInvarianten();
}

// What the screen reader is told to speak, in order, while the pupil works through
// one exercise in each mode. (A real screen reader hears it in the session test.)
class AnsageTest : public FensterTest {
  protected:
    void SetUp() override {
        FensterTest::SetUp();
        QObject::connect(fenster->findChild<TAnsage*>(), &TAnsage::gesagt,
                         [this](const QString& text) { ansagen.append(text); });
    }
    // The messages since the last call.
    QStringList gehoert() {
        alle.append(ansagen);
        return std::exchange(ansagen, {});
    }
    // The notifications that carry a message, each as the screen reader reads it.
    QList<QAccessibleInterface*> meldungen() const {
        QList<QAccessibleInterface*> ergebnis;
        for (auto* meldung : fenster->findChildren<TMeldung*>()) {
            ergebnis.append(QAccessible::queryAccessibleInterface(meldung));
        }
        return ergebnis;
    }
    static QString text(QAccessibleInterface* meldung) {
        return meldung->childCount() == 1 ? meldung->child(0)->text(QAccessible::Name) : "";
    }
    QStringList ansagen;
    QStringList alle;  // every message heard in the test
};

TEST_F(AnsageTest, ThePupilHearsTheProblemEachPickTheAnswerAndTheJudgement) {
    // Notifications in the status bar, which a screen reader speaks on its own.
    ASSERT_FALSE(meldungen().isEmpty());
    for (QAccessibleInterface* meldung : meldungen()) {
        EXPECT_EQ(meldung->role(), QAccessible::Notification);
        EXPECT_EQ(meldung->parent()->role(), QAccessible::StatusBar);
    }
    // The plate of the kinds is a group of controls, not a window.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(t->finde("Panel1"))->role(),
              QAccessible::Grouping);
    stelle(raAdd, 734, 56, 0, Tastatur);
    EXPECT_EQ(gehoert(), QStringList{"Aufgabe: 734 + 56"});
    // The message in a label of its own, which Orca also shows on the braille
    // line; a name that repeated it would make Orca drop the label.
    const QList<QAccessibleInterface*> alleMeldungen = meldungen();
    const auto erste = std::find_if(alleMeldungen.begin(), alleMeldungen.end(),
                                    [](auto* m) { return text(m) == "Aufgabe: 734 + 56"; });
    ASSERT_NE(erste, alleMeldungen.end());
    EXPECT_EQ((*erste)->text(QAccessible::Name), "");
    EXPECT_EQ((*erste)->child(0)->role(), QAccessible::StaticText);
    taste(Qt::Key_F2);
    EXPECT_EQ(gehoert(), QStringList{"Aufgabe: 734 + 56. Die Sprechgestalt lautet: leer"});
    t->finde("lbAuswahl")->setFocus();
    for (const char* block : {"addiere", "56", "zu", "734"}) {
        waehleMitTastatur(QString::fromUtf8(block));
    }
    EXPECT_EQ(gehoert(), (QStringList{"addiere", "56", "zu", "734"}));
    taste(Qt::Key_F2);
    EXPECT_EQ(gehoert(),
              QStringList{"Aufgabe: 734 + 56. Die Sprechgestalt lautet: addiere 56 zu 734"});
    t->menue("Prfe1");
    EXPECT_EQ(gehoert(), QStringList{"OK. Wert: 790"});
    t->menue("Wiederhole1");
    EXPECT_EQ(gehoert(), QStringList{"Die Sprechgestalt lautet: leer"});
    t->menue("Prfe1");
    EXPECT_EQ(gehoert(), QStringList{"falsch"});
    // A screen reader that lags reads a message late, from its notification, and
    // drops an older event of the same notification: so each message of the
    // exercise still stands in a notification of its own.
    QStringList gezeigt;
    for (QAccessibleInterface* meldung : meldungen()) {
        gezeigt.append(text(meldung));
    }
    for (const QString& ansage : alle) {
        EXPECT_EQ(gezeigt.count(ansage), alle.count(ansage)) << ansage.toStdString();
    }
}

TEST_F(AnsageTest, ThePupilHearsTheModeTheWordingAndEmptyBlocks) {
    stelle(raAdd, 12, 5);
    t->menue("Prfe1");
    t->menue("mWT");
    gehoert();
    t->menue("mWT");
    EXPECT_EQ(gehoert(), QStringList{"Aufgabenart Sprechgestalt zu Term. Der Term lautet:"});
    // No problem has been posed in this mode yet: the three blocks are empty.
    t->menue("Wiederhole1");
    t->waehleZeile(0);
    EXPECT_EQ(gehoert(), (QStringList{"Der Term lautet: leer", "leer"}));
    stelle(raMult, 48, 6, 2);
    EXPECT_EQ(gehoert(), QStringList{"Aufgabe: multipliziere 48 mit der Zahl 6"});
    for (const char* block : {"48", "*", "6"}) {
        t->waehleText(QString::fromUtf8(block));
    }
    t->menue("Prfe1");
    EXPECT_EQ(gehoert(), (QStringList{"48", "*", "6", "OK. Wert: 288"}));
    t->menue("mTW");
    EXPECT_EQ(gehoert(),
              QStringList{"Aufgabenart Term zu Sprechgestalt. Die Sprechgestalt lautet:"});
    taste(Qt::Key_F2);
    EXPECT_EQ(gehoert(), QStringList{"Aufgabe: leer. Die Sprechgestalt lautet: 48 * 6"});
}

}  // namespace
