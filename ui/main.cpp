// SPDX-License-Identifier: GPL-3.0-or-later
#include "Programm.h"

// Hands the command line to Sprechgestalt, whose result becomes the exit status.
int main(int argc, char* argv[]) {
    return Sprechgestalt(argc, argv);
}
