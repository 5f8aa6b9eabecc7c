// SPDX-License-Identifier: GPL-3.0-or-later
// The judgement of a composed answer, the value of the term and the outcome texts.
#pragma once

#include <cstdint>
#include <string>

#include "Aufgabe.h"

// Right or wrong, in the mode in effect at the check. In mode aaTerm the answer
// is right when it equals one of the accepted wordings (all of them, not only
// the shown ones) followed by one blank; in mode aaSprechgestalt when it equals
// the term followed by one blank. Texts are compared exactly.
bool Pruefe(const TAufgabe& aufgabe, TAufgabenart modus, const std::string& antwort);

// The value of the term, in 32-bit arithmetic; division truncates, and the draw
// makes it leave no remainder.
std::int32_t Termwert(const TAufgabe& aufgabe);

inline constexpr const char* TextRichtig = "OK";
inline constexpr const char* TextFalsch = "falsch";
inline constexpr const char* WertVorsatz = "Wert: ";

// "OK" or "falsch".
std::string Urteilstext(bool richtig);

// "Wert: " and the value, formed after a right answer only.
std::string Werttext(std::int32_t wert);
