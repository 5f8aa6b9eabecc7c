// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "Bausteine.h"
#include "Fassungen.h"
#include "Pruefung.h"
#include "SkriptQuelle.h"
#include "Zuege.h"

namespace {

// Poses exactly the problem z1 <sign> z2 of the kind through NeueAufgabe.
void Stelle(TAufgabe& aufgabe, TRechenart art, std::int32_t z1, std::int32_t z2,
            TAufgabenart modus) {
    // The script holds the draws that lead to this problem. It has to exist before NeueAufgabe
    // runs, and it ends with this function, so later draws in a test don't come from it.
    SkriptQuelle quelle(AufgabenZuege(art, z1, z2));
    // Only the box of the wanted kind is ticked, so no other kind can be posed.
    ASSERT_TRUE(
        NeueAufgabe(aufgabe, art == raAdd, art == raSub, art == raMult, art == raDiv, modus));
    // A value left over would mean that the problem came about by fewer draws than the script
    // assumes.
    ASSERT_TRUE(quelle.AllesGezogen());
}

// ASSERT_TRUE returns from the function around it and so needs one that returns void. That is why
// Stelle fills a reference and this wrapper hands the problem back by value.
TAufgabe Aufgabe(TRechenart art, std::int32_t z1, std::int32_t z2, TAufgabenart modus) {
    TAufgabe aufgabe;
    Stelle(aufgabe, art, z1, z2, modus);
    return aufgabe;
}

// The answer the pupil composes by picking these blocks in this order.
std::string Antwort(std::initializer_list<const char*> bausteine) {
    // Built by the same function that appends picked blocks, so the blank after the last block is
    // part of the answer: "734", "+", "56" gives "734 + 56 ".
    std::string antwort;
    for (const char* baustein : bausteine) {
        antwort = AntwortAnhaengen(antwort, baustein);
    }
    return antwort;
}

// One row of the table: a problem, the mode it is posed and judged in, an answer and the expected
// judgement.
struct Fall {
    TRechenart art;
    std::int32_t z1, z2;
    TAufgabenart modus;
    std::string antwort;
    bool richtig;
    // googletest finds this by argument-dependent lookup and prints a failing case in words
    // instead of as raw bytes.
    friend void PrintTo(const Fall& f, std::ostream* os) {
        *os << f.z1 << Rechenzeichen(f.art) << f.z2 << (f.modus == aaTerm ? " Term" : " Wort")
            << " '" << f.antwort << "' " << (f.richtig ? "OK" : "falsch");
    }
};

// The parameterised cases run under the suite name Beispiele/Urteil, so the plain tests named
// Urteil below don't clash with this fixture class.
class Urteil : public ::testing::TestWithParam<Fall> {};

TEST_P(Urteil, JudgesTheComposedAnswer) {
    const Fall& f = GetParam();
    // Posing and judging share one mode here; a switch between the two has a test of its own
    // below.
    const TAufgabe aufgabe = Aufgabe(f.art, f.z1, f.z2, f.modus);
    EXPECT_EQ(Pruefe(aufgabe, f.modus, f.antwort), f.richtig) << '"' << f.antwort << '"';
}

// In aaTerm the two number phrases may change places as long as each number keeps its role: "zur
// Zahl 734 die Zahl 56" is right, 734 and 56 exchanged is wrong. In aaSprechgestalt the order of
// the term counts, even where the result would be the same, as in 56 + 734. Exactly one blank must
// follow the last block, so none, two or another character there is wrong.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, Urteil,
    ::testing::Values(
        Fall{raAdd, 734, 56, aaTerm, Antwort({"addiere", "die Zahl", "56", "zur", "Zahl", "734"}),
             true},
        Fall{raAdd, 734, 56, aaTerm, Antwort({"addiere", "zur", "Zahl", "734", "die Zahl", "56"}),
             true},
        Fall{raAdd, 734, 56, aaTerm, Antwort({"addiere", "die Zahl", "734", "zur", "Zahl", "56"}),
             false},
        Fall{raAdd, 734, 56, aaTerm, Antwort({"addiere", "die Zahl", "56", "zur", "Zahl"}), false},
        Fall{raAdd, 734, 56, aaTerm,
             Antwort({"addiere", "die Zahl", "56", "zur", "Zahl", "734", "zu"}), false},
        Fall{raAdd, 734, 56, aaTerm, "addiere die Zahl 56 zur Zahl 734", false},  // no final blank
        Fall{raAdd, 734, 56, aaTerm, "addiere die Zahl 56 zur Zahl 734  ", false},
        Fall{raAdd, 734, 56, aaTerm, "addiere die Zahl 56 zur Zahl 734.", false},  // not a blank
        Fall{raAdd, 734, 56, aaTerm, "addiere die Zahl 56 zur Zahl 7345", false},
        Fall{raAdd, 734, 56, aaTerm, "Addiere 56 zu 734 ", false},
        Fall{raAdd, 734, 56, aaTerm, "", false},
        Fall{raAdd, 25, 25, aaTerm, Antwort({"addiere", "25", "zu", "25"}), true},
        Fall{raMult, 12, 34, aaTerm, Antwort({"multipliziere", "mit", "34", "12"}), true},
        Fall{raDiv, 408, 12, aaTerm,
             Antwort({"dividiere", "durch", "die Zahl", "12", "die Zahl", "408"}), true},
        Fall{raSub, 734, 56, aaTerm, Antwort({"subtrahiere", "von", "734", "56"}), true},
        Fall{raAdd, 734, 56, aaSprechgestalt, Antwort({"734", "+", "56"}), true},
        Fall{raAdd, 734, 56, aaSprechgestalt, Antwort({"56", "+", "734"}), false},
        Fall{raMult, 12, 34, aaSprechgestalt, Antwort({"34", "*", "12"}), false},
        Fall{raDiv, 0, 7, aaSprechgestalt, Antwort({"0", ":", "7"}), true},
        Fall{raAdd, 734, 56, aaSprechgestalt, Antwort({"734", "+"}), false},
        Fall{raAdd, 734, 56, aaSprechgestalt, "734 + 56.", false},
        Fall{raAdd, 734, 56, aaSprechgestalt, "", false}));

TEST(Urteil, EveryWordingOfEveryKindIsAccepted) {
    for (const TRechenart art : {raAdd, raSub, raMult, raDiv}) {
        // 48 and 6 suit all four kinds: the difference 42 isn't negative and the quotient 8 has no
        // remainder.
        const TAufgabe aufgabe = Aufgabe(art, 48, 6, aaTerm);
        TFassungsliste liste;
        std::int32_t anzahl = 0;
        // Sets anzahl and fills the list from index 1; the loop reads no entry beyond anzahl.
        Fassungen(aufgabe, anzahl, liste);
        for (std::size_t reihe = 1; reihe <= static_cast<std::size_t>(anzahl); ++reihe) {
            // The wordings carry no final blank, while a composed answer ends in one, so it is
            // added here.
            EXPECT_TRUE(Pruefe(aufgabe, aaTerm, liste[reihe] + " ")) << liste[reihe];
            // The same text must fail in the other mode, which shows that the mode decides what is
            // compared.
            EXPECT_FALSE(Pruefe(aufgabe, aaSprechgestalt, liste[reihe] + " ")) << liste[reihe];
        }
        EXPECT_TRUE(Pruefe(aufgabe, aaSprechgestalt, Termtext(aufgabe) + " "));
        EXPECT_FALSE(Pruefe(aufgabe, aaTerm, Termtext(aufgabe) + " "));
    }
}

TEST(Urteil, JudgesInTheModeInEffectAtTheCheck) {
    // Posed in aaTerm, judged after a switch to aaSprechgestalt: the term blocks hold
    // no sign, so nothing built from them is right; the term itself would be.
    TAufgabe aufgabe = Aufgabe(raAdd, 734, 56, aaTerm);
    EXPECT_FALSE(Pruefe(aufgabe, aaSprechgestalt, Antwort({"addiere", "56", "zu", "734"})));
    EXPECT_FALSE(Pruefe(aufgabe, aaSprechgestalt, Antwort({"734", "56"})));
    EXPECT_TRUE(Pruefe(aufgabe, aaSprechgestalt, Antwort({"734", "+", "56"})));
    // Posed in aaSprechgestalt, listed after a switch to aaTerm: only the
    // vocabulary and two empty blocks, since no problem was posed in aaTerm.
    aufgabe = Aufgabe(raAdd, 734, 56, aaSprechgestalt);
    const auto liste = BausteinListe(aufgabe, aaTerm);
    EXPECT_EQ(std::count(liste.begin(), liste.end(), ""), 2);
    EXPECT_EQ(AntwortAnhaengen("", ""), " ");
    EXPECT_FALSE(Pruefe(aufgabe, aaTerm, Antwort({"addiere", "", "zu", ""})));
    EXPECT_TRUE(Pruefe(aufgabe, aaTerm, Antwort({"addiere", "56", "zu", "734"})))
        << "the judgement depends on the problem, not on the listed blocks";
}

TEST(Urteil, DrawsNothing) {
    const TAufgabe aufgabe = Aufgabe(raAdd, 734, 56, aaTerm);
    // Created after the problem is posed, so its log covers the judging alone. The script is empty
    // because no draw is expected.
    SkriptQuelle quelle({});
    EXPECT_TRUE(Pruefe(aufgabe, aaTerm, "addiere 56 zu 734 "));
    EXPECT_EQ(Termwert(aufgabe), 790);
    EXPECT_TRUE(quelle.protokoll.empty()) << "judging neither seeds nor draws";
}

TEST(Termwert, ValuesAndValueTexts) {
    // Results and texts are written out, not computed, so the test doesn't repeat the code it
    // checks. The largest product, 9999 * 9999 = 99980001, still fits into 32 bits, and 0 : 7
    // covers a zero dividend.
    const struct {
        TRechenart art;
        std::int32_t z1, z2, wert;
        const char* text;
    } faelle[] = {
        {raAdd, 734, 56, 790, "Wert: 790"},
        {raSub, 734, 56, 678, "Wert: 678"},
        {raMult, 12, 34, 408, "Wert: 408"},
        {raDiv, 408, 12, 34, "Wert: 34"},
        {raDiv, 0, 7, 0, "Wert: 0"},
        {raSub, 25, 25, 0, "Wert: 0"},
        {raAdd, 12, 5, 17, "Wert: 17"},
        {raAdd, 9999, 9999, 19998, "Wert: 19998"},
        {raMult, 9999, 9999, 99980001, "Wert: 99980001"},
    };
    for (const auto& f : faelle) {
        const TAufgabe aufgabe = Aufgabe(f.art, f.z1, f.z2, aaTerm);
        EXPECT_EQ(Termwert(aufgabe), f.wert) << Termtext(aufgabe);
        EXPECT_EQ(Werttext(Termwert(aufgabe)), f.text);
    }
}

TEST(Termwert, OutcomeTexts) {
    EXPECT_EQ(Urteilstext(true), "OK");
    EXPECT_EQ(Urteilstext(false), "falsch");
}

}  // namespace
