// SPDX-License-Identifier: GPL-3.0-or-later
// The one window of the program. It owns the exercise record and keeps no other
// state: the mode is the check mark of mTW, the composed answer the caption of
// lSprechgestalt, and the open actions the visibility of bPruefe and bWiederhole
// together with the enabled state of Prfe1 and Wiederhole1. Its handlers are
// the shared ones (Handler.h), run on its widgets, raised as their table says.
#pragma once

#include <QMainWindow>
#include <memory>

#include "Aufgabe.h"
#include "Steuerelemente.h"

class TAnsage;

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow, private TSteuerelemente {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

  protected:
    bool event(QEvent* event) override;

  private:
    // The controls, as the shared handlers read and write them.
    bool Angekreuzt(TControl control) const override;
    void Ankreuzen(TControl control, bool an) override;
    std::string Beschriftung(TControl control) const override;
    void Beschrifte(TControl control, std::string_view text) override;
    void Zeige(TControl control, bool sichtbar) override;
    void Aktiviere(TControl control, bool an) override;
    void FuelleListe(const std::vector<std::string>& bausteine) override;
    std::optional<std::string> GewaehlterBaustein() const override;
    void Sage(std::string_view text) override;
    void Schliesse() override;

    QObject* Control(TControl control) const;

    std::unique_ptr<Ui::TForm1> ui;
    TAufgabe Aufgabe;
    // What the screen reader speaks when the shown problem, the answer or the
    // judgement changes; sighted pupils see those changes instead.
    TAnsage* Ansage;
};
