// SPDX-License-Identifier: GPL-3.0-or-later
// What the window says where the exercise cannot start: in a browser without
// WebAssembly, from a file cut short, and from a download cut short.
export const Meldungen = {
    browser: "Die Übung kann in diesem Browser nicht starten: Er kann kein WebAssembly ausführen, " +
        "oder es ist ausgeschaltet. Bitte öffne sie in einem anderen, aktuellen Browser, " +
        "zum Beispiel Firefox, Chrome, Edge oder Safari.",
    datei: "Die Übung kann nicht starten: Die Datei ist nicht vollständig, wahrscheinlich ging beim " +
        "Kopieren oder Herunterladen etwas schief. Bitte hole sie dir noch einmal von dort, " +
        "wo du sie bekommen hast.",
    netz: "Die Übung kann nicht starten: Die Seite kam nicht vollständig an. Bitte lade sie neu. " +
        "Hilft das nicht, sag bitte der Person Bescheid, von der du die Adresse hast.",
};
