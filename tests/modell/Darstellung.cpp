// SPDX-License-Identifier: GPL-3.0-or-later
#include "Darstellung.h"

#include <cstdio>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// The branches are chosen at compile time by exact type, so the loop is not compiled for a bool or
// an int. Any type not named here is taken for a list of strings.
template <typename Wert>
std::string AlsJson(const Wert& wert) {
    if constexpr (std::is_same_v<Wert, bool>) {
        return wert ? "true" : "false";
    } else if constexpr (std::is_same_v<Wert, int>) {
        return std::to_string(wert);
    } else if constexpr (std::is_same_v<Wert, std::string>) {
        return JsonText(wert);
    } else {
        std::string liste = "[";
        for (const std::string& text : wert) {
            liste += (liste.size() > 1 ? "," : "") + JsonText(text);
        }
        return liste + "]";
    }
}

}  // namespace

std::string JsonText(std::string_view text) {
    std::string json = "\"";
    for (const char zeichen : text) {
        if (zeichen == '"' || zeichen == '\\') {
            json += '\\';
            json += zeichen;
        } else if (static_cast<unsigned char>(zeichen) < 0x20) {
            char kode[8];
            std::snprintf(kode, sizeof kode, "\\u%04x", zeichen);
            json += kode;
        } else {
            json += zeichen;
        }
    }
    return json + '"';
}

std::string Json(const Ansicht& a) {
    std::string json = "{";
    JedesFeld(a, [&json](const char* name, const auto& wert) {
        json += (json.size() > 1 ? "," : "") + JsonText(name) + ":" + AlsJson(wert);
    });
    return json + "}";
}

// Keeps the window's values as JSON in a first pass and compares them by position in a second, so
// JedesFeld must visit the fields in the same order both times. Equal snapshots give an empty
// text.
std::string Unterschiede(const Ansicht& fenster, const Ansicht& modell) {
    std::vector<std::pair<const char*, std::string>> werte;
    JedesFeld(fenster, [&werte](const char* name, const auto& wert) {
        werte.emplace_back(name, AlsJson(wert));
    });
    std::string zeilen;
    std::size_t feld = 0;
    JedesFeld(modell, [&](const char* name, const auto& wert) {
        const std::string soll = AlsJson(wert);
        if (werte[feld].second != soll) {
            zeilen += std::string("  ") + name + ": the window shows " + werte[feld].second +
                      ", the model holds " + soll + "\n";
        }
        ++feld;
    });
    return zeilen;
}

// A failure shows the snapshot as its JSON, every field by name.
void PrintTo(const Ansicht& a, std::ostream* os) {
    *os << Json(a);
}
