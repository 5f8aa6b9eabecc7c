// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "Bausteine.h"
#include "SkriptQuelle.h"

namespace {

using Protokoll = std::vector<std::string>;

// Copies the entries in index order into a vector, which can be compared with an expected list and
// can serve as a map key in the frequency count below.
template <std::size_t N>
std::vector<std::int32_t> Werte(const Feld1<std::int32_t, N>& feld) {
    return {feld.begin(), feld.end()};
}

TEST(Mischen, TermPartsDrawFrom3Then2AfterReseeding) {
    Feld1<std::int32_t, 3> reihe;
    reihe[1] = 9;  // the previous content has no influence
    // The source is not passed on: while it exists, the shuffle draws from its script and logs
    // each seeding and each bound in protokoll.
    SkriptQuelle quelle({0, 0});
    MischeTermteile(reihe);
    EXPECT_EQ(quelle.protokoll, (Protokoll{"saat", "3", "2"}));
    // k = 3 swaps with 1: 3 2 1; k = 2 swaps with 1: 2 3 1.
    EXPECT_EQ(Werte(reihe), (std::vector<std::int32_t>{2, 3, 1}));
}

// Draws for a shuffle of 14 that exchanges only entries 14 and 1: the first
// draw picks entry 1, every later draw from [0, k) picks k - 1, leaving k in place.
std::vector<std::int32_t> NurErsterTausch() {
    // A draw d from [0, k) exchanges entry k with entry d + 1, so 0 at k = 14 brings entry 1 to
    // the end.
    std::vector<std::int32_t> skript = {0};
    // At k = 13 the draw is 12, which exchanges entry 13 with itself. The 12 values from here and
    // the first one make the 13 draws a shuffle of 14 needs.
    for (std::int32_t k = 13; k >= 2; --k) {
        skript.push_back(k - 1);
    }
    return skript;
}

TEST(Mischen, BlocksDraw13TimesFrom14DownTo2) {
    Feld1<std::int32_t, 14> reihe;
    SkriptQuelle quelle(NurErsterTausch());
    MischeBausteine(reihe);
    EXPECT_EQ(quelle.protokoll, (Protokoll{"saat", "14", "13", "12", "11", "10", "9", "8", "7", "6",
                                           "5", "4", "3", "2"}));
    EXPECT_EQ(Werte(reihe),
              (std::vector<std::int32_t>{14, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1}));
}

TEST(BausteinListe, TermModeListsSlotsInShuffledOrder) {
    TAufgabe aufgabe;
    aufgabe.Bausteine[13] = "734";
    aufgabe.Bausteine[14] = "56";
    // 42 can't occur in an order of three, so a shuffle of the wrong row would show.
    aufgabe.Reihe3[1] = 42;
    SkriptQuelle quelle(NurErsterTausch());
    const auto liste = BausteinListe(aufgabe, aaTerm);
    EXPECT_EQ(liste, (std::vector<std::string>{"56", "subtrahiere", "multipliziere", "dividiere",
                                               "zu", "zur", "von", "mit", "durch", "die Zahl",
                                               "der Zahl", "Zahl", "734", "addiere"}));
    EXPECT_EQ(aufgabe.Reihe3[1], 42) << "the other mode's order stays";
}

TEST(BausteinListe, TermPartsModeListsSlots15To17) {
    TAufgabe aufgabe;
    aufgabe.Reihe14[1] = 42;
    // NeueAufgabe uses up the first three values and BausteinListe the last two. The shuffle gives
    // 2 3 1, and entry r names slot 14 + r: slots 16, 17 and 15 hold "+", "56" and "734".
    SkriptQuelle quelle({raAdd, 734, 56, 0, 0});  // the problem 734 + 56, then the shuffle
    ASSERT_TRUE(NeueAufgabe(aufgabe, true, false, false, false, aaSprechgestalt));
    EXPECT_EQ(BausteinListe(aufgabe, aaSprechgestalt),
              (std::vector<std::string>{"+", "56", "734"}));
    EXPECT_EQ(Werte(aufgabe.Reihe3), (std::vector<std::int32_t>{2, 3, 1}));
    EXPECT_EQ(aufgabe.Reihe14[1], 42) << "the other mode's order stays";
}

TEST(BausteinListe, ListsEmptySlotsOfAModeWithoutProblem) {
    TAufgabe aufgabe;
    const auto drei = BausteinListe(aufgabe, aaSprechgestalt);
    EXPECT_EQ(drei, (std::vector<std::string>{"", "", ""}));
    const auto vierzehn = BausteinListe(aufgabe, aaTerm);
    EXPECT_EQ(vierzehn.size(), 14u);
    // This shuffle isn't scripted, so the two empty number slots may stand anywhere and are
    // counted, not located.
    EXPECT_EQ(std::count(vierzehn.begin(), vierzehn.end(), ""), 2);
}

TEST(AntwortAnhaengen, AppendsTheBlockAndOneBlank) {
    EXPECT_EQ(AntwortAnhaengen("", "addiere"), "addiere ");
    EXPECT_EQ(AntwortAnhaengen("addiere ", "die Zahl"), "addiere die Zahl ");
    EXPECT_EQ(AntwortAnhaengen("25 ", ""), "25  ") << "an empty block adds a single blank";
}

TEST(Mischen, EveryShuffleIsAPermutationAndAllOrdersOfThreeAreAboutEqual) {
    // Set up once, outside the loop: a new clock with the same number in each round would seed
    // each round alike and repeat one order.
    FesteUhr uhr(1);
    std::map<std::vector<std::int32_t>, int> haeufigkeit;
    constexpr int Durchlaeufe = 6000;
    for (int i = 0; i < Durchlaeufe; ++i) {
        Feld1<std::int32_t, 3> drei;
        MischeTermteile(drei);
        ++haeufigkeit[Werte(drei)];
        Feld1<std::int32_t, 14> vierzehn;
        MischeBausteine(vierzehn);
        auto sortiert = Werte(vierzehn);
        std::sort(sortiert.begin(), sortiert.end());
        std::vector<std::int32_t> eins_bis_14(14);
        std::iota(eins_bis_14.begin(), eins_bis_14.end(), 1);
        ASSERT_EQ(sortiert, eins_bis_14);
    }
    // Three entries have 3! = 6 orders, and each must have come up at least once.
    ASSERT_EQ(haeufigkeit.size(), 6u);
    for (const auto& [reihe, anzahl] : haeufigkeit) {
        // 150 is about five standard deviations, wide enough for chance but not for an order that
        // is clearly favoured.
        EXPECT_NEAR(anzahl, Durchlaeufe / 6, 150) << "1000 expected, sd about 29";
        EXPECT_TRUE(std::is_permutation(reihe.begin(), reihe.end(),
                                        std::vector<std::int32_t>{1, 2, 3}.begin()));
    }
}

}  // namespace
