// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pruefung.h"

#include "Fassungen.h"

// Judges a composed answer and turns the outcome into the texts for the window. In term mode the
// check rebuilds the problem's whole catalogue and looks for the answer in it; nothing is cached,
// so the record must still hold the operands the problem was posed with.
bool Pruefe(const TAufgabe& aufgabe, TAufgabenart modus, const std::string& antwort) {
    if (modus == aaSprechgestalt) {
        return antwort == Termtext(aufgabe) + " ";
    }
    TFassungsliste liste;
    std::int32_t anzahl = 0;
    Fassungen(aufgabe, anzahl, liste);
    bool richtig = false;
    for (std::int32_t reihe = 1; reihe <= anzahl; ++reihe) {
        const std::string& fassung = liste[static_cast<std::size_t>(reihe)];
        // The accepted form is the wording followed by one blank, as every
        // appended block is; compared in place, without building the form.
        const bool gleich = antwort.size() == fassung.size() + 1 && antwort.starts_with(fassung) &&
                            antwort.back() == ' ';
        richtig = richtig || gleich;
    }
    return richtig;
}

std::int32_t Termwert(const TAufgabe& aufgabe) {
    switch (aufgabe.Rechenart) {
        case raAdd:
            return aufgabe.Zahl1 + aufgabe.Zahl2;
        case raSub:
            return aufgabe.Zahl1 - aufgabe.Zahl2;
        case raMult:
            // Operands are drawn up to 9999, so the largest product is 9999 * 9999 = 99,980,001,
            // well inside 32 bits.
            return aufgabe.Zahl1 * aufgabe.Zahl2;
        case raDiv:
            return aufgabe.Zahl1 / aufgabe.Zahl2;
    }
    return 0;
}

std::string Urteilstext(bool richtig) {
    return richtig ? TextRichtig : TextFalsch;
}

std::string Werttext(std::int32_t wert) {
    return WertVorsatz + Zahltext(wert);
}
