// SPDX-License-Identifier: GPL-3.0-or-later
// The one window of the program. It owns the exercise record and keeps no other
// state: the mode is the check mark of mTW, the composed answer the caption of
// lSprechgestalt, and the open actions the visibility of bPruefe and bWiederhole
// together with the enabled state of Prfe1 and Wiederhole1.
#pragma once

#include <QMainWindow>
#include <memory>

#include "Aufgabe.h"

class TAnsage;

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

  public slots:
    void bNeuClick();
    void FormCreate();
    void lbAuswahlClick();
    void bWiederholeClick();
    void bPruefeClick();
    void Ende1Click();
    void mTWClick();
    void mWTClick();

  protected:
    bool event(QEvent* event) override;

  private:
    TAufgabenart Modus() const;
    void ListeBausteine(TAufgabenart modus);
    void OeffnePruefe(bool offen);
    void OeffneWiederhole(bool offen);
    QString GezeigteAufgabe() const;
    void LiesVor();

    std::unique_ptr<Ui::TForm1> ui;
    TAufgabe Aufgabe;
    // What the screen reader speaks when the shown problem, the answer or the
    // judgement changes; sighted pupils see those changes instead.
    TAnsage* Ansage;
};
