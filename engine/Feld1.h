// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed-size array whose slots are numbered from 1, so that the code can
// name them as the record does: Bausteine[13] is slot 13.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

template <typename T, std::size_t N>
class Feld1 {
  public:
    static constexpr std::size_t Anzahl = N;

    constexpr T& operator[](std::size_t nummer) {
        assert(nummer >= 1 && nummer <= N);
        return werte_[nummer - 1];
    }
    constexpr const T& operator[](std::size_t nummer) const {
        assert(nummer >= 1 && nummer <= N);
        return werte_[nummer - 1];
    }

    constexpr auto begin() { return werte_.begin(); }
    constexpr auto end() { return werte_.end(); }
    constexpr auto begin() const { return werte_.begin(); }
    constexpr auto end() const { return werte_.end(); }

    bool operator==(const Feld1&) const = default;

  private:
    std::array<T, N> werte_{};
};
