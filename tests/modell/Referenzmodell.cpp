// SPDX-License-Identifier: GPL-3.0-or-later
#include "Referenzmodell.h"

#include <algorithm>
#include <stdexcept>

#include "Wortschatz.h"

namespace {

// What each exercise state shows, row by row.
struct Zeile {
    // In erwartet() the first two flags each fill a visible and an enabled property, so the model
    // demands that a button and its command always open and close together.
    bool pruefeOffen, wiederholeOffen, bild1, bild2;
    const char* panel0;
    bool wertText;
};
// Indexed by Zustand, so the rows must stay in the order of that enumeration; the same holds for
// the rows of the transitions below.
constexpr Zeile Zustandstabelle[] = {
    /* Start        */ {false, false, false, false, "", false},
    /* Gestellt     */ {true, false, false, false, "", false},
    /* Richtig      */ {false, true, true, false, "OK", true},
    /* Falsch       */ {false, true, false, true, "falsch", false},
    /* Wiederholung */ {true, true, false, false, "", false},
};

// Where each event leads from each state: a state, Bleibt for "the same", or
// Urteil for "Richtig or Falsch by the judgement".
constexpr int Bleibt = -1, Urteil = -2;
// The columns follow the order of Referenzmodell::Ereignis, and a plain number is a Zustand: 1 is
// Gestellt, 4 is Wiederholung. Repeating from Wiederholung leads back to 4, so a pupil may repeat
// several times in a row.
constexpr int Uebergaenge[5][7] = {
    //             Neu  Pruefe  Wiederh. Pick    Modus   Ankr.   Tippen
    /* Start   */ {1, Bleibt, Bleibt, Bleibt, Bleibt, Bleibt, Bleibt},
    /* Gestellt*/ {1, Urteil, Bleibt, Bleibt, Bleibt, Bleibt, Bleibt},
    /* Richtig */ {1, Bleibt, 4, Bleibt, Bleibt, Bleibt, Bleibt},
    /* Falsch  */ {1, Bleibt, 4, Bleibt, Bleibt, Bleibt, Bleibt},
    /* Wiederh.*/ {1, Urteil, 4, Bleibt, Bleibt, Bleibt, Bleibt},
};

// The two modes, and what the screen reader hears as the pupil chooses one.
struct Modusreihe {
    bool mTW, mWT, lTermAn, memoSichtbar;
    const char* groupBox3;
    const char* ansage;
};
// Row 0 belongs to term_ true and row 1 to term_ false; every lookup relies on this order.
constexpr Modusreihe Modustabelle[] = {
    {true, false, true, false,
     "Die Sprechgestalt lautet:", "Aufgabenart Term zu Sprechgestalt. Die Sprechgestalt lautet:"},
    {false, true, false, true,
     "Der Term lautet:", "Aufgabenart Sprechgestalt zu Term. Der Term lautet:"},
};

// An empty block is heard as such.
std::string Hoerbar(const std::string& text) {
    return text.empty() ? "leer" : text;
}

// Both arrays are indexed by the kind of exercise, 0 to 3, the same index as the check boxes in
// haken_.
const char* const Zeichen[] = {"+", "-", "*", ":"};
const char* const Verben[] = {"addiere", "subtrahiere", "multipliziere", "dividiere"};

// The grammar of the wordings: the verb, then the object and the prepositional
// phrase in either order. The object is the second number in an addition and a
// subtraction and the first in a multiplication and a division; the prepositional
// phrase carries the other.
using Texte = std::vector<std::string>;

Texte Objekte(const std::string& zahl) {
    return {"die Zahl " + zahl, zahl};
}

// Three phrases for an addition, two otherwise. With two objects and two word orders that makes 12
// wordings for an addition and 8 for each other kind, and neu() counts on these numbers.
Texte Praepositionen(int art, const std::string& zahl) {
    switch (art) {
        case 0:
            return {"zur Zahl " + zahl, "zu der Zahl " + zahl, "zu " + zahl};
        case 1:
            return {"von der Zahl " + zahl, "von " + zahl};
        case 2:
            return {"mit der Zahl " + zahl, "mit " + zahl};
        default:
            return {"durch die Zahl " + zahl, "durch " + zahl};
    }
}

// The order of the result matters, because neu() picks from it by a recorded draw. For kind 1 with
// 9 and 4 the first entry is "subtrahiere die Zahl 4 von der Zahl 9".
Texte Wortlaute(int art, int zahl1, int zahl2) {
    const bool objektIstZweite = art <= 1;
    const std::string objekt = std::to_string(objektIstZweite ? zahl2 : zahl1);
    const std::string andere = std::to_string(objektIstZweite ? zahl1 : zahl2);
    Texte vorn, hinten;
    for (const std::string& o : Objekte(objekt)) {
        for (const std::string& p : Praepositionen(art, andere)) {
            vorn.push_back(std::string(Verben[art]) + " " + o + " " + p);
            hinten.push_back(std::string(Verben[art]) + " " + p + " " + o);
        }
    }
    // The forms with the object first fill the front half, those with the phrase first the back
    // half.
    vorn.insert(vorn.end(), hinten.begin(), hinten.end());
    return vorn;
}

// Takes the oldest recorded draw, but only if its limit is the one the model expects. A draw too
// many, too few or out of order thus usually stops the replay at once instead of shifting the
// later values.
int Ziehe(std::deque<Zug>& zuege, int grenze) {
    if (zuege.empty() || zuege.front().grenze != grenze) {
        throw std::logic_error(
            "the model expected a draw from [0, " + std::to_string(grenze) + ")" +
            (zuege.empty()
                 ? std::string(", none was made")
                 : ", the program drew from [0, " + std::to_string(zuege.front().grenze) + ")"));
    }
    const int wert = zuege.front().wert;
    zuege.pop_front();
    return wert;
}

// A seeding is recorded with the limit 0, which no draw of the model uses.
void Gesaet(std::deque<Zug>& zuege) {
    if (zuege.empty() || zuege.front().grenze != 0) {
        throw std::logic_error("the model expected the generator to be seeded here");
    }
    zuege.pop_front();
}

// Shuffles 1 to n from the top down, with one seeding and n - 1 draws; index 0 is unused. For n =
// 3 and the draws 0 and 1, the first swaps places 3 and 1, the second swaps place 2 with itself,
// giving 3, 2, 1.
std::vector<int> Mische(std::deque<Zug>& zuege, int n) {
    std::vector<int> reihe(n + 1);
    for (int i = 1; i <= n; ++i) {
        reihe[i] = i;
    }
    Gesaet(zuege);
    for (int k = n; k >= 2; --k) {
        std::swap(reihe[k], reihe[Ziehe(zuege, k) + 1]);
    }
    return reihe;
}

}  // namespace

// Slots 1 to 12 hold the fixed words; 13 to 17 stay empty until neu() writes the numbers and the
// sign into them.
Referenzmodell::Referenzmodell() {
    const std::vector<std::string> wortschatz = Wortschatz();
    for (int slot = 1; slot <= 12; ++slot) {
        slot_[slot] = wortschatz[slot - 1];
    }
}

void Referenzmodell::gehe(Ereignis ereignis) {
    const int ziel = Uebergaenge[zustand_][ereignis];
    // The judgement is read here, so pruefe() must store it before it calls gehe().
    if (ziel == Urteil) {
        zustand_ = letztesUrteil_ ? Richtig : Falsch;
    } else if (ziel != Bleibt) {
        zustand_ = static_cast<Zustand>(ziel);
    }
}

bool Referenzmodell::pruefeOffen() const {
    return Zustandstabelle[zustand_].pruefeOffen;
}
bool Referenzmodell::wiederholeOffen() const {
    return Zustandstabelle[zustand_].wiederholeOffen;
}

void Referenzmodell::ankreuzen(int art) {
    haken_[art] = !haken_[art];
    gehe(Ankreuzen);
}

// Term mode lists slots 1 to 14, the other mode slots 15 to 17. The strings are copied, so a slot
// must be filled before this call, and a later change to it does not reach the list.
Texte Referenzmodell::bausteineDesModus(std::deque<Zug>& zuege) {
    Texte texte;
    if (term_) {
        const std::vector<int> reihe = Mische(zuege, 14);
        for (int i = 1; i <= 14; ++i) {
            texte.push_back(slot_[reihe[i]]);
        }
    } else {
        const std::vector<int> reihe = Mische(zuege, 3);
        for (int i = 1; i <= 3; ++i) {
            texte.push_back(slot_[14 + reihe[i]]);
        }
    }
    return texte;
}

void Referenzmodell::neu(std::deque<Zug>& zuege) {
    if (!(haken_[0] || haken_[1] || haken_[2] || haken_[3])) {
        return;  // nothing at all changes
    }
    Gesaet(zuege);
    bool gewaehlt = false;
    // Ends only on a ticked kind, which the check above makes possible. The operands are drawn for
    // an unticked kind too and then discarded: the draws were recorded in this order, and skipping
    // them would put the replay out of step.
    while (!gewaehlt) {
        art_ = Ziehe(zuege, 4);
        gewaehlt = haken_[art_];
        do {
            zahl1_ = Ziehe(zuege, 10000);
            // A divisor is drawn from 0 to 9998 and raised by one, so the remainder below never
            // divides by zero. A subtraction such as 3 - 7 or a division such as 7 : 2 is drawn
            // again with the kind kept.
            zahl2_ = art_ == 3 ? Ziehe(zuege, 9999) + 1 : Ziehe(zuege, 10000);
        } while ((art_ == 1 && zahl1_ < zahl2_) || (art_ == 3 && zahl1_ % zahl2_ != 0));
    }
    if (term_) {
        slot_[13] = std::to_string(zahl1_);
        slot_[14] = std::to_string(zahl2_);
        lTerm_ = termtext();
        eintraege_ = bausteineDesModus(zuege);
    } else {
        slot_[15] = std::to_string(zahl1_);
        slot_[16] = Zeichen[art_];
        slot_[17] = std::to_string(zahl2_);
        eintraege_ = bausteineDesModus(zuege);
        // A multiplication or division is only ever posed in the four forms with the object first,
        // though all eight are accepted as answers. This draw comes after those of the shuffle.
        const int gezeigt = art_ >= 2 ? 4 : (art_ == 0 ? 12 : 8);
        memo_ = Wortlaute(art_, zahl1_, zahl2_)[Ziehe(zuege, gezeigt)];
    }
    gewaehlt_ = -1;
    antwort_.clear();
    gesagt_ = "Aufgabe: " + (term_ ? lTerm_ : memo_);
    gehe(Neu);
}

// The row must lie within the list; only a negative one is caught, and it changes nothing. The
// blank after each block matches the one that akzeptiert() adds to its forms.
void Referenzmodell::waehle(int zeile) {
    if (zeile < 0) {
        return;
    }
    gewaehlt_ = zeile;
    antwort_ += eintraege_[zeile] + " ";
    gesagt_ = Hoerbar(eintraege_[zeile]);
    gehe(Pick);
}

void Referenzmodell::pruefe() {
    if (!pruefeOffen()) {
        return;
    }
    const Texte formen = akzeptiert();
    // The whole answer must equal one form, so an unfinished one or one block too many counts as
    // wrong.
    letztesUrteil_ = std::find(formen.begin(), formen.end(), antwort_) != formen.end();
    gesagt_ = letztesUrteil_ ? "OK. Wert: " + std::to_string(wert()) : "falsch";
    gehe(Pruefe);
}

void Referenzmodell::wiederhole(std::deque<Zug>& zuege) {
    if (!wiederholeOffen()) {
        return;
    }
    // Same problem, new block order: only the shuffle is replayed, and art_, zahl1_ and zahl2_
    // stay.
    eintraege_ = bausteineDesModus(zuege);
    gewaehlt_ = -1;
    antwort_.clear();
    gesagt_ = std::string(Modustabelle[term_ ? 0 : 1].groupBox3) + " leer";
    gehe(Wiederhole);
}

// Only the shown term is cleared. List, answer, problem and exercise state outlast the change of
// mode, but pruefe() then judges by the forms of the new mode.
void Referenzmodell::modusTerm() {
    term_ = true;
    lTerm_.clear();
    gesagt_ = Modustabelle[0].ansage;
    gehe(Modus);
}

void Referenzmodell::modusWort() {
    term_ = false;
    memo_.clear();
    gesagt_ = Modustabelle[1].ansage;
    gehe(Modus);
}

// Typed text changes only the memo; the judgement never reads it.
void Referenzmodell::tippe(const std::string& text) {
    memo_ += text;
    gehe(Tippen);
}

std::string Referenzmodell::termtext() const {
    return std::to_string(zahl1_) + " " + Zeichen[art_] + " " + std::to_string(zahl2_);
}

// The division comes out whole because neu() keeps no other problem, and the largest product, 9999
// * 9999 = 99980001, fits in an int.
int Referenzmodell::wert() const {
    switch (art_) {
        case 0:
            return zahl1_ + zahl2_;
        case 1:
            return zahl1_ - zahl2_;
        case 2:
            return zahl1_ * zahl2_;
        default:
            return zahl1_ / zahl2_;
    }
}

Texte Referenzmodell::akzeptiert() const {
    Texte formen = term_ ? Wortlaute(art_, zahl1_, zahl2_) : Texte{termtext()};
    for (std::string& form : formen) {
        form += " ";
    }
    return formen;
}

// Picks one accepted form at random and covers it from the left with listed blocks. The result is
// empty if some part has no matching block, as can happen when the list still stems from the other
// mode.
std::vector<int> Referenzmodell::richtigeZeilen(std::mt19937& zufall) const {
    const Texte formen = akzeptiert();
    const std::string& form =
        formen[std::uniform_int_distribution<std::size_t>(0, formen.size() - 1)(zufall)];
    // Split the form into listed blocks, longest block first ("die Zahl" before "Zahl").
    std::vector<int> zeilen;
    std::string rest = form;
    while (!rest.empty()) {
        int beste = -1;
        for (int zeile = 0; zeile < anzahlEintraege(); ++zeile) {
            const std::string block = eintraege_[zeile] + " ";
            // Comparing with the blank included keeps a block "12" from matching the start of
            // "123". Of equal blocks the first row wins, as only a longer one replaces it.
            if (rest.starts_with(block) &&
                (beste < 0 || block.size() > eintraege_[beste].size() + 1)) {
                beste = zeile;
            }
        }
        if (beste < 0) {
            return {};
        }
        zeilen.push_back(beste);
        // Each pass removes at least the blank, so the loop ends.
        rest = rest.substr(eintraege_[beste].size() + 1);
    }
    return zeilen;
}

Ansicht Referenzmodell::erwartet() const {
    const Zeile& z = Zustandstabelle[zustand_];
    const Modusreihe& m = Modustabelle[term_ ? 0 : 1];
    return Ansicht{
        .pruefeSichtbar = z.pruefeOffen,
        .prfe1An = z.pruefeOffen,
        .wiederholeSichtbar = z.wiederholeOffen,
        .wiederhole1An = z.wiederholeOffen,
        .bild1 = z.bild1,
        .bild2 = z.bild2,
        .memoSichtbar = m.memoSichtbar,
        .lTermAn = m.lTermAn,
        .mTW = m.mTW,
        .mWT = m.mWT,
        .lTerm = lTerm_,
        .memo = memo_,
        .antwort = antwort_,
        .groupBox3 = m.groupBox3,
        .panel0 = z.panel0,
        .panel1 = "",
        .panel2 = z.wertText ? "Wert: " + std::to_string(wert()) : std::string(),
        .eintraege = eintraege_,
        .gewaehlt = gewaehlt_,
        .gesagt = gesagt_,
    };
}
