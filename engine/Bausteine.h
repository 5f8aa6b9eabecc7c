// SPDX-License-Identifier: GPL-3.0-or-later
// The offer of building blocks in a fresh random order, and the composition of
// the pupil's answer block by block.
#pragma once

#include <string>
#include <vector>

#include "Aufgabe.h"

// Each shuffle starts from the identity order, re-seeds the shared generator and
// shuffles from the top down (Fisher-Yates, Durstenfeld's form): n - 1 draws
// from [0, n), [0, n - 1), ... [0, 2).
void MischeBausteine(Feld1<std::int32_t, 14>& reihe14);
void MischeTermteile(Feld1<std::int32_t, 3>& reihe3);

// The blocks of the mode in list order, freshly shuffled: the 14 texts of slots
// 1 to 14 in mode aaTerm, the 3 term parts of slots 15 to 17 in aaSprechgestalt.
// The slots are listed as they stand, empty ones included; only the order array
// of the mode is written.
std::vector<std::string> BausteinListe(TAufgabe& aufgabe, TAufgabenart modus);

// The composed answer with the picked block and one blank appended.
std::string AntwortAnhaengen(const std::string& antwort, const std::string& baustein);
