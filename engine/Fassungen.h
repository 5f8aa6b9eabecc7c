// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of accepted wordings (Fassungen) of a problem, and the wording
// that poses a problem in mode aaSprechgestalt.
//
// A Fassung is a German instruction made of block texts joined by single
// blanks, such as "addiere 6 zu 48": vocabulary texts and the two operand texts.
#pragma once

#include <cstdint>
#include <string>

#include "Aufgabe.h"
#include "Feld1.h"

// The caller's list of wordings, rows numbered from 1; a routine fills the first
// Anzahl places and leaves the rest untouched.
inline constexpr std::size_t PlaetzeFassungsliste = 20;
using TFassungsliste = Feld1<std::string, PlaetzeFassungsliste>;

// The wordings of each kind, first operand a, second operand b, in catalogue order.
// Addition gives 12 wordings, the other kinds 8 each.
void AddFassungen(std::int32_t a, std::int32_t b, std::int32_t& anzahl, TFassungsliste& liste);
void SubFassungen(std::int32_t a, std::int32_t b, std::int32_t& anzahl, TFassungsliste& liste);
void MultFassungen(std::int32_t a, std::int32_t b, std::int32_t& anzahl, TFassungsliste& liste);
void DivFassungen(std::int32_t a, std::int32_t b, std::int32_t& anzahl, TFassungsliste& liste);

// The wordings of the current problem: the routine of its kind, on Zahl1 and Zahl2.
void Fassungen(const TAufgabe& aufgabe, std::int32_t& anzahl, TFassungsliste& liste);

// The wording shown as the problem in mode aaSprechgestalt, drawn from the shared
// generator without re-seeding it: any of the 12 or 8 rows of an addition or a
// subtraction, only rows 1 to 4 of a multiplication or a division.
std::string GezeigteFassung(const TAufgabe& aufgabe);
