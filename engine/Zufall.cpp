// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zufall.h"

#include <cassert>
#include <chrono>
#include <utility>

#include "ZufallSteuerung.h"

namespace Zufall {
namespace {

// SplitMix64: one 64-bit word of state, cheap to seed, so that a shuffle's
// re-seeding costs next to nothing.
class SplitMix64 {
  public:
    void Saee(std::uint64_t saat) { zustand_ = Mische(saat); }
    std::uint64_t Naechste() { return Mische(zustand_ += 0x9E3779B97F4A7C15ULL); }

  private:
    static std::uint64_t Mische(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    std::uint64_t zustand_ = 0;
};

SplitMix64 generator;
Quelle* skript = nullptr;
std::function<std::uint64_t()> ersatzUhr;

std::uint64_t Systemuhr() {
    // Nanoseconds: a new problem and the shuffle after it run within the same
    // millisecond, and must not share a seed.
    const auto seitEpoche = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(seitEpoche).count());
}

// Lemire's multiply-and-reject: uniform in [0, n), rarely needs a division.
std::int32_t Gleichverteilt(std::uint32_t n) {
    std::uint64_t produkt = (generator.Naechste() >> 32) * n;
    auto rest = static_cast<std::uint32_t>(produkt);
    if (rest < n) {
        const std::uint32_t schwelle = (0u - n) % n;
        while (rest < schwelle) {
            produkt = (generator.Naechste() >> 32) * n;
            rest = static_cast<std::uint32_t>(produkt);
        }
    }
    return static_cast<std::int32_t>(produkt >> 32);
}

}  // namespace

void SaeeAusUhr() {
    const std::uint64_t saat = ersatzUhr ? ersatzUhr() : Systemuhr();
    if (skript != nullptr) {
        skript->Gesaet(saat);
        return;
    }
    generator.Saee(saat);
}

std::int32_t Ziehe(std::int32_t n) {
    assert(n >= 1);
    if (skript != nullptr) {
        return skript->Ziehe(n);
    }
    return Gleichverteilt(static_cast<std::uint32_t>(n));
}

void SetzeUhr(std::function<std::uint64_t()> uhr) {
    ersatzUhr = std::move(uhr);
}

void SetzeQuelle(Quelle* quelle) {
    skript = quelle;
}

}  // namespace Zufall
