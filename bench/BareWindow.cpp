// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt window of the program's form, its own kinds of control the plain Qt
// classes they extend, without pictures, icon, style sheet, fonts or engine:
// the floor that the program's start-up is measured against. It runs until it
// is killed, as the program does.
#include <QApplication>
#include <QMainWindow>

#include "ui_TForm1.h"

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    QMainWindow fenster;
    Ui::TForm1 form;
    form.setupUi(&fenster);
    fenster.show();
    return anwendung.exec();
}
