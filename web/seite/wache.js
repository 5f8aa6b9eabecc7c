// SPDX-License-Identifier: GPL-3.0-or-later
// The page's first script: where the browser is older than the oldest that the
// page serves (web/browserslist), it says so in the window, in words that fit
// the device, alone in the window, and nothing else of the page starts. Written in the language's
// first edition on purpose, with no tool to lower it, as it must run where
// nothing newer parses.
(function () {
    // Modules, and the built-ins of 2019, which the page's lowered scripts
    // need and every browser of its list has.
    if ("noModule" in document.createElement("script") && typeof Object.fromEntries === "function" &&
        typeof globalThis === "object") {
        return;
    }
    window.SprechgestaltZuAlt = true;
    // On an iPad or iPhone every browser is Safari's engine: only a newer
    // system helps.
    var Meldung = /iPad|iPhone|iPod/.test(navigator.userAgent)
        ? "Die Übung braucht ein neueres iOS, mindestens 12.2. Bitte aktualisiere das Gerät unter " +
          "Einstellungen, Allgemein, Softwareupdate. Bietet es kein neueres an, ist das Gerät für die " +
          "Übung zu alt; nimm dann bitte ein anderes."
        : "Die Übung kann in diesem Browser nicht starten: Er ist zu alt. Bitte aktualisiere ihn, oder " +
          "öffne die Übung in einem aktuellen Browser, zum Beispiel Firefox, Chrome, Edge oder Safari.";
    document.addEventListener("DOMContentLoaded", function () {
        // The message alone: the form behind it, which such a browser may lay
        // out wrongly and which would do nothing, is put out of sight, and the
        // message box, which it may show as a plain block.
        var teile = document.querySelectorAll("#Form1 > nav, #Flaeche, #Fehlerbox");
        for (var i = 0; i < teile.length; ++i) teile[i].style.display = "none";
        var feld = document.getElementById("Laden");
        feld.textContent = Meldung;
        feld.removeAttribute("hidden");
    });
})();
