// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of everything a pupil can do, each event run by the shared
// handlers on controls in memory and by the reference model; after every event
// the two must show the same. Each event is kept
// as data, with the draws it made and the snapshot after it, so that the real
// window and the page replay it by real input.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Ansicht.h"
#include "GesteuerteQuelle.h"
#include "Steuerelemente.h"

struct Ereignis {
    enum Art { Ankreuzen, Neu, Pick, Picks, Pruefe, Wiederhole, Modus, Tippen, Nichts };
    Art art = Nichts;
    // How: Neu by "knopf", "menue" or "leertaste"; a pick by "maus" or "tastatur";
    // Pruefe and Wiederhole by "knopf", "menue" or "kuerzel" (Alt and the letter).
    std::string mit;
    TControl control = TControl::cbAdd;  // the check box ticked, or the mode item chosen
    std::vector<int> zeilen;             // the rows picked; a pick of -1 clicks into the empty list
    std::string text;                    // typed at the end of Memo
};

struct Schritt {
    Ereignis ereignis;
    std::string wie;         // the event in words, for a failure's account
    std::vector<Zug> zuege;  // the seedings and draws it made
    Ansicht ansicht;         // the window after it
};

struct Folge {
    std::uint32_t saat = 0;
    std::vector<Schritt> schritte;
    // Empty while window and model agree; else where and how they parted.
    std::string fehler;
};

// The sequence of this seed, of the given number of events.
Folge ErzeugeFolge(std::uint32_t saat, int ereignisse);

// The last events of a sequence in words, up to the given step.
std::string Verlauf(const Folge& folge, std::size_t bis);

// The sequences as the page's replay reads them.
std::string AlsJson(const std::vector<Folge>& folgen);
