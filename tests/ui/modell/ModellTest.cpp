// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of everything a pupil can do, each event given to the real
// window by real input and to the reference model; after every event the window
// must show what the model holds, and the invariants must hold.
//
// A failure names its seed; MODELL_SEED=<seed> replays that one sequence.
// MODELL_SEQUENZEN and MODELL_EREIGNISSE set a larger run.
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <cstdlib>
#include <random>
#include <sstream>

#include "FensterFixture.h"
#include "GesteuerteQuelle.h"
#include "Referenzmodell.h"

namespace {

int Umgebung(const char* name, int vorgabe) {
    const char* wert = std::getenv(name);
    return wert != nullptr ? std::atoi(wert) : vorgabe;
}

class Modell : public FensterTest {
  protected:
    // Runs one sequence; returns false after the first difference.
    bool folge(std::uint32_t saat, int ereignisse);

  private:
    std::string schritt(Referenzmodell& modell, GesteuerteQuelle& quelle, std::mt19937& zufall);
    void pickeMitMaus(Referenzmodell& modell, int zeile);
    void pickeMitTastatur(Referenzmodell& modell, int zeile);
};

const char* const Kaestchen[] = {"cbAdd", "cbSub", "cbMult", "cbDiv"};

void Modell::pickeMitMaus(Referenzmodell& modell, int zeile) {
    if (zeile < 0) {
        t->klicke("lbAuswahl");  // into the empty list
    } else {
        t->waehleZeile(zeile);
    }
    modell.waehle(zeile);
}

void Modell::pickeMitTastatur(Referenzmodell& modell, int zeile) {
    t->finde("lbAuswahl")->setFocus();  // as Tab would
    t->taste(Qt::Key_Home);
    for (int i = 0; i < zeile; ++i) {
        t->taste(Qt::Key_Down);
    }
    t->taste(zeile % 2 == 0 ? Qt::Key_Space : Qt::Key_Return);
    modell.waehle(zeile);
}

std::string Modell::schritt(Referenzmodell& modell, GesteuerteQuelle& quelle,
                            std::mt19937& zufall) {
    auto wuerfel = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); };
    const int anzahl = modell.anzahlEintraege();
    switch (wuerfel(20)) {
        case 0:
        case 1: {
            const int art = wuerfel(4);
            t->klicke(Kaestchen[art]);
            modell.ankreuzen(art);
            return std::string("tick ") + Kaestchen[art];
        }
        case 2:
            t->klicke("bNeu");
            modell.neu(quelle.zuege);
            return "Neu button";
        case 3:
            t->menue("Neu1");
            modell.neu(quelle.zuege);
            return "Neu menu";
        case 4:
            t->finde("bNeu")->setFocus();
            t->taste(Qt::Key_Space);
            modell.neu(quelle.zuege);
            return "Neu space";
        case 5:
        case 6:
        case 7:
        case 8: {
            const int zeile = anzahl == 0 ? -1 : wuerfel(anzahl);
            pickeMitMaus(modell, zeile);
            return "pick row " + std::to_string(zeile) + " by mouse";
        }
        case 9: {
            if (anzahl == 0) {
                return "pick by keyboard skipped: empty list";
            }
            const int zeile = wuerfel(anzahl);
            pickeMitTastatur(modell, zeile);
            return "pick row " + std::to_string(zeile) + " by keyboard";
        }
        case 10: {
            const std::vector<int> zeilen = modell.richtigeZeilen(zufall);
            for (const int zeile : zeilen) {
                pickeMitMaus(modell, zeile);
            }
            return "compose a right answer (" + std::to_string(zeilen.size()) + " picks)";
        }
        case 11:
        case 12:
            t->klicke("bPruefe");  // where the button stands, shown or not
            modell.pruefe();
            return "Pruefe button";
        case 13:
            if (wuerfel(2) == 0) {
                t->menue("Prfe1");
            } else {
                t->taste(Qt::Key_P, Qt::AltModifier);
            }
            modell.pruefe();
            return "Pruefe menu";
        case 14:
            t->klicke("bWiederhole");
            modell.wiederhole(quelle.zuege);
            return "Wiederhole button";
        case 15:
            if (wuerfel(2) == 0) {
                t->menue("Wiederhole1");
            } else {
                t->taste(Qt::Key_W, Qt::AltModifier);
            }
            modell.wiederhole(quelle.zuege);
            return "Wiederhole menu";
        case 16:
            t->menue("mTW");
            modell.modusTerm();
            return "mode mTW";
        case 17:
            t->menue("mWT");
            modell.modusWort();
            return "mode mWT";
        default: {
            if (!modell.memoSichtbar()) {
                return "typing skipped: Memo hidden";
            }
            auto* memo = t->finde<QTextEdit>("Memo");
            memo->setFocus();
            t->taste(Qt::Key_End, Qt::ControlModifier);
            const QString text = wuerfel(2) == 0 ? QStringLiteral(" 7 + 5") : QStringLiteral("x");
            for (const QChar zeichen : text) {
                QTest::keyClick(fenster->windowHandle(), zeichen.toLatin1());
            }
            modell.tippe(text);
            return "type '" + text.toStdString() + "' into Memo";
        }
    }
}

bool Modell::folge(std::uint32_t saat, int ereignisse) {
    std::mt19937 zufall(saat);
    GesteuerteQuelle quelle(saat ^ 0x5eedu);
    Referenzmodell modell;
    std::ostringstream verlauf;
    for (int nummer = 1; nummer <= ereignisse; ++nummer) {
        std::string ereignis;
        try {
            ereignis = schritt(modell, quelle, zufall);
        } catch (const std::exception& fehler) {
            ADD_FAILURE() << "seed " << saat << ", event " << nummer << ": " << fehler.what()
                          << "\n"
                          << verlauf.str();
            return false;
        }
        verlauf << "  " << nummer << ". " << ereignis << "\n";
        const Ansicht ist = ansicht();
        const Ansicht soll = modell.erwartet();
        EXPECT_EQ(ist, soll) << "seed " << saat << ", after event " << nummer << "\n"
                             << verlauf.str();
        EXPECT_TRUE(quelle.zuege.empty())
            << "seed " << saat << ": the program drew more than the model replayed\n"
            << verlauf.str();
        pruefeInvarianten();
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "replay with MODELL_SEED=" << saat;
            return false;
        }
    }
    return true;
}

// The default run is split in four, so that CTest can run the parts side by side.
class ModellTeil : public Modell, public ::testing::WithParamInterface<int> {};

TEST_P(ModellTeil, RandomSequencesMatchTheModel) {
    const int einzeln = Umgebung("MODELL_SEED", -1);
    const int sequenzen = Umgebung("MODELL_SEQUENZEN", 200);
    const int ereignisse = Umgebung("MODELL_EREIGNISSE", 200);
    if (einzeln >= 0) {
        if (GetParam() == 0) {
            folge(static_cast<std::uint32_t>(einzeln), ereignisse);
        }
        return;
    }
    for (int saat = GetParam(); saat < sequenzen; saat += 4) {
        TearDown();
        SetUp();  // a fresh window for every sequence
        if (!folge(static_cast<std::uint32_t>(saat), ereignisse)) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Teile, ModellTeil, ::testing::Range(0, 4));

}  // namespace
