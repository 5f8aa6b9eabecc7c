// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real window with real input, as a pupil would: mouse clicks on
// buttons, list items and menu entries, and key presses. Controls are found by
// their object names; a name that is missing fails the test at once.
#pragma once

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "TForm1.h"

class Fenstertreiber {
  public:
    explicit Fenstertreiber(TForm1& fenster) : fenster_(fenster) {}

    template <typename T = QWidget>
    T* finde(const char* name) const {
        T* gefunden = fenster_.findChild<T*>(QString::fromLatin1(name));
        if (gefunden == nullptr) {
            throw std::logic_error(std::string("the window has no control named ") + name);
        }
        return gefunden;
    }

    QAction* aktion(const char* name) const { return finde<QAction>(name); }

    void klicke(const char* name) const;
    // A key press as the window gets it: to the focused control, or as a shortcut.
    void taste(int taste, Qt::KeyboardModifiers mit = Qt::NoModifier) const;
    // Clicks a command on the menu bar, or a mode item in the menu that Alt+A opens.
    void menue(const char* name) const;
    void waehleText(const QString& text) const;  // clicks the first list item with this text
    void waehleZeile(int zeile) const;           // clicks list item number zeile (from 0)
    QStringList eintraege() const;
    QString antwort() const;
    QString panel(int nummer) const;

  private:
    TForm1& fenster_;
};
