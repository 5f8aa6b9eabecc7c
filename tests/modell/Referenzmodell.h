// SPDX-License-Identifier: GPL-3.0-or-later
// A reference model of the window, written from the rules of the exercise and
// not from the handlers: a table of the exercise states with what each shows, a
// table of the transitions, the table of the two modes, and a grammar of the
// accepted wordings. It replays the generator's recorded draws to know the
// problem and the block order.
#pragma once

#include <array>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "Ansicht.h"
#include "GesteuerteQuelle.h"

class Referenzmodell {
  public:
    enum Ereignis { Neu, Pruefe, Wiederhole, Pick, Modus, Ankreuzen, Tippen };

    Referenzmodell();

    void ankreuzen(int art);
    void neu(std::deque<Zug>& zuege);
    void waehle(int zeile);  // a pick of list row zeile, or of nothing (-1)
    void pruefe();
    void wiederhole(std::deque<Zug>& zuege);
    void modusTerm();
    void modusWort();
    void tippe(const std::string& text);

    Ansicht erwartet() const;

    bool pruefeOffen() const;
    bool wiederholeOffen() const;
    bool memoSichtbar() const { return !term_; }
    bool angekreuzt(int art) const { return haken_[art]; }
    int anzahlEintraege() const { return static_cast<int>(eintraege_.size()); }
    // List rows that compose a right answer in the current mode, if the listed
    // blocks allow one.
    std::vector<int> richtigeZeilen(std::mt19937& zufall) const;

  private:
    enum Zustand { Start, Gestellt, Richtig, Falsch, Wiederholung };

    void gehe(Ereignis ereignis);
    std::vector<std::string> akzeptiert() const;  // the accepted answers of the current mode
    std::string termtext() const;
    int wert() const;
    std::vector<std::string> bausteineDesModus(std::deque<Zug>& zuege);

    Zustand zustand_ = Start;
    bool term_ = true;  // the mode: mTW checked
    std::array<bool, 4> haken_ = {true, false, false, false};
    int art_ = 0, zahl1_ = 0, zahl2_ = 0;
    std::array<std::string, 18> slot_;  // 1 to 17
    std::string lTerm_, memo_, antwort_;
    std::string gesagt_;  // the last message to the screen reader
    std::vector<std::string> eintraege_;
    int gewaehlt_ = -1;
    bool letztesUrteil_ = false;
};
