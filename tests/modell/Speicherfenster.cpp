// SPDX-License-Identifier: GPL-3.0-or-later
#include "Speicherfenster.h"

#include <algorithm>
#include <stdexcept>

#include "Handler.h"

using enum TControl;

// As the form describes the window: every control shown and enabled but Memo,
// Addition ticked, the mode aaTerm, the group boxes captioned.
TSpeicherfenster::TSpeicherfenster()
    : sichtbar_{{Memo, false}},
      haken_{{cbAdd, true}, {mTW, true}},
      texte_{{GroupBox1, "Aufgabe:"}, {GroupBox3, "Die Sprechgestalt lautet:"}} {}

namespace {

#define SPRECHGESTALT_ALS_CONTROL(name) TControl::name,
// Built from the shared list of controls, so a control added there is found by Betaetige() without
// a change here.
constexpr TControl AlleControls[] = {SPRECHGESTALT_STEUERELEMENTE(SPRECHGESTALT_ALS_CONTROL)};
#undef SPRECHGESTALT_ALS_CONTROL

// The maps hold only what the constructor or a handler has set; for any other control the caller's
// default speaks.
template <typename Wert>
Wert Lies(const std::map<TControl, Wert>& werte, TControl control, Wert sonst) {
    const auto stelle = werte.find(control);
    return stelle == werte.end() ? sonst : stelle->second;
}

}  // namespace

bool TSpeicherfenster::Angekreuzt(TControl control) const {
    return Lies(haken_, control, false);
}

void TSpeicherfenster::Ankreuzen(TControl control, bool an) {
    haken_[control] = an;
}

std::string TSpeicherfenster::Beschriftung(TControl control) const {
    return Lies(texte_, control, std::string());
}

void TSpeicherfenster::Beschrifte(TControl control, std::string_view text) {
    texte_[control] = text;
}

void TSpeicherfenster::Zeige(TControl control, bool sichtbar) {
    sichtbar_[control] = sichtbar;
}

void TSpeicherfenster::Aktiviere(TControl control, bool an) {
    an_[control] = an;
}

// A refilled list has no selection, since an old row number would point at another block.
void TSpeicherfenster::FuelleListe(const std::vector<std::string>& bausteine) {
    eintraege_ = bausteine;
    gewaehlt_ = -1;
}

std::optional<std::string> TSpeicherfenster::GewaehlterBaustein() const {
    if (gewaehlt_ < 0) {
        return std::nullopt;
    }
    // Waehle() stores a row unchecked, so a row beyond the list throws here.
    return eintraege_.at(static_cast<std::size_t>(gewaehlt_));
}

// Every message is kept in order; the snapshot reads the last.
void TSpeicherfenster::Sage(std::string_view text) {
    gesagt.emplace_back(text);
}

void TSpeicherfenster::Schliesse() {
    geschlossen = true;
}

// Shown unless set otherwise, and likewise enabled in An(), as the form starts its controls.
bool TSpeicherfenster::Sichtbar(TControl control) const {
    return Lies(sichtbar_, control, true);
}

bool TSpeicherfenster::An(TControl control) const {
    return Lies(an_, control, true);
}

// Looks the source up in the handlers' table and runs its handler on this window. An unknown name
// throws, so a misspelt event cannot pass as one without effect.
void TSpeicherfenster::Betaetige(std::string_view quelle, TAufgabe& aufgabe) {
    const auto* ausloeser =
        std::ranges::find(Handler::Ausloeser, quelle, &Handler::TAusloeser::quelle);
    if (ausloeser == std::end(Handler::Ausloeser)) {
        throw std::logic_error("no handler is raised by " + std::string(quelle));
    }
    const auto* control = std::ranges::find(AlleControls, quelle,
                                            [](TControl c) { return std::string_view(Name(c)); });
    // A source that names no control, such as a key, has no visibility to test and always raises
    // its handler. A hidden or disabled control swallows the click silently.
    if (control == std::end(AlleControls) || (Sichtbar(*control) && An(*control))) {
        ausloeser->aufruf(aufgabe, *this);
    }
}
