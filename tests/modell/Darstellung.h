// SPDX-License-Identifier: GPL-3.0-or-later
// The snapshot in words, for failure messages, and as JSON, for the page's replay.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "Ansicht.h"

void PrintTo(const Ansicht& a, std::ostream* os);

// A text as a JSON string, quoted and escaped.
std::string JsonText(std::string_view text);

// The snapshot as a JSON object, field by field.
std::string Json(const Ansicht& a);

// The fields in which the window differs from the model, a line for each:
// its name, what the window shows and what the model holds.
std::string Unterschiede(const Ansicht& fenster, const Ansicht& modell);
