// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm1.h"

#include <QEvent>
#include <QFont>
#include <QMenuBar>
#include <QShortcut>
#include <QVariant>

#include "Bausteine.h"
#include "Fassungen.h"
#include "Pruefung.h"
#include "TAnsage.h"
#include "ui_TForm1.h"

namespace {

enum StatusPanel { PanelUrteil = 0, PanelWert = 2 };

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// An empty problem, answer or block is spoken as such, never as silence.
QString Gesprochen(const QString& text) {
    return text.isEmpty() ? QStringLiteral("leer") : text;
}

// The key that reads the shown problem and the answer composed so far.
constexpr Qt::Key VorleseTaste = Qt::Key_F2;

// The form gives font heights in pixels, as the property "schrifthoehe"; a
// control without one takes its parent's font.
void SetzeSchrifthoehen(QWidget* fenster) {
    for (QWidget* control : fenster->findChildren<QWidget*>()) {
        const QVariant hoehe = control->property("schrifthoehe");
        if (hoehe.isValid()) {
            QFont schrift = control->font();  // keeps a family that the form sets
            schrift.setPixelSize(hoehe.toInt());
            control->setFont(schrift);
        }
    }
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()) {
    ui->setupUi(this);
    Ansage = new TAnsage(ui->StatusBar);
    SetzeSchrifthoehen(this);
    ui->Image1->setPicture(QStringLiteral(":/bilder/Image1.png"));
    ui->Image2->setPicture(QStringLiteral(":/bilder/Image2.png"));
    ui->StatusBar->describePanels(ui->StatusBar->toolTip());
    // The shown statement reads like a label on its box.
    ui->Memo->viewport()->setBackgroundRole(QPalette::Button);
    // The layout needs a client area of 665 x 493 below the menu bar, the
    // status bar included.
    resize(ui->Flaeche->width(),
           menuBar()->sizeHint().height() + ui->Flaeche->height() + ui->StatusBar->maximumHeight());

    connect(ui->bNeu, &QPushButton::clicked, this, &TForm1::bNeuClick);
    connect(ui->Neu1, &QAction::triggered, this, &TForm1::bNeuClick);
    connect(ui->lbAuswahl, &TListBox::pick, this, &TForm1::lbAuswahlClick);
    connect(ui->bPruefe, &QPushButton::clicked, this, &TForm1::bPruefeClick);
    connect(ui->Prfe1, &QAction::triggered, this, &TForm1::bPruefeClick);
    connect(ui->bWiederhole, &QPushButton::clicked, this, &TForm1::bWiederholeClick);
    connect(ui->Wiederhole1, &QAction::triggered, this, &TForm1::bWiederholeClick);
    connect(ui->Ende1, &QAction::triggered, this, &TForm1::Ende1Click);
    connect(ui->mTW, &QAction::triggered, this, &TForm1::mTWClick);
    connect(ui->mWT, &QAction::triggered, this, &TForm1::mWTClick);
    connect(new QShortcut(VorleseTaste, this), &QShortcut::activated, this, &TForm1::LiesVor);

    FormCreate();
    ui->bNeu->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    Aufgabe = TAufgabe();  // the initial state, with the vocabulary in slots 1 to 12
    OeffnePruefe(false);
    ui->Image1->hide();
    ui->Image2->hide();
    OeffneWiederhole(false);
    // Tool tips need no switch: Qt shows them whenever a control has one.
}

void TForm1::bNeuClick() {
    const bool add = ui->cbAdd->isChecked(), sub = ui->cbSub->isChecked(),
               mult = ui->cbMult->isChecked(), div = ui->cbDiv->isChecked();
    if (!(add || sub || mult || div)) {
        return;
    }
    ui->StatusBar->setPanelText(PanelWert, {});
    const TAufgabenart modus = Modus();
    NeueAufgabe(Aufgabe, add, sub, mult, div, modus);
    if (modus == aaTerm) {
        ui->lTerm->setCaption(Text(Termtext(Aufgabe)));
        ListeBausteine(modus);
    } else {
        ListeBausteine(modus);
        ui->Memo->setPlainText(Text(GezeigteFassung(Aufgabe)));
    }
    ui->lSprechgestalt->setCaption({});
    ui->StatusBar->setPanelText(PanelUrteil, {});
    OeffnePruefe(true);
    ui->Image1->hide();
    ui->Image2->hide();
    OeffneWiederhole(false);
    Ansage->sage(ui->GroupBox1->title() + ' ' + GezeigteAufgabe());
}

void TForm1::lbAuswahlClick() {
    const QList<QListWidgetItem*> gewaehlt = ui->lbAuswahl->selectedItems();
    if (gewaehlt.isEmpty()) {
        return;
    }
    const QString baustein = gewaehlt.first()->text();
    ui->lSprechgestalt->setCaption(
        Text(AntwortAnhaengen(ui->lSprechgestalt->text().toStdString(), baustein.toStdString())));
    Ansage->sage(Gesprochen(baustein));
}

void TForm1::bPruefeClick() {
    const bool richtig = Pruefe(Aufgabe, Modus(), ui->lSprechgestalt->text().toStdString());
    ui->StatusBar->setPanelText(PanelUrteil, Text(Urteilstext(richtig)));
    (richtig ? ui->Image1 : ui->Image2)->show();
    if (richtig) {
        ui->StatusBar->setPanelText(PanelWert, Text(Werttext(Termwert(Aufgabe))));
    }
    OeffnePruefe(false);
    OeffneWiederhole(true);
    const QString urteil = ui->StatusBar->panelText(PanelUrteil);
    Ansage->sage(richtig ? urteil + QStringLiteral(". ") + ui->StatusBar->panelText(PanelWert)
                         : urteil);
}

void TForm1::bWiederholeClick() {
    ui->StatusBar->setPanelText(PanelWert, {});
    ListeBausteine(Modus());
    ui->lSprechgestalt->setCaption({});
    ui->StatusBar->setPanelText(PanelUrteil, {});
    OeffnePruefe(true);
    ui->Image1->hide();
    ui->Image2->hide();
    Ansage->sage(ui->GroupBox3->title() + QStringLiteral(" leer"));
}

void TForm1::Ende1Click() {
    close();
}

void TForm1::mTWClick() {
    ui->mTW->setChecked(true);
    ui->mWT->setChecked(false);
    ui->lTerm->setCaption({});
    ui->lTerm->setEnabled(true);
    ui->GroupBox3->setTitle(QStringLiteral("Die Sprechgestalt lautet:"));
    ui->Memo->hide();
    Ansage->sage(QStringLiteral("Aufgabenart Term zu Sprechgestalt. ") + ui->GroupBox3->title());
}

void TForm1::mWTClick() {
    ui->mTW->setChecked(false);
    ui->mWT->setChecked(true);
    ui->lTerm->setEnabled(false);
    ui->GroupBox3->setTitle(QStringLiteral("Der Term lautet:"));
    ui->Memo->clear();
    ui->Memo->show();
    Ansage->sage(QStringLiteral("Aufgabenart Sprechgestalt zu Term. ") + ui->GroupBox3->title());
}

bool TForm1::event(QEvent* event) {
    // The status bar shows outcomes only: no hint of a menu item ever reaches it.
    if (event->type() == QEvent::StatusTip) {
        return true;
    }
    return QMainWindow::event(event);
}

TAufgabenart TForm1::Modus() const {
    return ui->mTW->isChecked() ? aaTerm : aaSprechgestalt;
}

void TForm1::ListeBausteine(TAufgabenart modus) {
    QStringList texte;
    for (const std::string& baustein : BausteinListe(Aufgabe, modus)) {
        texte.append(Text(baustein));
    }
    ui->lbAuswahl->setItems(texte);
}

// The problem as the pupil sees it: the term, or in words while Memo covers it.
QString TForm1::GezeigteAufgabe() const {
    return Gesprochen(Modus() == aaTerm ? ui->lTerm->text() : ui->Memo->toPlainText());
}

void TForm1::LiesVor() {
    Ansage->sage(ui->GroupBox1->title() + ' ' + GezeigteAufgabe() + QStringLiteral(". ") +
                 ui->GroupBox3->title() + ' ' + Gesprochen(ui->lSprechgestalt->text().trimmed()));
}

// A button and its menu command always open and close together.
void TForm1::OeffnePruefe(bool offen) {
    ui->bPruefe->setVisible(offen);
    ui->Prfe1->setEnabled(offen);
}

void TForm1::OeffneWiederhole(bool offen) {
    ui->bWiederhole->setVisible(offen);
    ui->Wiederhole1->setEnabled(offen);
}
