// SPDX-License-Identifier: GPL-3.0-or-later
// The vocabulary of block slots 1 to 12, in slot order, as the tests expect it.
#pragma once

#include <string>
#include <vector>

inline std::vector<std::string> Wortschatz() {
    return {"addiere", "subtrahiere", "multipliziere", "dividiere", "zu",       "zur",
            "von",     "mit",         "durch",         "die Zahl",  "der Zahl", "Zahl"};
}
