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
#include "Invarianten.h"
#include "SkriptQuelle.h"
#include "TAnsage.h"
#include "TLabel.h"
#include "Zuege.h"

// Opens a fresh main window for each test, waits until it is exposed and active so that keys have
// a focused control to go to, and takes it down afterwards. The snapshot comes from a reader that
// looks controls up by object name through the driver, and the invariants are judged on that same
// snapshot. A problem is posed by scripting its draws and then raising Neu by mouse or Space. The
// driver refers to the window, so it is made after it and dropped before it.
void FensterTest::SetUp() {
    fenster = std::make_unique<TForm1>();
    t.emplace(*fenster);
    gesagt.clear();
    // The window is the context object, so the connection ends with it. Each message overwrites
    // the one before.
    QObject::connect(fenster->findChild<TAnsage*>(), &TAnsage::gesagt, fenster.get(),
                     [this](const QString& text) { gesagt = text.toStdString(); });
    ZeigeMittig(*fenster);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
}

void FensterTest::TearDown() {
    t.reset();
    fenster.reset();
}

namespace {

// The snapshot's properties, read off the widgets and the menu items.
class Widgetleser {
  public:
    Widgetleser(const Fenstertreiber& t, const std::string& gesagt) : t_(t), gesagt_(gesagt) {}

    bool Sichtbar(TControl control) const { return t_.finde(Name(control))->isVisible(); }
    bool An(TControl control) const {
        // The name may belong to a menu action or to a widget, which share only QObject as a base,
        // so the lookup is by QObject and the cast decides.
        QObject* objekt = t_.finde<QObject>(Name(control));
        auto* punkt = qobject_cast<QAction*>(objekt);
        return punkt != nullptr ? punkt->isEnabled() : qobject_cast<QWidget*>(objekt)->isEnabled();
    }
    bool Haken(TControl control) const { return t_.aktion(Name(control))->isChecked(); }
    std::string Text(TControl control) const {
        switch (control) {
            case TControl::StatusPanel0:
            case TControl::StatusPanel1:
            case TControl::StatusPanel2:
                // The panel number is the distance from StatusPanel0, so the three enumerators
                // must stay consecutive: StatusPanel2 gives 2.
                return t_
                    .panel(static_cast<int>(control) - static_cast<int>(TControl::StatusPanel0))
                    .toStdString();
            case TControl::GroupBox1:
            case TControl::GroupBox3:
                return t_.finde<QGroupBox>(Name(control))->title().toStdString();
            case TControl::Memo:
                return t_.finde<QTextEdit>("Memo")->toPlainText().toStdString();
            default:
                return t_.finde<QLabel>(Name(control))->text().toStdString();
        }
    }
    std::vector<std::string> Eintraege(TControl) const {
        std::vector<std::string> texte;
        for (const QString& text : t_.eintraege()) {
            texte.push_back(text.toStdString());
        }
        return texte;
    }
    int Gewaehlt(TControl) const {
        auto* liste = t_.finde<QListWidget>("lbAuswahl");
        const auto gewaehlt = liste->selectedItems();
        return gewaehlt.isEmpty() ? -1 : liste->row(gewaehlt.first());
    }
    std::string Gesagt() const { return gesagt_; }

  private:
    // Both are references: a reader must not outlive the driver or the message, and ansicht() uses
    // it only as a temporary.
    const Fenstertreiber& t_;
    const std::string& gesagt_;
};

}  // namespace

Ansicht FensterTest::ansicht() const {
    return LiesAnsicht(Widgetleser(*t, gesagt));
}

void FensterTest::pruefeInvarianten() const {
    // Each broken rule is a failure of its own that does not stop the test, so one call reports
    // them all.
    for (const std::string& satz : Verletzt(ansicht())) {
        ADD_FAILURE() << "broken: " << satz;
    }
}

void FensterTest::stelle(TRechenart art, int z1, int z2, int zeile, Mit mit) {
    // Indexed by art, so the names must stand in the order of TRechenart's values.
    static const char* const kaestchen[] = {"cbAdd", "cbSub", "cbMult", "cbDiv"};
    if (!t->finde<QCheckBox>(kaestchen[art])->isChecked()) {
        t->klicke(kaestchen[art]);
    }
    // In mode aaTerm the script holds 16 answers: the kind, two operands and 13 for the shuffle of
    // 14 blocks. In the other mode it holds 6: three, then 2 for the shuffle of 3 and the row. It
    // is removed on return, so later draws are not scripted.
    SkriptQuelle quelle(
        NeuZuege(art, z1, z2, t->aktion("mTW")->isChecked() ? aaTerm : aaSprechgestalt, zeile));
    if (mit == Tastatur) {
        ASSERT_EQ(QApplication::focusWidget(), t->finde("bNeu"));
        t->taste(Qt::Key_Space);
    } else {
        t->klicke("bNeu");
    }
    ASSERT_TRUE(quelle.AllesGezogen());
}

void FensterTest::taste(int taste, Qt::KeyboardModifiers mit) const {
    // A fatal assertion leaves only this helper; the calling test goes on with its next line.
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "no control has the keyboard focus";
    t->taste(taste, mit);
}

void FensterTest::waehleMitTastatur(const QString& text) const {
    ASSERT_EQ(QApplication::focusWidget(), t->finde("lbAuswahl"));
    const int zeile = t->eintraege().indexOf(text);
    ASSERT_GE(zeile, 0) << text.toStdString();
    // Home puts the current row at 0 wherever it was, so the row number equals the presses of
    // Down: row 3 takes three.
    taste(Qt::Key_Home);
    for (int i = 0; i < zeile; ++i) {
        taste(Qt::Key_Down);
    }
    taste(Qt::Key_Space);
}
