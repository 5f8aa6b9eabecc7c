// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fassungen.h"

#include <span>
#include <string_view>

#include "Zufall.h"

namespace {

// Builds the wordings of a problem from tables of fixed pieces and operand places, and draws the
// one that poses it. Fassungen chooses the table by Rechenart, FuelleListe writes its rows into
// the caller's list from index 1, and GezeigteFassung draws from that list. The enumerators serve
// as indices into texte, a = 0 for the first number and b = 1 for the second, so both orders must
// stay matched.
enum Operand { a, b };

// Every wording has the shape: piece, operand, piece, operand.
struct Zeile {
    // The pieces carry their own blanks, because FuelleListe joins them with nothing in between.
    std::string_view vorn;
    Operand erster;
    std::string_view mitte;
    Operand zweiter;
};

// The tables of wordings, one row a line, in catalogue order.
// clang-format off
constexpr Zeile AddZeilen[] = {
    {"addiere die Zahl ", b, " zur Zahl ", a},
    {"addiere die Zahl ", b, " zu der Zahl ", a},
    {"addiere die Zahl ", b, " zu ", a},
    {"addiere ", b, " zur Zahl ", a},
    {"addiere ", b, " zu der Zahl ", a},
    {"addiere ", b, " zu ", a},
    {"addiere zur Zahl ", a, " die Zahl ", b},
    {"addiere zu der Zahl ", a, " die Zahl ", b},
    {"addiere zu ", a, " die Zahl ", b},
    {"addiere zur Zahl ", a, " ", b},
    {"addiere zu der Zahl ", a, " ", b},
    {"addiere zu ", a, " ", b},
};

// The second operand is the one taken away: 9 - 4 gives "subtrahiere die Zahl 4 von der Zahl 9" in
// the first row.
constexpr Zeile SubZeilen[] = {
    {"subtrahiere die Zahl ", b, " von der Zahl ", a},
    {"subtrahiere die Zahl ", b, " von ", a},
    {"subtrahiere ", b, " von der Zahl ", a},
    {"subtrahiere ", b, " von ", a},
    {"subtrahiere von der Zahl ", a, " die Zahl ", b},
    {"subtrahiere von ", a, " die Zahl ", b},
    {"subtrahiere von der Zahl ", a, " ", b},
    {"subtrahiere von ", a, " ", b},
};

// Row order matters here and in DivZeilen: the first four rows name the operands in term order,
// and GezeigteFassung draws from just these. A row inserted among them would change what is shown.
constexpr Zeile MultZeilen[] = {
    {"multipliziere die Zahl ", a, " mit der Zahl ", b},
    {"multipliziere die Zahl ", a, " mit ", b},
    {"multipliziere ", a, " mit der Zahl ", b},
    {"multipliziere ", a, " mit ", b},
    {"multipliziere mit der Zahl ", b, " die Zahl ", a},
    {"multipliziere mit ", b, " die Zahl ", a},
    {"multipliziere mit der Zahl ", b, " ", a},
    {"multipliziere mit ", b, " ", a},
};

// For 48 : 6 the fourth row gives "dividiere 48 durch 6" and the last "dividiere durch 6 48".
constexpr Zeile DivZeilen[] = {
    {"dividiere die Zahl ", a, " durch die Zahl ", b},
    {"dividiere die Zahl ", a, " durch ", b},
    {"dividiere ", a, " durch die Zahl ", b},
    {"dividiere ", a, " durch ", b},
    {"dividiere durch die Zahl ", b, " die Zahl ", a},
    {"dividiere durch ", b, " die Zahl ", a},
    {"dividiere durch die Zahl ", b, " ", a},
    {"dividiere durch ", b, " ", a},
};

// clang-format on

// A multiplication or a division is shown only in its first four wordings.
constexpr std::int32_t GezeigteZeilenMultDiv = 4;

// Overwrites entries 1 to the number of rows and leaves later ones as they were, so a reader must
// stop at anzahl. The list needs room for the longest table, the 12 rows of the addition.
void FuelleListe(std::span<const Zeile> zeilen, std::int32_t zahl1, std::int32_t zahl2,
                 std::int32_t& anzahl, TFassungsliste& liste) {
    const std::string texte[] = {Zahltext(zahl1), Zahltext(zahl2)};
    std::size_t reihe = 1;
    for (const Zeile& zeile : zeilen) {
        std::string& fassung = liste[reihe++];
        // assign drops the text of an earlier call; the appends below then build on a fresh start.
        fassung.assign(zeile.vorn);
        fassung += texte[zeile.erster];
        fassung += zeile.mitte;
        fassung += texte[zeile.zweiter];
    }
    anzahl = static_cast<std::int32_t>(zeilen.size());
}

}  // namespace

void AddFassungen(std::int32_t zahl1, std::int32_t zahl2, std::int32_t& anzahl,
                  TFassungsliste& liste) {
    FuelleListe(AddZeilen, zahl1, zahl2, anzahl, liste);
}

void SubFassungen(std::int32_t zahl1, std::int32_t zahl2, std::int32_t& anzahl,
                  TFassungsliste& liste) {
    FuelleListe(SubZeilen, zahl1, zahl2, anzahl, liste);
}

void MultFassungen(std::int32_t zahl1, std::int32_t zahl2, std::int32_t& anzahl,
                   TFassungsliste& liste) {
    FuelleListe(MultZeilen, zahl1, zahl2, anzahl, liste);
}

void DivFassungen(std::int32_t zahl1, std::int32_t zahl2, std::int32_t& anzahl,
                  TFassungsliste& liste) {
    FuelleListe(DivZeilen, zahl1, zahl2, anzahl, liste);
}

// Has no default branch: a Rechenart outside the four kinds would leave anzahl and liste
// untouched.
void Fassungen(const TAufgabe& aufgabe, std::int32_t& anzahl, TFassungsliste& liste) {
    switch (aufgabe.Rechenart) {
        case raAdd:
            AddFassungen(aufgabe.Zahl1, aufgabe.Zahl2, anzahl, liste);
            break;
        case raSub:
            SubFassungen(aufgabe.Zahl1, aufgabe.Zahl2, anzahl, liste);
            break;
        case raMult:
            MultFassungen(aufgabe.Zahl1, aufgabe.Zahl2, anzahl, liste);
            break;
        case raDiv:
            DivFassungen(aufgabe.Zahl1, aufgabe.Zahl2, anzahl, liste);
            break;
    }
}

std::string GezeigteFassung(const TAufgabe& aufgabe) {
    TFassungsliste liste;
    std::int32_t anzahl = 0;
    Fassungen(aufgabe, anzahl, liste);
    if (aufgabe.Rechenart == raMult || aufgabe.Rechenart == raDiv) {
        // The list still holds all eight wordings; lowering the count merely narrows the draw.
        anzahl = GezeigteZeilenMultDiv;
    }
    // Continues the shared generator's sequence without re-seeding it. The draw starts at 0 and
    // the list at 1, hence the + 1 below: with 12 wordings, i is 0 to 11 and the entry 1 to 12.
    const std::int32_t i = Zufall::Ziehe(anzahl);
    return liste[static_cast<std::size_t>(i) + 1];
}
