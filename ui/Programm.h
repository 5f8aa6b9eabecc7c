// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start and end: the application with its title and icon, the one
// window Form1 centred on the screen, and the event loop until it closes.
#pragma once

// Gives the application its title and desktop id; the tests and tools that build
// the window call it too.
void RichteAnwendungEin();

// Runs the program and returns its exit code. The icon is set after the window's
// first frame.
int Sprechgestalt(int& argc, char** argv);
