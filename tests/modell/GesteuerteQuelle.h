// SPDX-License-Identifier: GPL-3.0-or-later
// The generator behind the model test: it answers every draw from the test's
// own seeded generator, preferring the values where faults hide (0, 9999, equal
// operands, whole divisions), and records every seeding and draw, so that the
// reference model can replay them.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "ZufallSteuerung.h"

struct Zug {
    std::int32_t grenze;  // 0 for a seeding
    std::int32_t wert;
};

class GesteuerteQuelle : public Zufall::Quelle {
  public:
    explicit GesteuerteQuelle(std::uint32_t saat) : zufall_(saat) { Zufall::SetzeQuelle(this); }
    ~GesteuerteQuelle() override { Zufall::SetzeQuelle(nullptr); }
    GesteuerteQuelle(const GesteuerteQuelle&) = delete;
    GesteuerteQuelle& operator=(const GesteuerteQuelle&) = delete;

    void Gesaet(std::uint64_t) override {
        zuege.push_back({0, 0});
        protokoll.push_back({0, 0});
    }

    std::int32_t Ziehe(std::int32_t n) override {
        const std::int32_t wert = Waehle(n);
        zuege.push_back({n, wert});
        protokoll.push_back({n, wert});
        return wert;
    }

    std::deque<Zug> zuege;       // drawn but not yet replayed by the model
    std::vector<Zug> protokoll;  // every seeding and draw of the run, in order

  private:
    std::int32_t Gleich(std::int32_t n) {
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(zufall_);
    }

    std::int32_t Waehle(std::int32_t n) {
        const int wuerfel = Gleich(20);
        if (n == 10000) {  // an operand
            const std::int32_t wert = wuerfel == 0   ? 0
                                      : wuerfel == 1 ? 9999
                                      : wuerfel <= 3 ? letzterOperand_
                                                     : Gleich(n);
            letzterOperand_ = wert;
            return wert;
        }
        if (n == 9999 && wuerfel < 12) {  // a divisor that divides the first operand
            const std::int32_t zahl1 = letzterOperand_;
            std::int32_t teiler = 1 + Gleich(9999);
            for (std::int32_t versuch = 0; versuch < 50 && zahl1 % teiler != 0; ++versuch) {
                teiler = 1 + Gleich(std::max(1, std::min(zahl1, 9999)));
            }
            if (zahl1 % teiler != 0) {
                teiler = 1;
            }
            return teiler - 1;
        }
        return Gleich(n);
    }

    std::mt19937 zufall_;
    std::int32_t letzterOperand_ = 0;
};
