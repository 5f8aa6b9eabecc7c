// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Aufgabe.h"
#include "SkriptQuelle.h"
#include "Zuege.h"

namespace {

using Protokoll = std::vector<std::string>;

// Pins the starting state of a problem record and the way a new problem is drawn, down to the
// single draw. A scripted source supplies the random numbers and logs what is asked of it: "saat"
// for a seeding, otherwise the upper limit of the draw as text. Log and finished record are
// compared with fixed expectations, so a change to the number or order of draws fails here even
// when the resulting problem is still valid.
TEST(Aufgabe, StartsWithVocabularyAndOtherwiseEmpty) {
    const TAufgabe aufgabe;
    EXPECT_EQ(aufgabe.Zahl1, 0);
    EXPECT_EQ(aufgabe.Zahl2, 0);
    EXPECT_EQ(aufgabe.Rechenart, raAdd);
    EXPECT_EQ(aufgabe.Zeichen, "");
    EXPECT_FALSE(aufgabe.Gewaehlt);
    const char* wortschatz[] = {"addiere", "subtrahiere", "multipliziere", "dividiere",
                                "zu",      "zur",         "von",           "mit",
                                "durch",   "die Zahl",    "der Zahl",      "Zahl"};
    for (std::size_t slot = 1; slot <= 12; ++slot) {
        // The array counts from 0 and the slots from 1, so slot 12 is compared with
        // wortschatz[11].
        EXPECT_EQ(aufgabe.Bausteine[slot], wortschatz[slot - 1]) << "slot " << slot;
    }
    for (std::size_t slot = 13; slot <= 17; ++slot) {
        EXPECT_EQ(aufgabe.Bausteine[slot], "") << "slot " << slot;
    }
    for (const std::int32_t eintrag : aufgabe.Reihe14) {
        EXPECT_EQ(eintrag, 0);
    }
    for (const std::int32_t eintrag : aufgabe.Reihe3) {
        EXPECT_EQ(eintrag, 0);
    }
}

TEST(Aufgabe, SignsOfTheKinds) {
    EXPECT_EQ(Rechenzeichen(raAdd), "+");
    EXPECT_EQ(Rechenzeichen(raSub), "-");
    EXPECT_EQ(Rechenzeichen(raMult), "*");
    EXPECT_EQ(Rechenzeichen(raDiv), ":");
}

TEST(NeueAufgabe, NoKindTickedLeavesRecordAndGeneratorUntouched) {
    SkriptQuelle quelle({});
    TAufgabe aufgabe;
    aufgabe.Zahl1 = 12;
    aufgabe.Gewaehlt = true;
    aufgabe.Bausteine[13] = "12";
    // The record has been given values a fresh one lacks, so a reset to the initial state would
    // show up as a difference too.
    const TAufgabe vorher = aufgabe;
    for (const TAufgabenart modus : {aaTerm, aaSprechgestalt}) {
        EXPECT_FALSE(NeueAufgabe(aufgabe, false, false, false, false, modus));
    }
    EXPECT_EQ(aufgabe, vorher);
    // Not even a seeding may happen: the log would then hold "saat".
    EXPECT_TRUE(quelle.protokoll.empty());
}

TEST(NeueAufgabe, UntickedPassesStillDrawTheirOperands) {
    // Only addition ticked: a subtraction pass with one redraw, a division pass
    // with one redraw, a multiplication pass, then the addition 48 + 6.
    SkriptQuelle quelle({1, 5, 7, 9, 3,   // sub: 5 < 7 redraws, 9 - 3 stands
                         3, 7, 1, 48, 5,  // div: 7 mod 2 redraws, 48 : 6 stands
                         2, 9999, 9999,   // mult
                         0, 48, 6});      // add
    TAufgabe aufgabe;
    ASSERT_TRUE(NeueAufgabe(aufgabe, true, false, false, false, aaTerm));
    // The kind is drawn below 4 again for each pass, but the seeding happens once. A division
    // draws its second number below 9999 and adds 1, so the divisor is 1 to 9999: here 1 gives 2,
    // and 7 mod 2 = 1 forces new draws; 5 gives 6, and 48 mod 6 = 0.
    EXPECT_EQ(quelle.protokoll, (Protokoll{"saat", "4", "10000", "10000", "10000", "10000",  //
                                           "4", "10000", "9999", "10000", "9999",            //
                                           "4", "10000", "10000",                            //
                                           "4", "10000", "10000"}));
    EXPECT_TRUE(quelle.AllesGezogen());
    EXPECT_EQ(aufgabe.Rechenart, raAdd);
    EXPECT_EQ(aufgabe.Zahl1, 48);
    EXPECT_EQ(aufgabe.Zahl2, 6);
    EXPECT_EQ(aufgabe.Zeichen, "+");
    EXPECT_TRUE(aufgabe.Gewaehlt);
    EXPECT_EQ(Termtext(aufgabe), "48 + 6");
}

// One scripted problem: the numbers handed out, the log they must leave, and the problem expected
// from them.
struct Fall {
    const char* name;
    std::vector<std::int32_t> skript;
    Protokoll erwartet;
    TRechenart art;
    std::int32_t zahl1, zahl2;
    const char* term;
    // Named in the test's name and in a failure; without it the name would
    // carry the bytes of the case, heap addresses among them.
    friend void PrintTo(const Fall& f, std::ostream* os) { *os << f.term; }
};

class NeueAufgabeArten : public ::testing::TestWithParam<Fall> {};

TEST_P(NeueAufgabeArten, DrawsOperandsByTheRuleOfTheKind) {
    const Fall& fall = GetParam();
    SkriptQuelle quelle(fall.skript);
    TAufgabe aufgabe;
    // All four kinds are ticked, so the first kind drawn stands and the script holds a single
    // pass.
    ASSERT_TRUE(NeueAufgabe(aufgabe, true, true, true, true, aaTerm));
    EXPECT_EQ(quelle.protokoll, fall.erwartet);
    EXPECT_TRUE(quelle.AllesGezogen());
    EXPECT_EQ(aufgabe.Rechenart, fall.art);
    EXPECT_EQ(aufgabe.Zahl1, fall.zahl1);
    EXPECT_EQ(aufgabe.Zahl2, fall.zahl2);
    EXPECT_EQ(Termtext(aufgabe), fall.term);
}

// The subtraction rejects 3 - 4 and 0 - 9999 and keeps 25 - 25, so equal operands are allowed. The
// division first gets 9 and divisor 1 + 1 = 2, which leaves 1, then 9999 and 9998 + 1 = 9999,
// which leaves 0.
INSTANTIATE_TEST_SUITE_P(
    Regeln, NeueAufgabeArten,
    ::testing::Values(
        Fall{"Addition",
             {0, 1234, 567},
             {"saat", "4", "10000", "10000"},
             raAdd,
             1234,
             567,
             "1234 + 567"},
        Fall{"SubtractionRedrawsBoth",
             {1, 3, 4, 0, 9999, 25, 25},
             {"saat", "4", "10000", "10000", "10000", "10000", "10000", "10000"},
             raSub,
             25,
             25,
             "25 - 25"},
        Fall{"Multiplication",
             {2, 0, 9999},
             {"saat", "4", "10000", "10000"},
             raMult,
             0,
             9999,
             "0 * 9999"},
        Fall{"DivisionRedrawsBoth",
             {3, 9, 1, 9999, 9998},
             {"saat", "4", "10000", "9999", "10000", "9999"},
             raDiv,
             9999,
             9999,
             "9999 : 9999"},
        Fall{"DivisionOfZero", {3, 0, 6}, {"saat", "4", "10000", "9999"}, raDiv, 0, 7, "0 : 7"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NeueAufgabe, WritesOnlyTheSlotsOfTheMode) {
    TAufgabe aufgabe;
    {
        SkriptQuelle quelle(AufgabenZuege(raAdd, 734, 56));
        ASSERT_TRUE(NeueAufgabe(aufgabe, true, false, false, false, aaTerm));
    }
    EXPECT_EQ(aufgabe.Bausteine[13], "734");
    EXPECT_EQ(aufgabe.Bausteine[14], "56");
    for (std::size_t slot = 15; slot <= 17; ++slot) {
        EXPECT_EQ(aufgabe.Bausteine[slot], "");
    }
    {
        SkriptQuelle quelle({3, 48, 5});
        ASSERT_TRUE(NeueAufgabe(aufgabe, false, false, false, true, aaSprechgestalt));
    }
    // Slots 13 and 14 still hold the texts of the earlier addition, although the operands are now
    // 48 and 6.
    EXPECT_EQ(aufgabe.Bausteine[13], "734");
    EXPECT_EQ(aufgabe.Bausteine[14], "56");
    EXPECT_EQ(aufgabe.Bausteine[15], "48");
    EXPECT_EQ(aufgabe.Bausteine[16], ":");
    EXPECT_EQ(aufgabe.Bausteine[17], "6");
    EXPECT_EQ(aufgabe.Reihe14[1], 0) << "a new problem writes no order array";
    EXPECT_EQ(aufgabe.Reihe3[1], 0);
}

}  // namespace
