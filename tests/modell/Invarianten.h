// SPDX-License-Identifier: GPL-3.0-or-later
// What holds after every handler, in every view: the invariants of the window.
#pragma once

#include <string>
#include <vector>

#include "Ansicht.h"

// The invariants that the snapshot breaks, each by a sentence; none when all hold.
std::vector<std::string> Verletzt(const Ansicht& a);
