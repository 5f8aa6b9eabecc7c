// SPDX-License-Identifier: GPL-3.0-or-later
// The engine for the page, unchanged: its record of the current problem and
// every operation the page's handlers need, bound for JavaScript. The page holds
// one TAufgabe, as the window does; nothing of the rules is written here.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Aufgabe.h"
#include "Bausteine.h"
#include "Fassungen.h"
#include "Pruefung.h"
#include "ZufallSteuerung.h"

namespace {

using emscripten::val;

// In WebAssembly the system clock counts whole milliseconds, so a new problem
// and the shuffle after it would share a seed. The page passes a seed source of
// its own: a function that returns a fresh 64-bit seed as a BigInt, made of the
// page's high-resolution time and the browser's random source.
void SetzeSaatquelle(val quelle) {
    Zufall::SetzeUhr([quelle]() { return quelle().as<std::uint64_t>(); });
}

// Scripted draws for the page's tests: every seeding and draw goes to the
// given object's methods gesaet(seed) and ziehe(n).
class SkriptQuelle : public Zufall::Quelle {
  public:
    explicit SkriptQuelle(val skript) : skript_(std::move(skript)) {}
    void Gesaet(std::uint64_t saat) override { skript_.call<void>("gesaet", saat); }
    std::int32_t Ziehe(std::int32_t n) override { return skript_.call<std::int32_t>("ziehe", n); }

  private:
    val skript_;
};

std::unique_ptr<SkriptQuelle> skript;

// null gives the draws back to the built-in generator.
void SetzeSkript(val quelle) {
    skript = quelle.isNull() ? nullptr : std::make_unique<SkriptQuelle>(std::move(quelle));
    Zufall::SetzeQuelle(skript.get());
}

bool NeueAufgabeFuer(TAufgabe& aufgabe, bool add, bool sub, bool mult, bool div, int modus) {
    return NeueAufgabe(aufgabe, add, sub, mult, div, static_cast<TAufgabenart>(modus));
}

std::vector<std::string> BausteinListeFuer(TAufgabe& aufgabe, int modus) {
    return BausteinListe(aufgabe, static_cast<TAufgabenart>(modus));
}

bool PruefeFuer(const TAufgabe& aufgabe, int modus, const std::string& antwort) {
    return Pruefe(aufgabe, static_cast<TAufgabenart>(modus), antwort);
}

}  // namespace

EMSCRIPTEN_BINDINGS(sprechgestalt) {
    emscripten::register_vector<std::string>("Texte");
    emscripten::class_<TAufgabe>("TAufgabe").constructor<>();
    emscripten::constant("aaTerm", static_cast<int>(aaTerm));
    emscripten::constant("aaSprechgestalt", static_cast<int>(aaSprechgestalt));
    emscripten::function("NeueAufgabe", &NeueAufgabeFuer);
    emscripten::function("Termtext", &Termtext);
    emscripten::function("BausteinListe", &BausteinListeFuer);
    emscripten::function("GezeigteFassung", &GezeigteFassung);
    emscripten::function("AntwortAnhaengen", &AntwortAnhaengen);
    emscripten::function("Pruefe", &PruefeFuer);
    emscripten::function("Termwert", &Termwert);
    emscripten::function("Urteilstext", &Urteilstext);
    emscripten::function("Werttext", &Werttext);
    emscripten::function("SetzeSaatquelle", &SetzeSaatquelle);
    emscripten::function("SetzeSkript", &SetzeSkript);
}
