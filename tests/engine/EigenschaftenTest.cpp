// SPDX-License-Identifier: GPL-3.0-or-later
// Properties of many problems drawn by the real generator from a fixed clock.
#include <gtest/gtest.h>

#include <array>

#include "Aufgabe.h"
#include "SkriptQuelle.h"

namespace {

// Draws large numbers of problems and checks the rules that must hold for each, then the
// frequencies that show the draw is fair. One loop checks every problem as it is drawn and tallies
// kinds and boundary values; the tests judge the tallies. The fixed clock makes the seeds, and so
// the tallies, the same in each run.
struct Beobachtung {
    std::int32_t probleme = 0;
    std::array<int, 4> arten{};
    bool zahl1Null = false, zahl2Null = false, zahl1Max = false, zahl2Max = false;
    int zahl1IstNull = 0, teilerEins = 0, teilerGleich = 0;
};

Beobachtung Ziehe(int anzahl, bool add, bool sub, bool mult, bool div) {
    FesteUhr uhr(20261215);
    Beobachtung b;
    TAufgabe aufgabe;
    for (int i = 0; i < anzahl; ++i) {
        EXPECT_TRUE(NeueAufgabe(aufgabe, add, sub, mult, div, aaTerm));
        const std::int32_t z1 = aufgabe.Zahl1, z2 = aufgabe.Zahl2;
        ++b.probleme;
        ++b.arten[aufgabe.Rechenart];
        EXPECT_TRUE(z1 >= 0 && z1 <= 9999 && z2 >= 0 && z2 <= 9999) << Termtext(aufgabe);
        EXPECT_EQ(aufgabe.Zeichen, Rechenzeichen(aufgabe.Rechenart));
        if (aufgabe.Rechenart == raSub) {
            EXPECT_GE(z1, z2) << Termtext(aufgabe);
        }
        if (aufgabe.Rechenart == raDiv) {
            EXPECT_GE(z2, 1) << Termtext(aufgabe);
            // std::max keeps the remainder defined when z2 is 0, since the failed expectation
            // above does not stop the loop body.
            EXPECT_EQ(z1 % std::max(z2, 1), 0) << Termtext(aufgabe);
            b.zahl1IstNull += z1 == 0;
            b.teilerEins += z2 == 1;
            b.teilerGleich += z1 == z2;
        }
        b.zahl1Null |= z1 == 0;
        b.zahl2Null |= z2 == 0;
        b.zahl1Max |= z1 == 9999;
        b.zahl2Max |= z2 == 9999;
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    return b;
}

TEST(Eigenschaften, AdditionAndMultiplicationReachBothEnds) {
    for (const bool mult : {false, true}) {
        const Beobachtung b = Ziehe(200000, !mult, false, mult, false);
        EXPECT_EQ(b.arten[mult ? raMult : raAdd], b.probleme) << "only the ticked kind";
        // Each end has a chance of 1 in 10,000 per operand, so 200,000 problems meet it about 20
        // times.
        EXPECT_TRUE(b.zahl1Null && b.zahl2Null && b.zahl1Max && b.zahl2Max);
    }
}

TEST(Eigenschaften, SubtractionNeverGoesBelowZero) {
    // 0 - 0 and 9999 - 9999 are single pairs among 50 million: too rare to meet;
    // the scripted draws show that they stand.
    const Beobachtung b = Ziehe(200000, false, true, false, false);
    EXPECT_EQ(b.arten[raSub], b.probleme);
    EXPECT_TRUE(b.zahl2Null && b.zahl1Max);
}

TEST(Eigenschaften, DivisionIsAlwaysWholeAndNeverByZero) {
    const Beobachtung b = Ziehe(100000, false, false, false, true);
    EXPECT_EQ(b.arten[raDiv], b.probleme);
    EXPECT_TRUE(b.zahl1Max) << "9999 has 12 divisors: about 12 in 100,000 problems";
    // About one problem in ten divides 0, and about one in ten divides by 1.
    EXPECT_NEAR(b.zahl1IstNull / double(b.probleme), 0.0965, 0.01);
    // For divisors 1 to 9999 and dividends 0 to 9999 there are about 103,600 pairs without
    // remainder; 10,000 of them have divisor 1, and 10,000 / 103,600 is about 0.0965.
    EXPECT_NEAR(b.teilerEins / double(b.probleme), 0.0965, 0.01);
    EXPECT_GT(b.teilerGleich, 0);
}

TEST(Eigenschaften, KindIsUniformAmongTheTickedKinds) {
    const Beobachtung b = Ziehe(30000, true, false, true, true);
    EXPECT_EQ(b.arten[raSub], 0);
    for (const TRechenart art : {raAdd, raMult, raDiv}) {
        // The tolerance is about six standard deviations: sqrt(30,000 * 1/3 * 2/3) is about 82.
        EXPECT_NEAR(b.arten[art], 10000, 500) << "kind " << art << ", sd about 82";
    }
}

}  // namespace
