// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt window with the same kinds and number of controls as the program's
// window, built in code, without pictures, icon, style sheet or engine: the
// floor that the program's start-up is measured against. It runs until it is
// killed, as the program does.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTextEdit>

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    QMainWindow fenster;
    auto* rollbereich = new QScrollArea;
    auto* flaeche = new QWidget;
    flaeche->resize(665, 474);
    new QLabel(flaeche);
    new QLabel(flaeche);
    auto* panel = new QFrame(flaeche);
    panel->setGeometry(8, 16, 225, 105);
    (new QPushButton(QStringLiteral("Neu"), panel))->setGeometry(120, 8, 89, 89);
    for (const char* art : {"Addition", "Subtraktion", "Multiplikation", "Division"}) {
        new QCheckBox(QString::fromLatin1(art), panel);
    }
    auto* box1 = new QGroupBox(QStringLiteral("Aufgabe:"), flaeche);
    box1->setGeometry(248, 16, 409, 105);
    new QLabel(box1);
    (new QTextEdit(box1))->hide();
    auto* box2 = new QGroupBox(QStringLiteral("Wähle aus:"), flaeche);
    box2->setGeometry(8, 136, 233, 217);
    (new QListWidget(box2))->setGeometry(8, 32, 217, 169);
    auto* box3 = new QGroupBox(QStringLiteral("Die Sprechgestalt lautet:"), flaeche);
    box3->setGeometry(8, 360, 649, 105);
    new QLabel(box3);
    new QPushButton(QStringLiteral("Prüfe"), flaeche);
    new QPushButton(QStringLiteral("Wiederhole"), flaeche);
    rollbereich->setWidget(flaeche);
    fenster.setCentralWidget(rollbereich);
    for (const char* befehl : {"&Ende", "&Neu", "&Prüfe", "&Wiederhole"}) {
        fenster.menuBar()->addAction(QString::fromUtf8(befehl));
    }
    QMenu* modi = fenster.menuBar()->addMenu(QStringLiteral("&Aufgabenart"));
    modi->addAction(QStringLiteral("&Term-->Sprechgestalt"))->setCheckable(true);
    modi->addAction(QStringLiteral("&Sprechgestalt-->Term"))->setCheckable(true);
    fenster.setStatusBar(new QStatusBar);
    fenster.resize(665, 516);
    fenster.show();
    return anwendung.exec();
}
