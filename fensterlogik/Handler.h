// SPDX-License-Identifier: GPL-3.0-or-later
// The window's eight event handlers, written once for the desktop and the page.
// Each reads the few controls it needs, calls the engine on the window's one
// TAufgabe, and writes the results back into the controls in a fixed order; it
// tests no state of its own. A button and its menu command share one handler.
#pragma once

#include "Aufgabe.h"
#include "Steuerelemente.h"

namespace Handler {

void FormCreate(TAufgabe& aufgabe, TSteuerelemente& fenster);
void bNeuClick(TAufgabe& aufgabe, TSteuerelemente& fenster);
void lbAuswahlClick(TAufgabe& aufgabe, TSteuerelemente& fenster);
void bPruefeClick(TAufgabe& aufgabe, TSteuerelemente& fenster);
void bWiederholeClick(TAufgabe& aufgabe, TSteuerelemente& fenster);
void Ende1Click(TAufgabe& aufgabe, TSteuerelemente& fenster);
void mTWClick(TAufgabe& aufgabe, TSteuerelemente& fenster);
void mWTClick(TAufgabe& aufgabe, TSteuerelemente& fenster);

// F2: reads the shown problem and the answer composed so far to the screen reader.
void LiesVor(TAufgabe& aufgabe, TSteuerelemente& fenster);

}  // namespace Handler
