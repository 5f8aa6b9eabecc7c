// SPDX-License-Identifier: GPL-3.0-or-later
// The shared generator itself: its exact draws for a fixed seed, and seeds of
// their own for a new problem and the shuffle after it.
#include <gtest/gtest.h>

#include <chrono>

#include "Aufgabe.h"
#include "Bausteine.h"
#include "SkriptQuelle.h"
#include "Zuege.h"
#include "Zufall.h"

namespace {

// SplitMix64 seeded with Mix(20261216), each draw mapped by multiply-and-reject,
// as computed by an independent implementation of both. The last bound lies
// just above 2^32 / 3: about one draw in three is rejected and drawn again, so
// that a mapping without the rejection step gives other numbers from draw 5 on.
TEST(Zufall, DrawsTheReferenceSequenceForAFixedSeed) {
    const struct {
        std::int32_t grenze;
        std::vector<std::int32_t> zuege;
    } faelle[] = {
        {10, {1, 3, 8, 4, 8, 1, 2, 0}},
        {10000, {1651, 3958, 8783, 4580, 8311, 1042, 2213, 827}},
        {9999, {1651, 3958, 8782, 4579, 8310, 1042, 2213, 827}},
        {1431655766,
         {236451682, 566729211, 1257483855, 655726873, 149199523, 316947658, 562171377, 454131680}},
    };
    for (const auto& fall : faelle) {
        FesteUhr uhr(20261216);  // every case seeds afresh from the same clock reading
        Zufall::SaeeAusUhr();
        std::vector<std::int32_t> gezogen;
        for (std::size_t i = 0; i < fall.zuege.size(); ++i) {
            gezogen.push_back(Zufall::Ziehe(fall.grenze));
        }
        EXPECT_EQ(gezogen, fall.zuege) << "draws from [0, " << fall.grenze << ")";
    }
}

std::uint64_t JetztInNanosekunden() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count());
}

// The window poses a problem and shuffles its blocks within a few microseconds;
// each must be seeded from its own reading of the real clock, in nanoseconds.
TEST(Zufall, ANewProblemAndItsShuffleAreSeededFromTwoReadingsOfTheRealClock) {
    for (int versuch = 0; versuch < 3; ++versuch) {
        std::vector<std::int32_t> skript = AufgabenZuege(raAdd, 734, 56);
        skript.insert(skript.end(), 13, 0);  // the shuffle
        SkriptQuelle quelle(skript);
        TAufgabe aufgabe;
        const std::uint64_t vorher = JetztInNanosekunden();
        ASSERT_TRUE(NeueAufgabe(aufgabe, true, false, false, false, aaTerm));
        BausteinListe(aufgabe, aaTerm);
        const std::uint64_t nachher = JetztInNanosekunden();
        ASSERT_EQ(quelle.saaten.size(), 2u);
        EXPECT_NE(quelle.saaten[0], quelle.saaten[1]) << "the problem and its shuffle";
        for (const std::uint64_t saat : quelle.saaten) {
            EXPECT_GE(saat, vorher) << "nanoseconds since the epoch";
            EXPECT_LE(saat, nachher);
        }
    }
}

}  // namespace
