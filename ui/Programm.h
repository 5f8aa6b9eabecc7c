// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start and end: the application with its title and icon, the one
// window Form1 centred on the screen, and the event loop until it closes.
#pragma once

#include <functional>

class TForm1;

// Gives the application its title and desktop id; the tests and tools that build
// the window call it too.
void RichteAnwendungEin();

// Runs the program and returns its exit code. The icon is set after the window's
// first frame. nachDemAufbau, if given, sees the built window just before it is
// shown (the scripted run of the memory check uses it).
int Sprechgestalt(int& argc, char** argv, const std::function<void(TForm1&)>& nachDemAufbau = {});
