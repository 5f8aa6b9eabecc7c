// SPDX-License-Identifier: GPL-3.0-or-later
// The window's event handlers, written once for the desktop and the page, and
// what raises each of them in both views. Each reads the few controls it needs,
// calls the engine on the window's one TAufgabe, and writes the results back
// into the controls in a fixed order; it tests no state of its own. A button
// and its menu command share one handler.
#pragma once

#include "Aufgabe.h"
#include "Steuerelemente.h"

// Every handler; the page's engine exports each under its name. LiesVor reads
// the shown problem and the answer composed so far to the screen reader.
#define SPRECHGESTALT_HANDLER(X) \
    X(FormCreate)                \
    X(bNeuClick)                 \
    X(lbAuswahlClick)            \
    X(bPruefeClick)              \
    X(bWiederholeClick)          \
    X(Ende1Click)                \
    X(mTWClick)                  \
    X(mWTClick)                  \
    X(LiesVor)

// What raises each handler but FormCreate, which runs as the window opens: a
// control of the form by its name (a button's click, a menu command, a pick in
// lbAuswahl), or a key, by the name that both toolkits give it.
#define SPRECHGESTALT_AUSLOESER(X)   \
    X(bNeu, bNeuClick)               \
    X(Neu1, bNeuClick)               \
    X(lbAuswahl, lbAuswahlClick)     \
    X(bPruefe, bPruefeClick)         \
    X(Prfe1, bPruefeClick)           \
    X(bWiederhole, bWiederholeClick) \
    X(Wiederhole1, bWiederholeClick) \
    X(Ende1, Ende1Click)             \
    X(mTW, mTWClick)                 \
    X(mWT, mWTClick)                 \
    X(F2, LiesVor)

namespace Handler {

#define SPRECHGESTALT_ALS_DEKLARATION(name) void name(TAufgabe& aufgabe, TSteuerelemente& fenster);
SPRECHGESTALT_HANDLER(SPRECHGESTALT_ALS_DEKLARATION)
#undef SPRECHGESTALT_ALS_DEKLARATION

struct TAusloeser {
    const char* quelle;   // the control's name in the form, or the key's
    const char* handler;  // the handler's name
    void (*aufruf)(TAufgabe&, TSteuerelemente&);
};

#define SPRECHGESTALT_ALS_AUSLOESER(quelle, handler) {#quelle, #handler, &handler},
inline constexpr TAusloeser Ausloeser[] = {SPRECHGESTALT_AUSLOESER(SPRECHGESTALT_ALS_AUSLOESER)};
#undef SPRECHGESTALT_ALS_AUSLOESER

}  // namespace Handler
