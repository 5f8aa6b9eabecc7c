// SPDX-License-Identifier: GPL-3.0-or-later
// Hooks for tests and benchmarks: replace the clock that seeds the shared
// generator, or script its draws. The program itself never calls these.
#pragma once

#include <cstdint>
#include <functional>

namespace Zufall {

// Replaces the clock that seeds the generator; an empty function restores the
// system clock (nanoseconds since the epoch).
void SetzeUhr(std::function<std::uint64_t()> uhr);

// A stand-in for the built-in generator: it is told of every seeding and
// answers every draw.
class Quelle {
  public:
    virtual ~Quelle() = default;
    virtual void Gesaet(std::uint64_t saat) = 0;
    virtual std::int32_t Ziehe(std::int32_t n) = 0;
};

// Routes seeding and draws to the given source; nullptr restores the built-in
// generator. The source must outlive its use.
void SetzeQuelle(Quelle* quelle);

}  // namespace Zufall
