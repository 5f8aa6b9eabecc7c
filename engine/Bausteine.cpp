// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bausteine.h"

#include <utility>

#include "Zufall.h"

namespace {

// Shuffles the order array of a mode and reads the block texts out through it. BausteinListe
// reorders Reihe14 or Reihe3 in the record itself, then copies the slot texts in that order, so
// the array keeps telling which slot stands at which list position.
template <std::size_t N>
void Mische(Feld1<std::int32_t, N>& reihe) {
    for (std::size_t i = 1; i <= N; ++i) {
        reihe[i] = static_cast<std::int32_t>(i);
    }
    Zufall::SaeeAusUhr();
    for (std::size_t k = N; k >= 2; --k) {
        // The draw gives 0 to k - 1, so j runs from 1 to k; j == k leaves the entry in place,
        // which an even shuffle needs.
        const auto j = static_cast<std::size_t>(Zufall::Ziehe(static_cast<std::int32_t>(k))) + 1;
        std::swap(reihe[k], reihe[j]);
    }
}

// Slot of term part k is 14 + k.
constexpr std::size_t VorTermteilen = 14;

}  // namespace

void MischeBausteine(Feld1<std::int32_t, 14>& reihe14) {
    Mische(reihe14);
}

void MischeTermteile(Feld1<std::int32_t, 3>& reihe3) {
    Mische(reihe3);
}

std::vector<std::string> BausteinListe(TAufgabe& aufgabe, TAufgabenart modus) {
    std::vector<std::string> liste;
    if (modus == aaTerm) {
        MischeBausteine(aufgabe.Reihe14);
        liste.reserve(decltype(aufgabe.Reihe14)::Anzahl);
        for (const std::int32_t slot : aufgabe.Reihe14) {
            liste.push_back(aufgabe.Bausteine[static_cast<std::size_t>(slot)]);
        }
    } else {
        MischeTermteile(aufgabe.Reihe3);
        liste.reserve(decltype(aufgabe.Reihe3)::Anzahl);
        for (const std::int32_t teil : aufgabe.Reihe3) {
            // Part 2, for example, is slot 16, the sign.
            liste.push_back(aufgabe.Bausteine[VorTermteilen + static_cast<std::size_t>(teil)]);
        }
    }
    return liste;
}

std::string AntwortAnhaengen(const std::string& antwort, const std::string& baustein) {
    return antwort + baustein + " ";
}
