// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of everything a pupil can do, each event given to the real
// window by real input and to the reference model; after every event the window
// must show what the model holds, and the invariants must hold.
//
// A failure names its seed; MODELL_SEED=<seed> replays that one sequence.
// MODELL_SEQUENZEN and MODELL_EREIGNISSE set a larger run. MODELL_EXPORT=<file>
// runs the sequences one after the other and writes each event, the draws it
// made and the snapshot expected after it, as JSON, for the browser edition's
// replay: the page is held against the same model.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

// Drives window and model side by side and stops at the first event after which they differ. The
// parametrised test chooses the seeds, folge sets up a model, a source of draws and an event
// generator for each, and schritt carries out one random event on both and describes it. Within an
// event the window gets its input first, because the model then takes the window's draws from
// quelle.zuege, which has to be empty afterwards. One generator serves all choices of a sequence,
// so an added or moved draw changes what follows under the same seed.
int Umgebung(const char* name, int vorgabe) {
    const char* wert = std::getenv(name);
    // atoi yields 0 for text that is no number, so MODELL_SEED=abc replays seed 0.
    return wert != nullptr ? std::atoi(wert) : vorgabe;
}

// One event: how the test's log names it, and what it is, as data for the replay.
struct Schritt {
    std::string text;
    QJsonObject ereignis;
};

QJsonObject AlsJson(const Ansicht& a) {
    return {{"pruefeSichtbar", a.pruefeSichtbar},
            {"prfe1An", a.prfe1An},
            {"wiederholeSichtbar", a.wiederholeSichtbar},
            {"wiederhole1An", a.wiederhole1An},
            {"bild1", a.bild1},
            {"bild2", a.bild2},
            {"memoSichtbar", a.memoSichtbar},
            {"lTermAn", a.lTermAn},
            {"mTW", a.mTW},
            {"mWT", a.mWT},
            {"lTerm", a.lTerm},
            {"memo", a.memo},
            {"antwort", a.antwort},
            {"groupBox3", a.groupBox3},
            {"panel0", a.panel0},
            {"panel1", a.panel1},
            {"panel2", a.panel2},
            {"eintraege", QJsonArray::fromStringList(a.eintraege)},
            {"gewaehlt", a.gewaehlt}};
}

// Writes the draws from index ab on: with 5 draws logged before an event and 8 after it, ab is 5
// and entries 5, 6 and 7 are written.
QJsonArray AlsJson(const std::vector<Zug>& zuege, std::size_t ab) {
    QJsonArray liste;
    for (std::size_t i = ab; i < zuege.size(); ++i) {
        liste.append(QJsonArray{zuege[i].grenze, zuege[i].wert});
    }
    return liste;
}

class Modell : public FensterTest {
  protected:
    // Runs one sequence; returns false after the first difference. With an
    // export, every event is appended to it.
    bool folge(std::uint32_t saat, int ereignisse, QJsonArray* export_ = nullptr);

  private:
    Schritt schritt(Referenzmodell& modell, GesteuerteQuelle& quelle, std::mt19937& zufall);
    void pickeMitMaus(Referenzmodell& modell, int zeile);
    void pickeMitTastatur(Referenzmodell& modell, int zeile);
};

// The index is also the number that ankreuzen gets, so the order here has to agree with the
// model's.
const char* const Kaestchen[] = {"cbAdd", "cbSub", "cbMult", "cbDiv"};

// A negative row stands for an empty list: the click then goes to the list itself, and the model
// is still told, with -1.
void Modell::pickeMitMaus(Referenzmodell& modell, int zeile) {
    if (zeile < 0) {
        t->klicke("lbAuswahl");  // into the empty list
    } else {
        t->waehleZeile(zeile);
    }
    modell.waehle(zeile);
}

// Needs a row that exists. Home makes the first row the starting point whatever was current
// before; row 3 is then three Downs away.
void Modell::pickeMitTastatur(Referenzmodell& modell, int zeile) {
    t->finde("lbAuswahl")->setFocus();  // as Tab would
    t->taste(Qt::Key_Home);
    for (int i = 0; i < zeile; ++i) {
        t->taste(Qt::Key_Down);
    }
    // The row's parity picks the key, so both keys get used without a further draw: row 2 takes
    // Space, row 3 Return.
    t->taste(zeile % 2 == 0 ? Qt::Key_Space : Qt::Key_Return);
    modell.waehle(zeile);
}

Schritt Modell::schritt(Referenzmodell& modell, GesteuerteQuelle& quelle, std::mt19937& zufall) {
    // Gives 0 to n - 1 and needs n of at least 1. The distribution's algorithm is left to the
    // standard library, so another library may turn the same seed into another sequence.
    auto wuerfel = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); };
    const int anzahl = modell.anzahlEintraege();
    // The number of labels sets how often an event comes: four in twenty for a mouse pick, two in
    // twenty (18 and 19) for typing.
    switch (wuerfel(20)) {
        case 0:
        case 1: {
            const int art = wuerfel(4);
            t->klicke(Kaestchen[art]);
            modell.ankreuzen(art);
            return {std::string("tick ") + Kaestchen[art],
                    {{"art", "ankreuzen"}, {"kaestchen", Kaestchen[art]}}};
        }
        case 2:
            t->klicke("bNeu");
            modell.neu(quelle.zuege);
            return {"Neu button", {{"art", "neu"}, {"mit", "knopf"}}};
        case 3:
            t->menue("Neu1");
            modell.neu(quelle.zuege);
            return {"Neu menu", {{"art", "neu"}, {"mit", "menue"}}};
        case 4:
            t->finde("bNeu")->setFocus();
            t->taste(Qt::Key_Space);
            modell.neu(quelle.zuege);
            return {"Neu space", {{"art", "neu"}, {"mit", "leertaste"}}};
        case 5:
        case 6:
        case 7:
        case 8: {
            // An empty list makes no draw, as wuerfel(0) would ask for the invalid range 0 to -1.
            const int zeile = anzahl == 0 ? -1 : wuerfel(anzahl);
            pickeMitMaus(modell, zeile);
            return {"pick row " + std::to_string(zeile) + " by mouse",
                    {{"art", "pick"}, {"zeile", zeile}, {"mit", "maus"}}};
        }
        case 9: {
            if (anzahl == 0) {
                return {"pick by keyboard skipped: empty list", {{"art", "nichts"}}};
            }
            const int zeile = wuerfel(anzahl);
            pickeMitTastatur(modell, zeile);
            return {"pick row " + std::to_string(zeile) + " by keyboard",
                    {{"art", "pick"}, {"zeile", zeile}, {"mit", "tastatur"}}};
        }
        case 10: {
            // All the picks form one event: window and model take them row by row, but folge
            // compares the two only after the last one.
            const std::vector<int> zeilen = modell.richtigeZeilen(zufall);
            QJsonArray reihe;
            for (const int zeile : zeilen) {
                pickeMitMaus(modell, zeile);
                reihe.append(zeile);
            }
            return {"compose a right answer (" + std::to_string(zeilen.size()) + " picks)",
                    {{"art", "picks"}, {"zeilen", reihe}}};
        }
        case 11:
        case 12:
            t->klicke("bPruefe");  // where the button stands, shown or not
            modell.pruefe();
            return {"Pruefe button", {{"art", "pruefe"}, {"mit", "knopf"}}};
        case 13: {
            const bool mitMaus = wuerfel(2) == 0;
            if (mitMaus) {
                t->menue("Prfe1");
            } else {
                t->taste(Qt::Key_P, Qt::AltModifier);
            }
            modell.pruefe();
            return {"Pruefe menu", {{"art", "pruefe"}, {"mit", mitMaus ? "menue" : "kuerzel"}}};
        }
        case 14:
            t->klicke("bWiederhole");
            modell.wiederhole(quelle.zuege);
            return {"Wiederhole button", {{"art", "wiederhole"}, {"mit", "knopf"}}};
        case 15: {
            const bool mitMaus = wuerfel(2) == 0;
            if (mitMaus) {
                t->menue("Wiederhole1");
            } else {
                t->taste(Qt::Key_W, Qt::AltModifier);
            }
            modell.wiederhole(quelle.zuege);
            return {"Wiederhole menu",
                    {{"art", "wiederhole"}, {"mit", mitMaus ? "menue" : "kuerzel"}}};
        }
        case 16:
            t->menue("mTW");
            modell.modusTerm();
            return {"mode mTW", {{"art", "modus"}, {"punkt", "mTW"}}};
        case 17:
            t->menue("mWT");
            modell.modusWort();
            return {"mode mWT", {{"art", "modus"}, {"punkt", "mWT"}}};
        default: {
            if (!modell.memoSichtbar()) {
                return {"typing skipped: Memo hidden", {{"art", "nichts"}}};
            }
            auto* memo = t->finde<QTextEdit>("Memo");
            memo->setFocus();
            // tippe is given the text but no position, so the cursor is first sent to the end,
            // wherever earlier input left it.
            t->taste(Qt::Key_End, Qt::ControlModifier);
            const QString text = wuerfel(2) == 0 ? QStringLiteral(" 7 + 5") : QStringLiteral("x");
            for (const QChar zeichen : text) {
                QTest::keyClick(fenster->windowHandle(), zeichen.toLatin1());
            }
            modell.tippe(text);
            return {"type '" + text.toStdString() + "' into Memo",
                    {{"art", "tippen"}, {"text", text}}};
        }
    }
}

// Expects a window fresh from SetUp, because the model starts in its initial state.
bool Modell::folge(std::uint32_t saat, int ereignisse, QJsonArray* export_) {
    std::mt19937 zufall(saat);
    // The xor gives the source of draws another starting number than the event generator: seed 0
    // becomes 0x5eed, seed 1 becomes 0x5eec.
    GesteuerteQuelle quelle(saat ^ 0x5eedu);
    Referenzmodell modell;
    std::ostringstream verlauf;
    QJsonArray schritte;
    for (int nummer = 1; nummer <= ereignisse; ++nummer) {
        // The model uses up zuege, while protokoll keeps the draws; its length before the event
        // marks where this event's draws begin.
        const std::size_t gezogen = quelle.protokoll.size();
        Schritt ereignis;
        // An event enters the log only after it has succeeded, so on an exception the log ends
        // with the event before the failing one.
        try {
            ereignis = schritt(modell, quelle, zufall);
        } catch (const std::exception& fehler) {
            ADD_FAILURE() << "seed " << saat << ", event " << nummer << ": " << fehler.what()
                          << "\n"
                          << verlauf.str();
            return false;
        }
        verlauf << "  " << nummer << ". " << ereignis.text << "\n";
        const Ansicht ist = ansicht();
        const Ansicht soll = modell.erwartet();
        EXPECT_EQ(ist, soll) << "seed " << saat << ", after event " << nummer << "\n"
                             << verlauf.str();
        EXPECT_TRUE(quelle.zuege.empty())
            << "seed " << saat << ": the program drew more than the model replayed\n"
            << verlauf.str();
        pruefeInvarianten();
        // The EXPECT macros record a failure and go on, so this one test catches a differing view,
        // leftover draws and whatever pruefeInvarianten recorded.
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "replay with MODELL_SEED=" << saat;
            return false;
        }
        schritte.append(QJsonObject{{"ereignis", ereignis.ereignis},
                                    {"zuege", AlsJson(quelle.protokoll, gezogen)},
                                    {"ansicht", AlsJson(soll)}});
    }
    // Reached only when every event matched, so a sequence is exported whole or not at all.
    if (export_ != nullptr) {
        export_->append(QJsonObject{{"saat", static_cast<qint64>(saat)}, {"schritte", schritte}});
    }
    return true;
}

// The default run is split in four, so that CTest can run the parts side by side.
class ModellTeil : public Modell, public ::testing::WithParamInterface<int> {
  protected:
    void exportiere(const char* datei, int sequenzen, int ereignisse) {
        QJsonArray folgen;
        for (int saat = 0; saat < sequenzen; ++saat) {
            // GoogleTest has already called SetUp before the test body and calls TearDown after
            // it, so tearing down first keeps the calls in pairs.
            TearDown();
            SetUp();
            if (!folge(static_cast<std::uint32_t>(saat), ereignisse, &folgen)) {
                return;  // nothing is written for a window that differs from the model
            }
        }
        // Opened only after the last sequence, so a difference leaves an existing export as it
        // was.
        QFile ziel(QString::fromLocal8Bit(datei));
        ASSERT_TRUE(ziel.open(QIODevice::WriteOnly)) << datei;
        ziel.write(QJsonDocument(QJsonObject{{"folgen", folgen}}).toJson(QJsonDocument::Compact));
    }
};

// MODELL_EXPORT takes precedence over MODELL_SEED. In both modes part 0 does the work and the
// other three return at once.
TEST_P(ModellTeil, RandomSequencesMatchTheModel) {
    const int einzeln = Umgebung("MODELL_SEED", -1);
    const int sequenzen = Umgebung("MODELL_SEQUENZEN", 200);
    const int ereignisse = Umgebung("MODELL_EREIGNISSE", 200);
    if (const char* datei = std::getenv("MODELL_EXPORT"); datei != nullptr) {
        if (GetParam() == 0) {
            exportiere(datei, sequenzen, ereignisse);
        }
        return;
    }
    if (einzeln >= 0) {
        if (GetParam() == 0) {
            folge(static_cast<std::uint32_t>(einzeln), ereignisse);
        }
        return;
    }
    // Part 1 runs seeds 1, 5, 9 up to 197 of the default 200. The step has to equal the number of
    // parts instantiated below, or seeds would be left out or run twice.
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
