// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aufgabe.h"

#include <array>

#include "Zufall.h"

namespace {

constexpr std::array<const char*, AnzahlWortschatz> Wortschatz = {
    "addiere", "subtrahiere", "multipliziere", "dividiere", "zu",       "zur",
    "von",     "mit",         "durch",         "die Zahl",  "der Zahl", "Zahl"};

constexpr std::int32_t Zahlenraum = 10000;  // operands 0 to 9999

// Draws the operands by the rule of the kind. A redraw always replaces both, so
// every admissible pair is equally likely.
void ZieheOperanden(TAufgabe& aufgabe) {
    switch (aufgabe.Rechenart) {
        case raAdd:
        case raMult:
            aufgabe.Zahl1 = Zufall::Ziehe(Zahlenraum);
            aufgabe.Zahl2 = Zufall::Ziehe(Zahlenraum);
            break;
        case raSub:
            do {
                aufgabe.Zahl1 = Zufall::Ziehe(Zahlenraum);
                aufgabe.Zahl2 = Zufall::Ziehe(Zahlenraum);
            } while (aufgabe.Zahl1 < aufgabe.Zahl2);
            break;
        case raDiv:
            do {
                aufgabe.Zahl1 = Zufall::Ziehe(Zahlenraum);
                aufgabe.Zahl2 = Zufall::Ziehe(Zahlenraum - 1) + 1;
            } while (aufgabe.Zahl1 % aufgabe.Zahl2 != 0);
            break;
    }
}

}  // namespace

TAufgabe::TAufgabe() {
    for (std::size_t slot = 1; slot <= AnzahlWortschatz; ++slot) {
        Bausteine[slot] = Wortschatz[slot - 1];
    }
}

bool NeueAufgabe(TAufgabe& aufgabe, bool addition, bool subtraktion, bool multiplikation,
                 bool division, TAufgabenart modus) {
    const std::array<bool, AnzahlRechenarten> angekreuzt = {addition, subtraktion, multiplikation,
                                                            division};
    if (!(addition || subtraktion || multiplikation || division)) {
        return false;
    }
    Zufall::SaeeAusUhr();
    aufgabe.Gewaehlt = false;
    // All four kinds take part in the draw; a pass of an unticked kind still draws
    // its operands and sets its sign, and the next pass overwrites them.
    while (!aufgabe.Gewaehlt) {
        aufgabe.Rechenart = static_cast<TRechenart>(Zufall::Ziehe(AnzahlRechenarten));
        aufgabe.Gewaehlt = angekreuzt[aufgabe.Rechenart];
        ZieheOperanden(aufgabe);
        aufgabe.Zeichen = Rechenzeichen(aufgabe.Rechenart);
    }
    if (modus == aaTerm) {
        aufgabe.Bausteine[SlotTermZahl1] = Zahltext(aufgabe.Zahl1);
        aufgabe.Bausteine[SlotTermZahl2] = Zahltext(aufgabe.Zahl2);
    } else {
        aufgabe.Bausteine[SlotTeilZahl1] = Zahltext(aufgabe.Zahl1);
        aufgabe.Bausteine[SlotTeilZeichen] = aufgabe.Zeichen;
        aufgabe.Bausteine[SlotTeilZahl2] = Zahltext(aufgabe.Zahl2);
    }
    return true;
}

std::string Termtext(const TAufgabe& aufgabe) {
    return Zahltext(aufgabe.Zahl1) + " " + aufgabe.Zeichen + " " + Zahltext(aufgabe.Zahl2);
}
