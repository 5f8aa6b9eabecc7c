// SPDX-License-Identifier: GPL-3.0-or-later
#include "Folge.h"

#include <algorithm>
#include <random>
#include <sstream>
#include <stdexcept>

#include "Darstellung.h"
#include "Handler.h"
#include "Referenzmodell.h"
#include "Speicherfenster.h"

namespace {

using enum TControl;

// The position is the number by which the reference model knows the box, so a new order here would
// tick the wrong kind in the model.
constexpr TControl Kaestchen[] = {cbAdd, cbSub, cbMult, cbDiv};

// An event with what it needs, and its account in words.
Schritt Als(std::string wie, Ereignis::Art art, std::string mit = {},
            std::vector<int> zeilen = {}) {
    // Control and text keep their defaults; An or the caller fills them for the kinds of event
    // that use them.
    Schritt schritt;
    schritt.wie = std::move(wie);
    schritt.ereignis.art = art;
    schritt.ereignis.mit = std::move(mit);
    schritt.ereignis.zeilen = std::move(zeilen);
    return schritt;
}

Schritt An(std::string wie, Ereignis::Art art, TControl control) {
    Schritt schritt = Als(std::move(wie), art);
    schritt.ereignis.control = control;
    return schritt;
}

// The next event, chosen at random among what a pupil can do now.
Schritt Waehle(const Referenzmodell& modell, std::mt19937& zufall) {
    // Both bounds are inclusive, so wuerfel(4) gives 0 to 3. n must be at least 1, which is why an
    // empty list is handled before a row is drawn. How the distribution maps its numbers is left
    // to the standard library, so a seed may give another sequence with another library.
    auto wuerfel = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); };
    const int anzahl = modell.anzahlEintraege();
    // The number of cases is the weight of an event: a pick by mouse has 4 of 20, Neu 3 of 20, and
    // typing gets the two values left to default, 18 and 19.
    switch (wuerfel(20)) {
        case 0:
        case 1: {
            const TControl kaestchen = Kaestchen[wuerfel(4)];
            return An(std::string("tick ") + Name(kaestchen), Ereignis::Ankreuzen, kaestchen);
        }
        case 2:
            return Als("Neu by its button", Ereignis::Neu, "knopf");
        case 3:
            return Als("Neu by the menu", Ereignis::Neu, "menue");
        case 4:
            return Als("Neu by Space", Ereignis::Neu, "leertaste");
        case 5:
        case 6:
        case 7:
        case 8: {
            // Row -1 stands for a click into the empty list. It stays an event, so the window and
            // the model must both leave their state alone.
            const int zeile = anzahl == 0 ? -1 : wuerfel(anzahl);
            return Als("pick row " + std::to_string(zeile) + " by mouse", Ereignis::Pick, "maus",
                       {zeile});
        }
        case 9: {
            if (anzahl == 0) {
                return Als("pick by keyboard skipped: empty list", Ereignis::Nichts);
            }
            const int zeile = wuerfel(anzahl);
            return Als("pick row " + std::to_string(zeile) + " by keyboard", Ereignis::Pick,
                       "tastatur", {zeile});
        }
        case 10: {
            std::vector<int> zeilen = modell.richtigeZeilen(zufall);
            // The count is taken before the rows are moved into the step; within one call the
            // order of the two would be unspecified.
            std::string wie =
                "compose a right answer (" + std::to_string(zeilen.size()) + " picks)";
            return Als(std::move(wie), Ereignis::Picks, "maus", std::move(zeilen));
        }
        case 11:
        case 12:
            return Als("Pruefe by its button", Ereignis::Pruefe, "knopf");
        case 13:
            return wuerfel(2) == 0 ? Als("Pruefe by the menu", Ereignis::Pruefe, "menue")
                                   : Als("Pruefe by Alt+P", Ereignis::Pruefe, "kuerzel");
        case 14:
            return Als("Wiederhole by its button", Ereignis::Wiederhole, "knopf");
        case 15:
            return wuerfel(2) == 0 ? Als("Wiederhole by the menu", Ereignis::Wiederhole, "menue")
                                   : Als("Wiederhole by Alt+W", Ereignis::Wiederhole, "kuerzel");
        case 16:
            return An("mode mTW", Ereignis::Modus, mTW);
        case 17:
            return An("mode mWT", Ereignis::Modus, mWT);
        default: {
            if (!modell.memoSichtbar()) {
                return Als("typing skipped: Memo hidden", Ereignis::Nichts);
            }
            // The description is filled in last because it quotes the drawn text.
            Schritt schritt = Als("", Ereignis::Tippen);
            schritt.ereignis.text = wuerfel(2) == 0 ? " 7 + 5" : "x";
            schritt.wie = "type '" + schritt.ereignis.text + "' into Memo";
            return schritt;
        }
    }
}

// The event as the pupil raises it, by the control that the event names: a
// hidden button or a greyed command takes no click, a click into the empty list
// selects nothing and picks nothing.
void Spiele(const Ereignis& e, TSpeicherfenster& fenster, TAufgabe& aufgabe) {
    // Space on a button is its click; Alt and a letter choose a menu command.
    const auto befehl = [&](const char* knopf, const char* punkt) {
        // "knopf" and "leertaste" reach the button, "menue" and "kuerzel" the menu command, so
        // both entries of the handler table are exercised.
        fenster.Betaetige(e.mit == "menue" || e.mit == "kuerzel" ? punkt : knopf, aufgabe);
    };
    switch (e.art) {
        case Ereignis::Ankreuzen:
            // The boxes have no handler: the event flips the tick itself, and the next Neu reads
            // it.
            fenster.Ankreuzen(e.control, !fenster.Angekreuzt(e.control));
            return;
        case Ereignis::Neu:
            befehl("bNeu", "Neu1");
            return;
        case Ereignis::Pick:
        case Ereignis::Picks:
            for (const int zeile : e.zeilen) {
                // Row -1 raises no click here, whereas the model is handed it and has to ignore it
                // by itself.
                if (zeile >= 0) {
                    fenster.Waehle(zeile);
                    fenster.Betaetige("lbAuswahl", aufgabe);
                }
            }
            return;
        case Ereignis::Pruefe:
            befehl("bPruefe", "Prfe1");
            return;
        case Ereignis::Wiederhole:
            befehl("bWiederhole", "Wiederhole1");
            return;
        case Ereignis::Modus:
            // The names of the two mode items are also their entries in the handler table.
            fenster.Betaetige(Name(e.control), aufgabe);
            return;
        case Ereignis::Tippen:
            fenster.Tippe(e.text);
            return;
        case Ereignis::Nichts:
            return;
    }
}

// The event in the reference model, which replays the draws the handlers made.
void Fuehre(const Ereignis& e, Referenzmodell& modell, std::deque<Zug>& zuege) {
    // How the event was raised, e.mit, is not passed on: button, menu and key must have the same
    // effect. The model also receives events on closed controls and has to decide for itself that
    // they do nothing.
    switch (e.art) {
        case Ereignis::Ankreuzen:
            // The distance from the start of the array is the box's number, so cbSub becomes 1.
            modell.ankreuzen(static_cast<int>(std::ranges::find(Kaestchen, e.control) - Kaestchen));
            return;
        case Ereignis::Neu:
            modell.neu(zuege);
            return;
        case Ereignis::Pick:
        case Ereignis::Picks:
            for (const int zeile : e.zeilen) {
                modell.waehle(zeile);
            }
            return;
        case Ereignis::Pruefe:
            modell.pruefe();
            return;
        case Ereignis::Wiederhole:
            modell.wiederhole(zuege);
            return;
        case Ereignis::Modus:
            if (e.control == mTW) {
                modell.modusTerm();
            } else {
                modell.modusWort();
            }
            return;
        case Ereignis::Tippen:
            modell.tippe(e.text);
            return;
        case Ereignis::Nichts:
            return;
    }
}

std::string Json(const Ereignis& e) {
    // Indexed by the event's kind, so the names must keep the order of Ereignis::Art, and a new
    // kind needs its name at the same place.
    static const char* const arten[] = {"ankreuzen",  "neu",   "pick",   "picks", "pruefe",
                                        "wiederhole", "modus", "tippen", "nichts"};
    std::string json = "{\"art\":" + JsonText(arten[e.art]);
    // Keys that do not apply to an event are left out. A pick of row 3 by mouse reads
    // {"art":"pick","mit":"maus","zeilen":[3]}.
    if (!e.mit.empty()) {
        json += ",\"mit\":" + JsonText(e.mit);
    }
    if (e.art == Ereignis::Ankreuzen || e.art == Ereignis::Modus) {
        json += ",\"control\":" + JsonText(Name(e.control));
    }
    if (e.art == Ereignis::Pick || e.art == Ereignis::Picks) {
        json += ",\"zeilen\":[";
        for (std::size_t i = 0; i < e.zeilen.size(); ++i) {
            json += (i > 0 ? "," : "") + std::to_string(e.zeilen[i]);
        }
        json += "]";
    }
    if (e.art == Ereignis::Tippen) {
        json += ",\"text\":" + JsonText(e.text);
    }
    return json + "}";
}

}  // namespace

// Plays random events on the real handlers and on the reference model side by side and compares
// the two after each one. It stops at the first difference, since later ones would only follow
// from it; an empty fehler means that all events agreed.
Folge ErzeugeFolge(std::uint32_t saat, int ereignisse) {
    std::mt19937 zufall(saat);
    // The draws of the handlers have a generator apart from the one that chooses events, so the
    // two streams do not disturb each other, yet both follow from the one seed.
    GesteuerteQuelle quelle(saat ^ 0x5eedu);
    Referenzmodell modell;
    TSpeicherfenster fenster;
    TAufgabe aufgabe;
    Handler::FormCreate(aufgabe, fenster);
    Folge folge;
    folge.saat = saat;
    for (int nummer = 1; nummer <= ereignisse && folge.fehler.empty(); ++nummer) {
        Schritt schritt = Waehle(modell, zufall);
        // Marks where this event's draws begin in the running record. With 5 entries before and 19
        // after, the step below receives the 14 from index 5 on.
        const std::size_t gezogen = quelle.protokoll.size();
        std::ostringstream fehler;
        // The window goes first, because the model replays the draws that the handlers have just
        // made.
        Spiele(schritt.ereignis, fenster, aufgabe);
        try {
            Fuehre(schritt.ereignis, modell, quelle.zuege);
        } catch (const std::logic_error& abweichung) {
            fehler << abweichung.what() << "\n";
        }
        // Copied from the full record, since the replay uses up the queue in quelle.zuege.
        schritt.zuege.assign(quelle.protokoll.begin() + static_cast<std::ptrdiff_t>(gezogen),
                             quelle.protokoll.end());
        // The step keeps what the model expects, not what the window shows, so a later replay is
        // measured against the model.
        schritt.ansicht = modell.erwartet();
        const Ansicht ist = LiesAnsicht(fenster);
        if (ist != schritt.ansicht) {
            fehler << Unterschiede(ist, schritt.ansicht);
        }
        // Draws left over would otherwise be replayed by the next event and blur where the fault
        // arose.
        if (!quelle.zuege.empty()) {
            fehler << "the handlers drew more than the model replayed\n";
        }
        // The step is stored before the message is built, so that the history ends with the event
        // that failed.
        folge.schritte.push_back(std::move(schritt));
        if (!fehler.str().empty()) {
            folge.fehler = "seed " + std::to_string(saat) + ", after event " +
                           std::to_string(nummer) + ":\n" + fehler.str() +
                           Verlauf(folge, folge.schritte.size());
        }
    }
    return folge;
}

std::string Verlauf(const Folge& folge, std::size_t bis) {
    std::string verlauf;
    // Shows at most the last twelve events: for bis = 30 these are indices 18 to 29, printed as 19
    // to 30. The test also keeps the unsigned subtraction from wrapping round for short sequences.
    // bis must not exceed the number of steps.
    for (std::size_t i = bis > 12 ? bis - 12 : 0; i < bis; ++i) {
        verlauf += "  " + std::to_string(i + 1) + ". " + folge.schritte[i].wie + "\n";
    }
    return verlauf;
}

std::string AlsJson(const std::vector<Folge>& folgen) {
    std::string json = "{\"folgen\":[";
    for (std::size_t f = 0; f < folgen.size(); ++f) {
        // One side of the first + has to be a std::string, as two C strings cannot be added.
        json += (f > 0 ? "," : "") + std::string("{\"saat\":") + std::to_string(folgen[f].saat) +
                ",\"schritte\":[";
        const std::vector<Schritt>& schritte = folgen[f].schritte;
        for (std::size_t s = 0; s < schritte.size(); ++s) {
            json += (s > 0 ? "," : "") + std::string("{\"ereignis\":") +
                    Json(schritte[s].ereignis) + ",\"zuege\":[";
            for (std::size_t z = 0; z < schritte[s].zuege.size(); ++z) {
                const Zug& zug = schritte[s].zuege[z];
                // Each draw becomes a pair of its bound and its result, so a draw of 2 below 13 is
                // written [13,2].
                json += (z > 0 ? ",[" : "[") + std::to_string(zug.grenze) + "," +
                        std::to_string(zug.wert) + "]";
            }
            json += "],\"ansicht\":" + Json(schritte[s].ansicht) + "}";
        }
        json += "]}";
    }
    return json + "]}";
}
