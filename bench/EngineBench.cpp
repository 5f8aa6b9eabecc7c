// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the engine's operations. The floor for a division problem is a bare
// loop making the draws and remainder tests of an average division problem
// (965 pairs) with the same generator; NeueAufgabe should stay close to it.
//
//   build/bench/engine_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "Aufgabe.h"
#include "Bausteine.h"
#include "Fassungen.h"
#include "Pruefung.h"
#include "Zufall.h"

namespace {

void NeueAufgabeEinzeln(benchmark::State& state) {
    const auto art = static_cast<TRechenart>(state.range(0));
    TAufgabe aufgabe;
    for (auto _ : state) {
        NeueAufgabe(aufgabe, art == raAdd, art == raSub, art == raMult, art == raDiv, aaTerm);
        benchmark::DoNotOptimize(aufgabe);
    }
}
BENCHMARK(NeueAufgabeEinzeln)->ArgName("kind")->DenseRange(raAdd, raDiv);

void DivisionBoden(benchmark::State& state) {
    constexpr int PaareImMittel = 965;
    for (auto _ : state) {
        Zufall::SaeeAusUhr();
        std::int32_t ganz = 0;
        for (int paar = 0; paar < PaareImMittel; ++paar) {
            const std::int32_t zahl1 = Zufall::Ziehe(10000);
            const std::int32_t zahl2 = Zufall::Ziehe(9999) + 1;
            ganz += zahl1 % zahl2 == 0;
        }
        benchmark::DoNotOptimize(ganz);
    }
}
BENCHMARK(DivisionBoden);

TAufgabe Gestellt(TAufgabenart modus, bool nurAddition = false) {
    TAufgabe aufgabe;
    NeueAufgabe(aufgabe, true, !nurAddition, !nurAddition, !nurAddition, modus);
    return aufgabe;
}

void BausteinListeModus(benchmark::State& state) {
    const auto modus = static_cast<TAufgabenart>(state.range(0));
    TAufgabe aufgabe = Gestellt(modus);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BausteinListe(aufgabe, modus));
    }
}
BENCHMARK(BausteinListeModus)->ArgName("mode")->DenseRange(aaTerm, aaSprechgestalt);

void GezeigteFassungAddition(benchmark::State& state) {
    const TAufgabe aufgabe = Gestellt(aaSprechgestalt, true);  // the longest catalogue
    for (auto _ : state) {
        benchmark::DoNotOptimize(GezeigteFassung(aufgabe));
    }
}
BENCHMARK(GezeigteFassungAddition);

void PruefeModus(benchmark::State& state) {
    const auto modus = static_cast<TAufgabenart>(state.range(0));
    const TAufgabe aufgabe = Gestellt(modus, true);
    // Right in the last wording, so that every comparison runs in full.
    std::int32_t anzahl = 0;
    TFassungsliste liste;
    Fassungen(aufgabe, anzahl, liste);
    const std::string antwort =
        (modus == aaTerm ? liste[static_cast<std::size_t>(anzahl)] : Termtext(aufgabe)) + " ";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Pruefe(aufgabe, modus, antwort));
    }
}
BENCHMARK(PruefeModus)->ArgName("mode")->DenseRange(aaTerm, aaSprechgestalt);

void TermwertMult(benchmark::State& state) {
    TAufgabe aufgabe = Gestellt(aaTerm);
    aufgabe.Rechenart = raMult;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Termwert(aufgabe));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(TermwertMult);

}  // namespace

BENCHMARK_MAIN();
