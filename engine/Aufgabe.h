// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the one current problem, and how a new problem is drawn.
//
// The road of one exercise through the engine:
//   1. The window creates one TAufgabe; it starts in its initial state, with
//      the vocabulary in block slots 1 to 12.
//   2. NeueAufgabe draws a problem of a ticked kind and writes its parts into
//      the block slots of the mode (13, 14 for aaTerm; 15 to 17 for
//      aaSprechgestalt). Termtext gives it as a term, "1234 + 567".
//   3. BausteinListe (Bausteine.h) offers the blocks of the mode in a fresh
//      random order; in mode aaSprechgestalt GezeigteFassung (Fassungen.h)
//      then draws the wording that poses the problem.
//   4. Each block the pupil picks is appended with AntwortAnhaengen.
//   5. Pruefe (Pruefung.h) judges the composed answer against every accepted
//      wording (Fassungen) or against the term; Termwert gives the value.
#pragma once

#include <cstdint>
#include <string>

#include "Feld1.h"
#include "Rechenart.h"

// Block slots: 1 to 12 the vocabulary, 13 and 14 the numbers of mode aaTerm,
// 15 to 17 the term parts (first number, sign, second number) of aaSprechgestalt.
inline constexpr std::size_t AnzahlWortschatz = 12;
inline constexpr std::size_t SlotTermZahl1 = 13;
inline constexpr std::size_t SlotTermZahl2 = 14;
inline constexpr std::size_t SlotTeilZahl1 = 15;
inline constexpr std::size_t SlotTeilZeichen = 16;
inline constexpr std::size_t SlotTeilZahl2 = 17;

struct TAufgabe {
    std::int32_t Zahl1 = 0;  // first operand, 0 to 9999
    std::int32_t Zahl2 = 0;  // second operand, 0 to 9999 (1 to 9999 in a division)
    TRechenart Rechenart = raAdd;
    std::string Zeichen;    // the sign of Rechenart
    bool Gewaehlt = false;  // working flag of the draw loop: a pass drew a ticked kind
    Feld1<std::string, 17> Bausteine;
    Feld1<std::int32_t, 14> Reihe14;  // list position -> slot 1 to 14 (aaTerm)
    Feld1<std::int32_t, 3> Reihe3;    // list position -> term part 1 to 3, slot 14 + part

    // The initial state: zeros and empty texts, with the vocabulary in slots 1 to 12.
    TAufgabe();

    bool operator==(const TAufgabe&) const = default;
};

// Draws a new problem of one of the ticked kinds into the record, re-seeding the
// shared generator first, and writes its parts into the block slots of the mode.
// Returns false, touching neither record nor generator, when no kind is ticked.
bool NeueAufgabe(TAufgabe& aufgabe, bool addition, bool subtraktion, bool multiplikation,
                 bool division, TAufgabenart modus);

// The current problem as a term: Zahl1, blank, sign, blank, Zahl2 ("48 : 6").
std::string Termtext(const TAufgabe& aufgabe);
