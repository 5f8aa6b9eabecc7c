// Accessibility: names, descriptions and texts as a screen reader gets them, and
// visible focus marks; and a dark desktop palette. (The offscreen platform has no
// accessibility bridge, so the events that carry the changes cannot be watched
// here; the texts they announce are checked after each step.)
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPalette>
#include <QTextEdit>
#include <QToolTip>

#include "FensterFixture.h"
#include "TStatusBar.h"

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
        {"GroupBox1", "Aufgabe", "Hier erscheint die Aufgabe"},
        {"Memo", "Aufgabe in Worten", "Hier erscheint die Aufgabe"},
        {"GroupBox2", "Bausteine", ""},
        {"lbAuswahl", "Bausteine zur Auswahl",
         "Klicke diese Bausteine zur Zusammenstellung der Antwort an!"},
        {"GroupBox3", "Antwort", "Hier erscheint deine zusammengestellte Antwort"},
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
    EXPECT_EQ(Zugang(t->finde("lTerm"), QAccessible::Description), "Hier erscheint die Aufgabe");
    EXPECT_EQ(Zugang(t->finde("lSprechgestalt"), QAccessible::Description),
              "Hier erscheint deine zusammengestellte Antwort");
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

}  // namespace
