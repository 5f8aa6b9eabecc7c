// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the window as the handlers see them, whatever toolkit draws
// them: the desktop's widgets and the page's elements each implement this
// interface. The controls hold the window's state (the mode is the check mark
// of mTW, the composed answer the caption of lSprechgestalt); the handlers read
// it from them and write it back, and keep none of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The controls that the handlers read or write, named as in the form.
#define SPRECHGESTALT_STEUERELEMENTE(X) \
    X(cbAdd)                            \
    X(cbSub)                            \
    X(cbMult)                           \
    X(cbDiv)                            \
    X(mTW)                              \
    X(mWT)                              \
    X(lTerm)                            \
    X(Memo)                             \
    X(lSprechgestalt)                   \
    X(GroupBox1)                        \
    X(GroupBox3)                        \
    X(StatusPanel0)                     \
    X(StatusPanel1)                     \
    X(StatusPanel2)                     \
    X(bPruefe)                          \
    X(bWiederhole)                      \
    X(Image1)                           \
    X(Image2)                           \
    X(Prfe1)                            \
    X(Wiederhole1)                      \
    X(lbAuswahl)

#define SPRECHGESTALT_ALS_AUFZAEHLUNG(name) name,
enum class TControl { SPRECHGESTALT_STEUERELEMENTE(SPRECHGESTALT_ALS_AUFZAEHLUNG) };
#undef SPRECHGESTALT_ALS_AUFZAEHLUNG

// The control's name in the form, which is also its id on the page.
constexpr const char* Name(TControl control) {
#define SPRECHGESTALT_ALS_NAME(name) #name,
    constexpr const char* namen[] = {SPRECHGESTALT_STEUERELEMENTE(SPRECHGESTALT_ALS_NAME)};
#undef SPRECHGESTALT_ALS_NAME
    return namen[static_cast<int>(control)];
}

class TSteuerelemente {
  public:
    virtual ~TSteuerelemente() = default;

    // The tick of a check box or the check mark of a mode item.
    virtual bool Angekreuzt(TControl control) const = 0;
    virtual void Ankreuzen(TControl control, bool an) = 0;
    // The caption of a label, a group box or a status panel, or the text of Memo.
    virtual std::string Beschriftung(TControl control) const = 0;
    virtual void Beschrifte(TControl control, std::string_view text) = 0;
    virtual void Zeige(TControl control, bool sichtbar) = 0;
    virtual void Aktiviere(TControl control, bool an) = 0;
    // Clears lbAuswahl and fills it with these items: none selected, no pick raised.
    virtual void FuelleListe(const std::vector<std::string>& bausteine) = 0;
    // The text of the item selected in lbAuswahl, if one is.
    virtual std::optional<std::string> GewaehlterBaustein() const = 0;
    // A message for the screen reader, which a sighted pupil sees as the change itself.
    virtual void Sage(std::string_view text) = 0;
    // Closes the window, which ends the program.
    virtual void Schliesse() = 0;
};
