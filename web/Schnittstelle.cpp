// SPDX-License-Identifier: GPL-3.0-or-later
// The engine for the page, unchanged, behind a handful of plain C functions:
// the page holds one TAufgabe, as the window does, and its loader
// (Engine.mjs) wraps these calls. Texts pass through linear memory as UTF-8:
// the page writes its own into the input buffer, and reads the engine's from
// the output buffer, each text ended by a zero byte. Nothing of the rules is
// written here.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Aufgabe.h"
#include "Bausteine.h"
#include "Fassungen.h"
#include "Pruefung.h"
#include "ZufallSteuerung.h"

#define EXPORT(name) extern "C" __attribute__((export_name(#name)))
#define IMPORT(name) extern "C" __attribute__((import_module("seite"), import_name(#name)))

// The page's seed source, and its script of draws for the tests.
IMPORT(saat) std::uint64_t SeiteSaat();
IMPORT(gesaet) void SeiteGesaet(std::uint64_t saat);
IMPORT(ziehe) std::int32_t SeiteZiehe(std::int32_t n);

namespace {

std::vector<char> eingabe;
std::string ausgabe;

// A text for the page to read from the output buffer.
void Gib(std::string_view text) {
    ausgabe.assign(text);
    ausgabe.push_back('\0');
}

// The n-th text of the input buffer.
std::string Eingabe(int n) {
    const char* text = eingabe.data();
    for (; n > 0; --n)
        text += std::char_traits<char>::length(text) + 1;
    return text;
}

TAufgabenart Modus(int modus) {
    return static_cast<TAufgabenart>(modus);
}

class SkriptQuelle : public Zufall::Quelle {
  public:
    void Gesaet(std::uint64_t saat) override { SeiteGesaet(saat); }
    std::int32_t Ziehe(std::int32_t n) override { return SeiteZiehe(n); }
};

SkriptQuelle skript;

}  // namespace

// Room for the page's texts: it writes them here, each ended by a zero byte.
EXPORT(eingabe) char* EingabePuffer(std::size_t bytes) {
    eingabe.resize(bytes);
    return eingabe.data();
}

EXPORT(aufgabe_neu) TAufgabe* AufgabeNeu() {
    return new TAufgabe();
}

EXPORT(aufgabe_frei) void AufgabeFrei(TAufgabe* aufgabe) {
    delete aufgabe;
}

EXPORT(neue_aufgabe)
bool NeueAufgabeFuer(TAufgabe* aufgabe, bool add, bool sub, bool mult, bool div, int modus) {
    return NeueAufgabe(*aufgabe, add, sub, mult, div, Modus(modus));
}

EXPORT(termtext) void TermtextFuer(const TAufgabe* aufgabe) {
    Gib(Termtext(*aufgabe));
}

// The blocks, one text each.
EXPORT(bausteine) int BausteineFuer(TAufgabe* aufgabe, int modus) {
    const std::vector<std::string> liste = BausteinListe(*aufgabe, Modus(modus));
    ausgabe.clear();
    for (const std::string& baustein : liste) {
        ausgabe += baustein;
        ausgabe.push_back('\0');
    }
    return static_cast<int>(liste.size());
}

// The engine's last texts, each ended by a zero byte.
EXPORT(ausgabe) const char* Ausgabe() {
    return ausgabe.data();
}

EXPORT(ausgabe_laenge) std::size_t AusgabeLaenge() {
    return ausgabe.size();
}

EXPORT(gezeigte_fassung) void GezeigteFassungFuer(const TAufgabe* aufgabe) {
    Gib(GezeigteFassung(*aufgabe));
}

// The answer and the block, as the first two input texts.
EXPORT(antwort_anhaengen) void AntwortAnhaengenFuer() {
    Gib(AntwortAnhaengen(Eingabe(0), Eingabe(1)));
}

// The answer, as the first input text.
EXPORT(pruefe) bool PruefeFuer(const TAufgabe* aufgabe, int modus) {
    return Pruefe(*aufgabe, Modus(modus), Eingabe(0));
}

EXPORT(termwert) std::int32_t TermwertFuer(const TAufgabe* aufgabe) {
    return Termwert(*aufgabe);
}

EXPORT(urteilstext) void UrteilstextFuer(bool richtig) {
    Gib(Urteilstext(richtig));
}

EXPORT(werttext) void WerttextFuer(std::int32_t wert) {
    Gib(Werttext(wert));
}

EXPORT(aa_term) int AaTerm() {
    return aaTerm;
}

EXPORT(aa_sprechgestalt) int AaSprechgestalt() {
    return aaSprechgestalt;
}

// In WebAssembly the system clock counts whole milliseconds, so a new problem
// and the shuffle after it would share a seed; the page's source mixes its
// high-resolution time with the browser's random source.
EXPORT(setze_saatquelle) void SetzeSaatquelle(bool an) {
    if (an) {
        Zufall::SetzeUhr(SeiteSaat);
    } else {
        Zufall::SetzeUhr({});
    }
}

// Scripted draws for the page's tests; off gives the draws back to the
// built-in generator.
EXPORT(setze_skript) void SetzeSkript(bool an) {
    Zufall::SetzeQuelle(an ? &skript : nullptr);
}
