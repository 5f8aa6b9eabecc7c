// SPDX-License-Identifier: GPL-3.0-or-later
// The window's handlers for the page, behind a handful of plain C functions:
// the page holds one TAufgabe, as the window does, and calls a handler for each
// event; the handler reads and writes the page's controls through the page's
// imports. Texts pass through linear memory as UTF-8: the engine's with their
// length, the page's through the input buffer. Nothing of the rules is written
// here, nor anything of the handlers' steps.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Aufgabe.h"
#include "Handler.h"
#include "ZufallSteuerung.h"

#define EXPORT(name) extern "C" __attribute__((export_name(#name)))
#define IMPORT(name) extern "C" __attribute__((import_module("seite"), import_name(#name)))

// The page's seed source, and its script of draws for the tests. A seed
// crosses as two 32-bit halves, high first, or in memory: a browser without
// BigInt can pass no 64-bit number to WebAssembly or take one from it.
IMPORT(saat) void SeiteSaat(std::uint64_t* saat);
IMPORT(gesaet) void SeiteGesaet(std::uint32_t hoch, std::uint32_t tief);
IMPORT(ziehe) std::int32_t SeiteZiehe(std::int32_t n);

// The page's controls, each named by its id; a text that the page gives back
// stands in the input buffer, its length in bytes the result.
IMPORT(angekreuzt) bool SeiteAngekreuzt(const char* name);
IMPORT(ankreuzen) void SeiteAnkreuzen(const char* name, bool an);
IMPORT(beschriftung) std::size_t SeiteBeschriftung(const char* name);
IMPORT(beschrifte) void SeiteBeschrifte(const char* name, const char* text, std::size_t laenge);
IMPORT(zeige) void SeiteZeige(const char* name, bool sichtbar);
IMPORT(aktiviere) void SeiteAktiviere(const char* name, bool an);
// The blocks, each text ended by a zero byte.
IMPORT(fuelle_liste) void SeiteFuelleListe(const char* texte, std::size_t laenge, int anzahl);
// -1 when no block is selected.
IMPORT(gewaehlter_baustein) int SeiteGewaehlterBaustein();
IMPORT(sage) void SeiteSage(const char* text, std::size_t laenge);
IMPORT(schliesse) void SeiteSchliesse();

namespace {

std::vector<char> eingabe;

std::string Eingabe(std::size_t laenge) {
    return {eingabe.data(), laenge};
}

class Seite : public TSteuerelemente {
  public:
    bool Angekreuzt(TControl control) const override { return SeiteAngekreuzt(Name(control)); }
    void Ankreuzen(TControl control, bool an) override { SeiteAnkreuzen(Name(control), an); }
    std::string Beschriftung(TControl control) const override {
        return Eingabe(SeiteBeschriftung(Name(control)));
    }
    void Beschrifte(TControl control, std::string_view text) override {
        SeiteBeschrifte(Name(control), text.data(), text.size());
    }
    void Zeige(TControl control, bool sichtbar) override { SeiteZeige(Name(control), sichtbar); }
    void Aktiviere(TControl control, bool an) override { SeiteAktiviere(Name(control), an); }
    void FuelleListe(const std::vector<std::string>& bausteine) override {
        std::string texte;
        for (const std::string& baustein : bausteine) {
            texte += baustein;
            texte.push_back('\0');
        }
        SeiteFuelleListe(texte.data(), texte.size(), static_cast<int>(bausteine.size()));
    }
    std::optional<std::string> GewaehlterBaustein() const override {
        const int laenge = SeiteGewaehlterBaustein();
        if (laenge < 0) {
            return std::nullopt;
        }
        return Eingabe(static_cast<std::size_t>(laenge));
    }
    void Sage(std::string_view text) override { SeiteSage(text.data(), text.size()); }
    void Schliesse() override { SeiteSchliesse(); }
};

Seite seite;

class SkriptQuelle : public Zufall::Quelle {
  public:
    void Gesaet(std::uint64_t saat) override {
        SeiteGesaet(static_cast<std::uint32_t>(saat >> 32), static_cast<std::uint32_t>(saat));
    }
    std::int32_t Ziehe(std::int32_t n) override { return SeiteZiehe(n); }
};

SkriptQuelle skript;

}  // namespace

// Room for the page's texts.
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

// The handlers, each on the page's one TAufgabe, exported as handler_<name>.
#define SPRECHGESTALT_ALS_EXPORT(name)                          \
    EXPORT(handler_##name) void name##Fuer(TAufgabe* aufgabe) { \
        Handler::name(*aufgabe, seite);                         \
    }
SPRECHGESTALT_HANDLER(SPRECHGESTALT_ALS_EXPORT)
#undef SPRECHGESTALT_ALS_EXPORT

// What raises each handler, for the page to wire its controls and keys: a line
// of the source's name and the handler's per row, ended by a zero byte. Written
// by the compiler: built at the page's start, the text cost WebKit several
// milliseconds in code run for the first time.
EXPORT(ausloeser) const char* Ausloeser() {
#define SPRECHGESTALT_ALS_ZEILE(quelle, handler) #quelle " " #handler "\n"
    return SPRECHGESTALT_AUSLOESER(SPRECHGESTALT_ALS_ZEILE);
#undef SPRECHGESTALT_ALS_ZEILE
}

// In WebAssembly the system clock counts whole milliseconds, so a new problem
// and the shuffle after it would share a seed; the page's source mixes its
// high-resolution time with the browser's random source.
EXPORT(setze_saatquelle) void SetzeSaatquelle(bool an) {
    if (an) {
        Zufall::SetzeUhr([] {
            std::uint64_t saat = 0;
            SeiteSaat(&saat);
            return saat;
        });
    } else {
        Zufall::SetzeUhr({});
    }
}

// Scripted draws for the page's tests; off gives the draws back to the
// built-in generator.
EXPORT(setze_skript) void SetzeSkript(bool an) {
    Zufall::SetzeQuelle(an ? &skript : nullptr);
}
