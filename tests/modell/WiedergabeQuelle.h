// SPDX-License-Identifier: GPL-3.0-or-later
// The draws of a recorded event, given back in order when a view replays it: a
// seeding or a draw from another range than recorded, or one too many, is a
// difference, and so is a recorded one that was not made.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "GesteuerteQuelle.h"
#include "ZufallSteuerung.h"

class WiedergabeQuelle : public Zufall::Quelle {
  public:
    WiedergabeQuelle() { Zufall::SetzeQuelle(this); }
    ~WiedergabeQuelle() override { Zufall::SetzeQuelle(nullptr); }
    WiedergabeQuelle(const WiedergabeQuelle&) = delete;
    WiedergabeQuelle& operator=(const WiedergabeQuelle&) = delete;

    void Setze(const std::vector<Zug>& zuege) {
        rest.assign(zuege.begin(), zuege.end());
        fehler.clear();
    }

    void Gesaet(std::uint64_t) override { Naechster(0); }

    std::int32_t Ziehe(std::int32_t n) override { return Naechster(n); }

    std::deque<Zug> rest;  // recorded, not yet made
    std::string fehler;    // the first difference, if any

  private:
    std::int32_t Naechster(std::int32_t grenze) {
        if (rest.empty() || rest.front().grenze != grenze) {
            if (fehler.empty()) {
                const std::string gemacht =
                    grenze == 0 ? "a seeding" : "a draw from [0, " + std::to_string(grenze) + ")";
                const std::string erwartet =
                    rest.empty() ? "none" : "[0, " + std::to_string(rest.front().grenze) + ")";
                fehler = gemacht + " where the model has " + erwartet;
            }
            return 0;
        }
        const std::int32_t wert = rest.front().wert;
        rest.pop_front();
        return wert;
    }
};
