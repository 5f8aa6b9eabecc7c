// SPDX-License-Identifier: GPL-3.0-or-later
// A replacement clock for the shared generator: a counter, so that every run
// draws the same sequence.
#pragma once

#include <cstdint>

#include "ZufallSteuerung.h"

// Replaces the clock by a counter, so that every run draws the same sequence.
class FesteUhr {
  public:
    explicit FesteUhr(std::uint64_t start) {
        Zufall::SetzeUhr([zeit = start]() mutable { return zeit++; });
    }
    ~FesteUhr() { Zufall::SetzeUhr({}); }
    FesteUhr(const FesteUhr&) = delete;
    FesteUhr& operator=(const FesteUhr&) = delete;
};
