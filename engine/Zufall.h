// SPDX-License-Identifier: GPL-3.0-or-later
// The random generator shared by the whole engine.
//
// It is seeded from the clock, at nanosecond resolution, at the start of every
// new problem and at the start of every shuffle of the block order, and
// nowhere else. Every draw is a uniform integer in [0, n), without modulo bias.
#pragma once

#include <cstdint>

namespace Zufall {

// Seeds the generator afresh from the clock.
void SaeeAusUhr();

// A uniform integer in [0, n); n must be at least 1.
std::int32_t Ziehe(std::int32_t n);

}  // namespace Zufall
