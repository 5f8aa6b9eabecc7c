// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, ended after its first painted frame.
#include "ErstesBild.h"
#include "Programm.h"
#include "TForm1.h"

int main(int argc, char* argv[]) {
    return Sprechgestalt(
        argc, argv, [](TForm1& fenster) { fenster.installEventFilter(new ErstesBild(&fenster)); });
}
