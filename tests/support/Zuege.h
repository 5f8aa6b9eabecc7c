// SPDX-License-Identifier: GPL-3.0-or-later
// The draws that pose a given problem: the kind, then the operands (a divisor
// is drawn less one), then the shuffle of the mode's blocks and, in mode
// aaSprechgestalt, the row of the shown wording.
#pragma once

#include <cstdint>
#include <vector>

#include "Rechenart.h"

// A shuffle of n that exchanges nothing: k - 1 from [0, k), for k = n down to 2.
inline std::vector<std::int32_t> OhneTausch(std::int32_t n) {
    std::vector<std::int32_t> zuege;
    for (std::int32_t k = n; k >= 2; --k) {
        zuege.push_back(k - 1);
    }
    return zuege;
}

// The draws of NeueAufgabe alone, for the problem z1 <kind> z2.
inline std::vector<std::int32_t> AufgabenZuege(TRechenart art, std::int32_t z1, std::int32_t z2) {
    return {art, z1, art == raDiv ? z2 - 1 : z2};
}

// The draws of Neu: the problem, its blocks each in the place of its slot and,
// in mode aaSprechgestalt, row zeile + 1 of the wordings shown.
inline std::vector<std::int32_t> NeuZuege(TRechenart art, std::int32_t z1, std::int32_t z2,
                                          TAufgabenart modus = aaTerm, std::int32_t zeile = 0) {
    std::vector<std::int32_t> zuege = AufgabenZuege(art, z1, z2);
    const std::vector<std::int32_t> reihe = OhneTausch(modus == aaTerm ? 14 : 3);
    zuege.insert(zuege.end(), reihe.begin(), reihe.end());
    if (modus == aaSprechgestalt) {
        zuege.push_back(zeile);
    }
    return zuege;
}
