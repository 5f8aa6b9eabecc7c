# SPDX-License-Identifier: GPL-3.0-or-later
# Writes Ansicht.h, the C++ snapshot of the window, from the description of its
# fields in Ansicht.json, which the page's tests read as well:
#   include(Ansicht.cmake), then ansicht_schreiben(<json> <header>)
set(ansicht_typen_sichtbar bool)
set(ansicht_typen_an bool)
set(ansicht_typen_haken bool)
set(ansicht_typen_text std::string)
set(ansicht_typen_eintraege std::vector<std::string>)
set(ansicht_typen_gewaehlt int)
set(ansicht_typen_gesagt std::string)

function(ansicht_schreiben json header)
    file(READ "${json}" beschreibung)
    string(JSON anzahl LENGTH "${beschreibung}" felder)
    math(EXPR letztes "${anzahl} - 1")
    set(mitglieder "")
    set(gelesen "")
    set(besucht "")
    foreach(i RANGE ${letztes})
        string(JSON name GET "${beschreibung}" felder ${i} 0)
        string(JSON control GET "${beschreibung}" felder ${i} 1)
        string(JSON eigenschaft GET "${beschreibung}" felder ${i} 2)
        if(NOT DEFINED ansicht_typen_${eigenschaft})
            message(FATAL_ERROR "${json}: ${name} reads ${eigenschaft}, which is no property")
        endif()
        string(SUBSTRING "${eigenschaft}" 0 1 erster)
        string(TOUPPER "${erster}" erster)
        string(SUBSTRING "${eigenschaft}" 1 -1 rest)
        string(APPEND mitglieder "    ${ansicht_typen_${eigenschaft}} ${name}{};\n")
        if(control STREQUAL "")
            string(APPEND gelesen "        .${name} = leser.${erster}${rest}(),\n")
        else()
            string(APPEND gelesen "        .${name} = leser.${erster}${rest}(TControl::${control}),\n")
        endif()
        string(APPEND besucht "    besuche(\"${name}\", a.${name});\n")
    endforeach()
    file(CONFIGURE OUTPUT "${header}" @ONLY CONTENT [=[
// SPDX-License-Identifier: GPL-3.0-or-later
// Written by tests/modell/Ansicht.cmake from tests/modell/Ansicht.json: every
// property of the window that the handlers may change.
#pragma once

#include <string>
#include <vector>

#include "Steuerelemente.h"

struct Ansicht {
@mitglieder@
    bool operator==(const Ansicht&) const = default;
};

// The snapshot as a view shows it: the reader has Sichtbar, An, Haken, Text,
// Eintraege and Gewaehlt, each of a control, and Gesagt, of the window.
template <typename Leser>
Ansicht LiesAnsicht(const Leser& leser) {
    return Ansicht{
@gelesen@    };
}

// Each field with its name, in the order of the description.
template <typename Besucher>
void JedesFeld(const Ansicht& a, Besucher&& besuche) {
@besucht@}
]=])
endfunction()
