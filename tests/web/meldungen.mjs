// SPDX-License-Identifier: GPL-3.0-or-later
// What the window says where the exercise cannot start: in a browser that can
// run neither form of the engine, from a file cut short, from a download cut
// short, and in a browser older than the page's list.
export const Meldungen = {
    browser: "Die Übung kann in diesem Browser nicht starten: Er kann kein WebAssembly ausführen, " +
        "oder es ist ausgeschaltet. Bitte öffne sie in einem anderen, aktuellen Browser, " +
        "zum Beispiel Firefox, Chrome, Edge oder Safari.",
    datei: "Die Übung kann nicht starten: Die Datei ist nicht vollständig, wahrscheinlich ging beim " +
        "Kopieren oder Herunterladen etwas schief. Bitte hole sie dir noch einmal von dort, " +
        "wo du sie bekommen hast.",
    netz: "Die Übung kann nicht starten: Die Seite kam nicht vollständig an. Bitte lade sie neu. " +
        "Hilft das nicht, sag bitte der Person Bescheid, von der du die Adresse hast.",
    // A browser older than the page's list, on an iPad or iPhone, and elsewhere.
    ios: "Die Übung braucht ein neueres iOS, mindestens 12.2. Bitte aktualisiere das Gerät unter " +
        "Einstellungen, Allgemein, Softwareupdate. Bietet es kein neueres an, ist das Gerät für die " +
        "Übung zu alt; nimm dann bitte ein anderes.",
    alt: "Die Übung kann in diesem Browser nicht starten: Er ist zu alt. Bitte aktualisiere ihn, oder " +
        "öffne die Übung in einem aktuellen Browser, zum Beispiel Firefox, Chrome, Edge oder Safari.",
};
