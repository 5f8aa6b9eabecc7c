// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of arithmetic, the two exercise modes and the text form of numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The kind of a problem. The ordinals are the values of the random draw of a kind.
enum TRechenart : std::int32_t { raAdd = 0, raSub = 1, raMult = 2, raDiv = 3 };

inline constexpr std::int32_t AnzahlRechenarten = 4;

// aaTerm: the problem is posed as a term and the pupil composes its wording.
// aaSprechgestalt: the problem is posed as a wording and the pupil composes the term.
// No record stores the mode; the window passes it to every call that needs it.
enum TAufgabenart { aaTerm, aaSprechgestalt };

// The operator sign of a kind: "+", "-", "*" (asterisk) or ":" (colon).
constexpr std::string_view Rechenzeichen(TRechenart art) {
    constexpr std::string_view zeichen[AnzahlRechenarten] = {"+", "-", "*", ":"};
    return zeichen[art];
}

// Plain decimal digits: no sign, no leading zeros, no grouping; zero is "0".
// Every number the program shows is non-negative.
inline std::string Zahltext(std::int32_t zahl) {
    return std::to_string(zahl);
}
