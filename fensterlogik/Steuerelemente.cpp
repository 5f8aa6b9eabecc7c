// SPDX-License-Identifier: GPL-3.0-or-later
#include "Steuerelemente.h"

// Gives each control the string under which the page finds it, spelled exactly as its enumerator.
// Adding a control means adding a case here; the switch has no default, so compilers that check
// enum switches can point out a forgotten one.
const char* Name(TControl control) {
    using enum TControl;
    switch (control) {
        case cbAdd:
            return "cbAdd";
        case cbSub:
            return "cbSub";
        case cbMult:
            return "cbMult";
        case cbDiv:
            return "cbDiv";
        case mTW:
            return "mTW";
        case mWT:
            return "mWT";
        case lTerm:
            return "lTerm";
        case Memo:
            return "Memo";
        case lSprechgestalt:
            return "lSprechgestalt";
        case GroupBox1:
            return "GroupBox1";
        case GroupBox3:
            return "GroupBox3";
        case StatusPanel0:
            return "StatusPanel0";
        case StatusPanel1:
            return "StatusPanel1";
        case StatusPanel2:
            return "StatusPanel2";
        case bPruefe:
            return "bPruefe";
        case bWiederhole:
            return "bWiederhole";
        case Image1:
            return "Image1";
        case Image2:
            return "Image2";
        case Prfe1:
            return "Prfe1";
        case Wiederhole1:
            return "Wiederhole1";
        case lbAuswahl:
            return "lbAuswahl";
    }
    // Reached only by a value that matches no case; without it such a call would run off the
    // function's end.
    return "";
}
