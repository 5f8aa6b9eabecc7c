// SPDX-License-Identifier: GPL-3.0-or-later
// The real window replays a few of the model test's sequences by real input,
// with the draws that each event made there: after every event it must show
// the model's snapshot, so that the desktop's view is seen to carry the shared
// steps out, every way a pupil raises them.
#include <QTest>
#include <QTextEdit>

#include "FensterFixture.h"
#include "Folge.h"
#include "WiedergabeQuelle.h"

namespace {

class Wiedergabe : public FensterTest {
  protected:
    void pick(int zeile, const std::string& mit) {
        if (mit == "tastatur") {
            t->finde("lbAuswahl")->setFocus();  // as Tab would
            t->taste(Qt::Key_Home);
            for (int i = 0; i < zeile; ++i) {
                t->taste(Qt::Key_Down);
            }
            t->taste(zeile % 2 == 0 ? Qt::Key_Space : Qt::Key_Return);
        } else if (zeile < 0) {
            t->klicke("lbAuswahl");  // into the empty list
        } else {
            t->waehleZeile(zeile);
        }
    }

    // A command by its button, its menu command or Alt and its letter.
    void befehl(const std::string& mit, const char* knopf, const char* punkt, Qt::Key buchstabe) {
        if (mit == "knopf") {
            t->klicke(knopf);  // where the button stands, shown or not
        } else if (mit == "menue") {
            t->menue(punkt);
        } else {
            t->taste(buchstabe, Qt::AltModifier);
        }
    }

    void spiele(const Ereignis& e) {
        switch (e.art) {
            case Ereignis::Ankreuzen:
                t->klicke(Name(e.control));
                return;
            case Ereignis::Neu:
                if (e.mit == "leertaste") {
                    t->finde("bNeu")->setFocus();
                    t->taste(Qt::Key_Space);
                } else {
                    befehl(e.mit, "bNeu", "Neu1", Qt::Key_N);
                }
                return;
            case Ereignis::Pick:
            case Ereignis::Picks:
                for (const int zeile : e.zeilen) {
                    pick(zeile, e.mit);
                }
                return;
            case Ereignis::Pruefe:
                befehl(e.mit, "bPruefe", "Prfe1", Qt::Key_P);
                return;
            case Ereignis::Wiederhole:
                befehl(e.mit, "bWiederhole", "Wiederhole1", Qt::Key_W);
                return;
            case Ereignis::Modus:
                t->menue(Name(e.control));
                return;
            case Ereignis::Tippen:
                t->finde("Memo")->setFocus();
                t->taste(Qt::Key_End, Qt::ControlModifier);
                for (const char zeichen : e.text) {
                    QTest::keyClick(fenster->windowHandle(), zeichen);
                }
                return;
            case Ereignis::Nichts:
                return;
        }
    }
};

TEST_F(Wiedergabe, TheWindowShowsTheModelsSnapshotAfterEveryEvent) {
    for (std::uint32_t saat = 0; saat < 4; ++saat) {
        const Folge folge = ErzeugeFolge(saat, 200);
        ASSERT_EQ(folge.fehler, "");
        TearDown();
        SetUp();  // a fresh window for every sequence
        WiedergabeQuelle quelle;
        for (std::size_t i = 0; i < folge.schritte.size(); ++i) {
            const Schritt& schritt = folge.schritte[i];
            quelle.Setze(schritt.zuege);
            spiele(schritt.ereignis);
            const std::string wo = "seed " + std::to_string(saat) + ", after event " +
                                   std::to_string(i + 1) + "\n" + Verlauf(folge, i + 1);
            ASSERT_EQ(quelle.fehler, "") << wo;
            ASSERT_TRUE(quelle.rest.empty()) << "the window drew less than the model: " << wo;
            ASSERT_EQ(ansicht(), schritt.ansicht) << wo;
        }
    }
}

}  // namespace
