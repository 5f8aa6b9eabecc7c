// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls held in memory, as the form starts them, for running
// the shared handlers without a toolkit; and what the snapshot reads of them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Aufgabe.h"
#include "Steuerelemente.h"

class TSpeicherfenster : public TSteuerelemente {
  public:
    TSpeicherfenster();

    bool Angekreuzt(TControl control) const override;
    void Ankreuzen(TControl control, bool an) override;
    std::string Beschriftung(TControl control) const override;
    void Beschrifte(TControl control, std::string_view text) override;
    void Zeige(TControl control, bool sichtbar) override;
    void Aktiviere(TControl control, bool an) override;
    void FuelleListe(const std::vector<std::string>& bausteine) override;
    std::optional<std::string> GewaehlterBaustein() const override;
    void Sage(std::string_view text) override;
    void Schliesse() override;

    // The snapshot's properties.
    bool Sichtbar(TControl control) const;
    bool An(TControl control) const;
    bool Haken(TControl control) const { return Angekreuzt(control); }
    std::string Text(TControl control) const { return Beschriftung(control); }
    std::vector<std::string> Eintraege(TControl) const { return eintraege_; }
    int Gewaehlt(TControl) const { return gewaehlt_; }
    std::string Gesagt() const { return gesagt.empty() ? std::string() : gesagt.back(); }

    // What the pupil does to the controls themselves.
    void Waehle(int zeile) { gewaehlt_ = zeile; }
    void Tippe(std::string_view text) { texte_[TControl::Memo] += text; }
    // A click on a control of the form, or a key, by its name: raises the
    // handler that the window's table gives it, where the control takes the
    // click, as a toolkit has it: a hidden button and a greyed command take
    // none. A click on lbAuswahl picks the selected item.
    void Betaetige(std::string_view quelle, TAufgabe& aufgabe);

    std::vector<std::string> gesagt;
    bool geschlossen = false;

  private:
    std::map<TControl, bool> sichtbar_, an_, haken_;
    std::map<TControl, std::string> texte_;
    std::vector<std::string> eintraege_;
    int gewaehlt_ = -1;
};
