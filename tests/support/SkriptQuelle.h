// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted stand-in for the shared generator: it answers each draw from a
// list and records every seeding ("saat") and the bound of every draw, so that
// a test can assert the exact order and bounds of all draws. A draw beyond the
// end of the list ends the test at once: the code under test may redraw until
// it likes an answer, and an endless stream of zeros would never end.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FesteUhr.h"
#include "ZufallSteuerung.h"

class SkriptQuelle : public Zufall::Quelle {
  public:
    explicit SkriptQuelle(std::vector<std::int32_t> antworten) : antworten_(std::move(antworten)) {
        Zufall::SetzeQuelle(this);
    }
    ~SkriptQuelle() override { Zufall::SetzeQuelle(nullptr); }
    SkriptQuelle(const SkriptQuelle&) = delete;
    SkriptQuelle& operator=(const SkriptQuelle&) = delete;

    void Gesaet(std::uint64_t saat) override {
        protokoll.push_back("saat");
        saaten.push_back(saat);
    }

    std::int32_t Ziehe(std::int32_t n) override {
        protokoll.push_back(std::to_string(n));
        if (naechste_ >= antworten_.size()) {
            ADD_FAILURE() << "the script has no answer left for a draw from [0, " << n << ")";
            std::abort();
        }
        const std::int32_t antwort = antworten_[naechste_++];
        EXPECT_TRUE(antwort >= 0 && antwort < n)
            << "scripted " << antwort << " for [0, " << n << ")";
        return antwort;
    }

    bool AllesGezogen() const { return naechste_ == antworten_.size(); }

    std::vector<std::string> protokoll;
    std::vector<std::uint64_t> saaten;  // the clock reading of every seeding

  private:
    std::vector<std::int32_t> antworten_;
    std::size_t naechste_ = 0;
};
