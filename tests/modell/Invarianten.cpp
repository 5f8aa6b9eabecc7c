// SPDX-License-Identifier: GPL-3.0-or-later
#include "Invarianten.h"

// Puts one snapshot through a fixed row of independent checks and collects the sentence of each
// that fails. A failed check does not stop the later ones, so one wrong snapshot can yield several
// sentences, in the order of the checks.
std::vector<std::string> Verletzt(const Ansicht& a) {
    std::vector<std::string> verletzt;
    const auto gilt = [&verletzt](bool bedingung, const char* satz) {
        if (!bedingung) {
            verletzt.emplace_back(satz);
        }
    };
    gilt(a.pruefeSichtbar == a.prfe1An, "bPruefe shown exactly when Prfe1 is enabled");
    gilt(a.wiederholeSichtbar == a.wiederhole1An,
         "bWiederhole shown exactly when Wiederhole1 is enabled");
    gilt(!(a.bild1 && a.bild2), "at most one picture");
    gilt(!((a.bild1 || a.bild2) && a.pruefeSichtbar), "a picture only while Prüfe is hidden");
    // An implication written as "not A, or B": text in panel 2 demands both "OK" and bild1.
    gilt(a.panel2.empty() || (a.panel0 == "OK" && a.bild1),
         "panel 2 is empty except in Judged right");
    gilt(!a.pruefeSichtbar || (a.panel0.empty() && a.panel2.empty()),
         "both panels empty while Prüfe is open");
    gilt(a.mTW != a.mWT, "exactly one mode item checked");
    gilt(a.memoSichtbar == a.mWT, "Memo shown exactly in mode aaSprechgestalt");
    gilt(a.lTermAn == !a.mWT, "lTerm disabled exactly in mode aaSprechgestalt");
    return verletzt;
}
