// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string_view>

#include "Fassungen.h"
#include "SkriptQuelle.h"
#include "Zufall.h"

namespace {

using Routine = std::function<void(std::int32_t, std::int32_t, std::int32_t&, TFassungsliste&)>;

// Checks the catalogue of wordings and the choice of the one shown. The routines are compared row
// by row with written-out lists, then tested for their row count, for untouched places behind it
// and for wordings that can be composed from the blocks in just one way. The last tests script or
// repeat the draw to see which rows can be shown. The helper here copies the filled rows into a
// vector that counts from 0, so row 12 of the catalogue is index 11.
std::vector<std::string> Liste(const Routine& routine, std::int32_t a, std::int32_t b) {
    TFassungsliste liste;
    std::int32_t anzahl = -1;
    routine(a, b, anzahl, liste);
    return {liste.begin(), liste.begin() + anzahl};
}

// Each kind's catalogue for 48 and 6, row by row.
struct Katalog {
    const char* art;
    Routine routine;
    std::vector<std::string> zeilen;
};

TEST(Fassungen, EachKindOf48And6RowByRow) {
    const Katalog kataloge[] = {
        {"addition",
         AddFassungen,
         {"addiere die Zahl 6 zur Zahl 48", "addiere die Zahl 6 zu der Zahl 48",
          "addiere die Zahl 6 zu 48", "addiere 6 zur Zahl 48", "addiere 6 zu der Zahl 48",
          "addiere 6 zu 48", "addiere zur Zahl 48 die Zahl 6", "addiere zu der Zahl 48 die Zahl 6",
          "addiere zu 48 die Zahl 6", "addiere zur Zahl 48 6", "addiere zu der Zahl 48 6",
          "addiere zu 48 6"}},
        {"subtraction",
         SubFassungen,
         {"subtrahiere die Zahl 6 von der Zahl 48", "subtrahiere die Zahl 6 von 48",
          "subtrahiere 6 von der Zahl 48", "subtrahiere 6 von 48",
          "subtrahiere von der Zahl 48 die Zahl 6", "subtrahiere von 48 die Zahl 6",
          "subtrahiere von der Zahl 48 6", "subtrahiere von 48 6"}},
        {"multiplication",
         MultFassungen,
         {"multipliziere die Zahl 48 mit der Zahl 6", "multipliziere die Zahl 48 mit 6",
          "multipliziere 48 mit der Zahl 6", "multipliziere 48 mit 6",
          "multipliziere mit der Zahl 6 die Zahl 48", "multipliziere mit 6 die Zahl 48",
          "multipliziere mit der Zahl 6 48", "multipliziere mit 6 48"}},
        {"division",
         DivFassungen,
         {"dividiere die Zahl 48 durch die Zahl 6", "dividiere die Zahl 48 durch 6",
          "dividiere 48 durch die Zahl 6", "dividiere 48 durch 6",
          "dividiere durch die Zahl 6 die Zahl 48", "dividiere durch 6 die Zahl 48",
          "dividiere durch die Zahl 6 48", "dividiere durch 6 48"}},
    };
    // The order counts as well as the texts: only rows 1 to 4 of a multiplication or division are
    // shown as problems, so a swapped row could change that selection.
    for (const Katalog& katalog : kataloge) {
        EXPECT_EQ(Liste(katalog.routine, 48, 6), katalog.zeilen) << katalog.art;
    }
}

TEST(Fassungen, OperandZeroStandsLikeAnyNumber) {
    EXPECT_EQ(Liste(SubFassungen, 0, 0)[3], "subtrahiere 0 von 0");
    EXPECT_EQ(Liste(DivFassungen, 0, 7)[0], "dividiere die Zahl 0 durch die Zahl 7");
    // Row 12 puts both operands side by side, and the blank keeps 10 0 apart from 100.
    EXPECT_EQ(Liste(AddFassungen, 10, 0)[11], "addiere zu 10 0");
}

TEST(Fassungen, FillsTheCountAndLeavesThePlacesBehindUntouched) {
    const struct {
        TRechenart art;
        Routine routine;
        std::int32_t anzahl;
    } faelle[] = {{raAdd, AddFassungen, 12},
                  {raSub, SubFassungen, 8},
                  {raMult, MultFassungen, 8},
                  {raDiv, DivFassungen, 8}};
    for (const auto& fall : faelle) {
        TAufgabe aufgabe;
        aufgabe.Rechenart = fall.art;
        aufgabe.Zahl1 = 48;
        aufgabe.Zahl2 = 6;
        TFassungsliste liste;
        for (std::string& platz : liste) {
            // A marker that no routine produces, so each place tells whether it was written.
            platz = "unberührt";
        }
        std::int32_t anzahl = 0;
        Fassungen(aufgabe, anzahl, liste);
        EXPECT_EQ(anzahl, fall.anzahl);
        for (std::size_t reihe = 1; reihe <= PlaetzeFassungsliste; ++reihe) {
            // Both sides are truth values: for an addition, rows 13 to 20 must still hold the
            // marker and rows 1 to 12 must not.
            EXPECT_EQ(liste[reihe] == "unberührt", reihe > static_cast<std::size_t>(anzahl))
                << "kind " << fall.art << ", row " << reihe;
        }
        // Row 1 is enough to tell the kinds apart, because each kind begins with its own verb.
        EXPECT_EQ(liste[1], Liste(fall.routine, 48, 6)[0]) << "the routine of the kind";
    }
}

// The number of ways the wording splits into a sequence of the given blocks,
// each followed by one blank (the wording gets its final blank appended).
int Zerlegungen(std::string_view rest, const std::vector<std::string>& bausteine) {
    // Nothing left means the blocks chosen so far cover the wording, which counts as one way; a
    // dead end adds 0.
    if (rest.empty()) {
        return 1;
    }
    int wege = 0;
    for (const std::string& baustein : bausteine) {
        // The blank must be part of the match: "zu" would otherwise fit the start of "zur Zahl",
        // and a wrong split would be tried.
        const std::string mitBlank = baustein + " ";
        if (rest.starts_with(mitBlank)) {
            wege += Zerlegungen(rest.substr(mitBlank.size()), bausteine);
        }
    }
    return wege;
}

TEST(Fassungen, EveryWordingIsExactlyOneSequenceOfBlocks) {
    const std::pair<std::int32_t, std::int32_t> paare[] = {{48, 6}, {0, 0}, {25, 25}, {9999, 1}};
    for (const auto& [a, b] : paare) {
        for (const TRechenart art : {raAdd, raSub, raMult, raDiv}) {
            TAufgabe aufgabe;
            aufgabe.Rechenart = art;
            aufgabe.Zahl1 = a;
            aufgabe.Zahl2 = b;
            // Only the 12 vocabulary slots are copied; the later ones are empty in a fresh record
            // and would act as a block of a single blank.
            std::vector<std::string> bausteine(aufgabe.Bausteine.begin(),
                                               aufgabe.Bausteine.begin() + 12);
            bausteine.push_back(Zahltext(a));
            // Listed twice, 25 would be matched in two ways at each place, and "subtrahiere 25 von
            // 25" would count 2 * 2 = 4 ways.
            if (b != a) {
                bausteine.push_back(Zahltext(b));  // equal operands are one text
            }
            TFassungsliste liste;
            std::int32_t anzahl = 0;
            Fassungen(aufgabe, anzahl, liste);
            // A set drops repeats, so its size falls below the row count if two rows agree.
            std::set<std::string> verschieden;
            for (std::size_t reihe = 1; reihe <= static_cast<std::size_t>(anzahl); ++reihe) {
                const std::string& fassung = liste[reihe];
                EXPECT_EQ(Zerlegungen(fassung + " ", bausteine), 1) << fassung;
                EXPECT_EQ(fassung.find("  "), std::string::npos) << fassung;
                verschieden.insert(fassung);
            }
            EXPECT_EQ(verschieden.size(), static_cast<std::size_t>(anzahl))
                << "rows differ even with equal operands";
        }
    }
}

TEST(GezeigteFassung, DrawsOnceFromTheShownRowsWithoutReseeding) {
    const struct {
        TRechenart art;
        std::int32_t gezogen;
        const char* grenze;
        const char* erwartet;
    } faelle[] = {
        {raAdd, 11, "12", "addiere zu 48 6"},
        {raSub, 7, "8", "subtrahiere von 48 6"},
        {raMult, 3, "4", "multipliziere 48 mit 6"},
        {raDiv, 0, "4", "dividiere die Zahl 48 durch die Zahl 6"},
    };
    for (const auto& fall : faelle) {
        TAufgabe aufgabe;
        aufgabe.Rechenart = fall.art;
        aufgabe.Zahl1 = 48;
        aufgabe.Zahl2 = 6;
        SkriptQuelle quelle({fall.gezogen});
        EXPECT_EQ(GezeigteFassung(aufgabe), fall.erwartet);
        // The log holds the limit alone, without a seeding. The number drawn counts from 0 and the
        // rows from 1: drawing 11 shows row 12.
        EXPECT_EQ(quelle.protokoll, std::vector<std::string>{fall.grenze});
    }
}

TEST(GezeigteFassung, ShowsEveryAllowedRowAndNoOther) {
    FesteUhr uhr(7);
    for (const TRechenart art : {raAdd, raSub, raMult, raDiv}) {
        TAufgabe aufgabe;
        aufgabe.Rechenart = art;
        aufgabe.Zahl1 = 48;
        aufgabe.Zahl2 = 6;
        TFassungsliste liste;
        std::int32_t anzahl = 0;
        Fassungen(aufgabe, anzahl, liste);
        const std::size_t erlaubt = (art == raMult || art == raDiv) ? 4 : anzahl;
        std::set<std::string> gesehen;
        Zufall::SaeeAusUhr();
        // Even with 12 rows each is expected about 167 times in 2000 draws, so a row missing from
        // the set is practically one that cannot be drawn.
        for (int i = 0; i < 2000; ++i) {
            gesehen.insert(GezeigteFassung(aufgabe));
        }
        EXPECT_EQ(gesehen, std::set<std::string>(liste.begin(), liste.begin() + erlaubt));
    }
}

}  // namespace
