// SPDX-License-Identifier: GPL-3.0-or-later
// The shared handlers against the reference model: random sequences of
// everything a pupil can do, on controls in memory (Folge.h).
//
// A failure names its seed; MODELL_SEED=<seed> runs that one sequence.
// MODELL_SEQUENZEN and MODELL_EREIGNISSE set a larger run. MODELL_EXPORT=<file>
// writes the sequences, with the draws of each event and the snapshot after
// it, as JSON, for the page's replay: the page is held against the same model.
// A failure names the fields in which the window and the model differ.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "Folge.h"

namespace {

int Umgebung(const char* name, int vorgabe) {
    const char* wert = std::getenv(name);
    return wert != nullptr ? std::atoi(wert) : vorgabe;
}

TEST(Modell, RandomSequencesOfTheHandlersMatchTheModel) {
    const int einzeln = Umgebung("MODELL_SEED", -1);
    const int sequenzen = einzeln >= 0 ? 1 : Umgebung("MODELL_SEQUENZEN", 1000);
    const int ereignisse = Umgebung("MODELL_EREIGNISSE", 200);
    const char* datei = std::getenv("MODELL_EXPORT");
    std::vector<Folge> folgen;
    int fehlgeschlagen = 0;
    for (int i = 0; i < sequenzen; ++i) {
        Folge folge =
            ErzeugeFolge(static_cast<std::uint32_t>(einzeln >= 0 ? einzeln : i), ereignisse);
        if (!folge.fehler.empty() && fehlgeschlagen++ == 0) {
            ADD_FAILURE() << folge.fehler << "run it alone with MODELL_SEED=" << folge.saat;
        }
        if (datei != nullptr) {
            folgen.push_back(std::move(folge));
        }
    }
    if (fehlgeschlagen > 0) {
        ADD_FAILURE() << fehlgeschlagen << " of " << sequenzen
                      << " sequences parted from the model, the first as above";
    }
    // Written also where the model and the handlers part, each sequence up to
    // where it parted, so that the page's replay can follow a handler's fault.
    if (datei != nullptr) {
        std::ofstream ziel(datei);
        ziel << AlsJson(folgen);
        ASSERT_TRUE(ziel.good()) << datei;
    }
}

}  // namespace
