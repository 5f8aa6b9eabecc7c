// SPDX-License-Identifier: GPL-3.0-or-later
#include "Handler.h"

#include "Bausteine.h"
#include "Fassungen.h"
#include "Pruefung.h"

namespace Handler {

namespace {

using enum TControl;

// The mode in effect is the check mark of mTW, read afresh by every handler.
TAufgabenart Modus(const TSteuerelemente& fenster) {
    return fenster.Angekreuzt(mTW) ? aaTerm : aaSprechgestalt;
}

// A button and its menu command always open and close together.
void OeffnePruefe(TSteuerelemente& fenster, bool offen) {
    fenster.Zeige(bPruefe, offen);
    fenster.Aktiviere(Prfe1, offen);
}

void OeffneWiederhole(TSteuerelemente& fenster, bool offen) {
    fenster.Zeige(bWiederhole, offen);
    fenster.Aktiviere(Wiederhole1, offen);
}

void ListeBausteine(TAufgabe& aufgabe, TSteuerelemente& fenster, TAufgabenart modus) {
    fenster.FuelleListe(BausteinListe(aufgabe, modus));
}

// An empty problem, answer or block is spoken as such, never as silence.
std::string Gesprochen(std::string text) {
    return text.empty() ? "leer" : text;
}

// The problem as the pupil sees it: the term, or in words while Memo covers it.
std::string GezeigteAufgabe(const TSteuerelemente& fenster) {
    return Gesprochen(fenster.Beschriftung(Modus(fenster) == aaTerm ? lTerm : Memo));
}

}  // namespace

void FormCreate(TAufgabe& aufgabe, TSteuerelemente& fenster) {
    aufgabe = TAufgabe();  // the initial state, with the vocabulary in slots 1 to 12
    OeffnePruefe(fenster, false);
    fenster.Zeige(Image1, false);
    fenster.Zeige(Image2, false);
    OeffneWiederhole(fenster, false);
    // The tool tips need no switch: both views show a control's tip whenever it has one.
}

void bNeuClick(TAufgabe& aufgabe, TSteuerelemente& fenster) {
    const bool add = fenster.Angekreuzt(cbAdd), sub = fenster.Angekreuzt(cbSub),
               mult = fenster.Angekreuzt(cbMult), div = fenster.Angekreuzt(cbDiv);
    if (!(add || sub || mult || div)) {
        return;
    }
    fenster.Beschrifte(StatusPanel2, "");
    const TAufgabenart modus = Modus(fenster);
    NeueAufgabe(aufgabe, add, sub, mult, div, modus);
    // The order differs by mode because of the draws: the shown wording draws
    // from the seeding of the shuffle of the term parts, so it must come after
    // the list, while the term draws nothing.
    if (modus == aaTerm) {
        fenster.Beschrifte(lTerm, Termtext(aufgabe));
        ListeBausteine(aufgabe, fenster, modus);
    } else {
        ListeBausteine(aufgabe, fenster, modus);
        fenster.Beschrifte(Memo, GezeigteFassung(aufgabe));
    }
    fenster.Beschrifte(lSprechgestalt, "");
    fenster.Beschrifte(StatusPanel0, "");
    OeffnePruefe(fenster, true);
    fenster.Zeige(Image1, false);
    fenster.Zeige(Image2, false);
    OeffneWiederhole(fenster, false);
    fenster.Sage(fenster.Beschriftung(GroupBox1) + ' ' + GezeigteAufgabe(fenster));
}

void lbAuswahlClick(TAufgabe&, TSteuerelemente& fenster) {
    const std::optional<std::string> baustein = fenster.GewaehlterBaustein();
    if (!baustein) {
        return;
    }
    fenster.Beschrifte(lSprechgestalt,
                       AntwortAnhaengen(fenster.Beschriftung(lSprechgestalt), *baustein));
    fenster.Sage(Gesprochen(*baustein));
}

void bPruefeClick(TAufgabe& aufgabe, TSteuerelemente& fenster) {
    const bool richtig = Pruefe(aufgabe, Modus(fenster), fenster.Beschriftung(lSprechgestalt));
    fenster.Beschrifte(StatusPanel0, Urteilstext(richtig));
    fenster.Zeige(richtig ? Image1 : Image2, true);
    if (richtig) {
        fenster.Beschrifte(StatusPanel2, Werttext(Termwert(aufgabe)));
    }
    OeffnePruefe(fenster, false);
    OeffneWiederhole(fenster, true);
    const std::string urteil = fenster.Beschriftung(StatusPanel0);
    fenster.Sage(richtig ? urteil + ". " + fenster.Beschriftung(StatusPanel2) : urteil);
}

void bWiederholeClick(TAufgabe& aufgabe, TSteuerelemente& fenster) {
    fenster.Beschrifte(StatusPanel2, "");
    ListeBausteine(aufgabe, fenster, Modus(fenster));
    fenster.Beschrifte(lSprechgestalt, "");
    fenster.Beschrifte(StatusPanel0, "");
    OeffnePruefe(fenster, true);
    fenster.Zeige(Image1, false);
    fenster.Zeige(Image2, false);
    fenster.Sage(fenster.Beschriftung(GroupBox3) + " leer");
}

void Ende1Click(TAufgabe&, TSteuerelemente& fenster) {
    fenster.Schliesse();
}

void mTWClick(TAufgabe&, TSteuerelemente& fenster) {
    fenster.Ankreuzen(mTW, true);
    fenster.Ankreuzen(mWT, false);
    fenster.Beschrifte(lTerm, "");
    fenster.Aktiviere(lTerm, true);
    fenster.Beschrifte(GroupBox3, "Die Sprechgestalt lautet:");
    fenster.Zeige(Memo, false);
    fenster.Sage("Aufgabenart Term zu Sprechgestalt. " + fenster.Beschriftung(GroupBox3));
}

void mWTClick(TAufgabe&, TSteuerelemente& fenster) {
    fenster.Ankreuzen(mTW, false);
    fenster.Ankreuzen(mWT, true);
    fenster.Aktiviere(lTerm, false);
    fenster.Beschrifte(GroupBox3, "Der Term lautet:");
    fenster.Beschrifte(Memo, "");
    fenster.Zeige(Memo, true);
    fenster.Sage("Aufgabenart Sprechgestalt zu Term. " + fenster.Beschriftung(GroupBox3));
}

void LiesVor(TAufgabe&, TSteuerelemente& fenster) {
    // The answer without the blank after its last block.
    std::string antwort = fenster.Beschriftung(lSprechgestalt);
    antwort.erase(antwort.find_last_not_of(' ') + 1);
    antwort.erase(0, antwort.find_first_not_of(' '));
    fenster.Sage(fenster.Beschriftung(GroupBox1) + ' ' + GezeigteAufgabe(fenster) + ". " +
                 fenster.Beschriftung(GroupBox3) + ' ' + Gesprochen(antwort));
}

}  // namespace Handler
