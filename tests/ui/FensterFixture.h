// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh, shown main window for each test, with the snapshot of everything the
// pupil can see and the invariants that must hold after every handler.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "Ansicht.h"
#include "Darstellung.h"
#include "Fenstertreiber.h"
#include "Rechenart.h"
#include "TForm1.h"
#include "Wortschatz.h"

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texte, std::ostream* os) {
    *os << '[' << texte.join(QStringLiteral("|")).toStdString() << ']';
}

class FensterTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // What the pupil sees, read off the widgets.
    Ansicht ansicht() const;
    // The invariants of the window, checked after every handler.
    void pruefeInvarianten() const;

    // Poses the problem z1 <kind> z2 by a click on Neu (or, per Tastatur, by Space
    // on the focused Neu), with scripted draws: the check box of the kind is
    // ticked first, the blocks keep the order of their slots, and in mode
    // aaSprechgestalt row zeile + 1 of the wordings is shown.
    enum Mit { Maus, Tastatur };
    void stelle(TRechenart art, int z1, int z2, int zeile = 0, Mit mit = Maus);

    // Sends a key to whatever control has the keyboard focus.
    void taste(int taste, Qt::KeyboardModifiers mit = Qt::NoModifier) const;
    // Picks a block with the keyboard alone: to the top of the list, down, Space.
    void waehleMitTastatur(const QString& text) const;

    std::unique_ptr<TForm1> fenster;
    std::optional<Fenstertreiber> t;
    // The last message that the window said to the screen reader.
    std::string gesagt;
};
