// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm1.h"

#include <QEvent>
#include <QFont>
#include <QMenuBar>
#include <QVariant>

#include "Handler.h"
#include "Pruefung.h"
#include "TAnsage.h"
#include "TBefehlstasten.h"
#include "ui_TForm1.h"

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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

// The focus mark shows from the start, where the pupil may begin with the
// keyboard: the toolkit would draw it only after the first Tab, and clears the
// window's say so until it is first active.
class FokusmarkeVonAnfang : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            auto* fenster = static_cast<QWidget*>(objekt);
            fenster->setAttribute(Qt::WA_KeyboardFocusChange);
            fenster->update();
            deleteLater();
        }
        return false;
    }
};

// The status panels are no widgets of the form but places in the status bar.
int Panel(TControl control) {
    return static_cast<int>(control) - static_cast<int>(TControl::StatusPanel0);
}

bool IstPanel(TControl control) {
    return control >= TControl::StatusPanel0 && control <= TControl::StatusPanel2;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()) {
    ui->setupUi(this);
    Ansage = new TAnsage(ui->StatusBar);
    SetzeSchrifthoehen(this);
    ui->Image1->setPicture(QStringLiteral(":/bilder/Image1.png"));
    ui->Image2->setPicture(QStringLiteral(":/bilder/Image2.png"));
    ui->StatusBar->describePanels(ui->StatusBar->toolTip());
    // The longer judgement, whole at any font; the value has the rest of the bar.
    ui->StatusBar->reservePanelText(0, Text(TextFalsch));
    // The shown statement reads like a label on its box.
    ui->Memo->viewport()->setBackgroundRole(QPalette::Button);
    // The window holds the form's client area below the menu bar, the status
    // bar included.
    resize(ui->Flaeche->width(),
           menuBar()->sizeHint().height() + ui->Flaeche->height() + ui->StatusBar->height());

    // Each handler raised as the shared table says: by a button, a menu command,
    // a pick in the list, or a key, which comes in turn with the keys before it.
    auto* befehlstasten = new TBefehlstasten(this);
    for (const Handler::TAusloeser& ausloeser : Handler::Ausloeser) {
        const auto behandle = [this, aufruf = ausloeser.aufruf] { aufruf(Aufgabe, *this); };
        const QString quelle = QString::fromLatin1(ausloeser.quelle);
        QObject* control = findChild<QObject*>(quelle);
        if (auto* knopf = qobject_cast<QAbstractButton*>(control)) {
            connect(knopf, &QAbstractButton::clicked, this, behandle);
        } else if (auto* befehl = qobject_cast<QAction*>(control)) {
            connect(befehl, &QAction::triggered, this, behandle);
        } else if (auto* liste = qobject_cast<TListBox*>(control)) {
            connect(liste, &TListBox::pick, this, behandle);
        } else {
            befehlstasten->setze(QKeySequence(quelle), behandle);
        }
    }
    for (QAction* eintrag : ui->MainMenu1->actions()) {
        TMainMenu* menue = ui->MainMenu1;
        befehlstasten->setze(
            QKeySequence::mnemonic(eintrag->text()), [menue, eintrag] { menue->waehle(eintrag); },
            [menue] { menue->buchstabeGetippt(); });
    }

    Handler::FormCreate(Aufgabe, *this);
    ui->bNeu->setFocus();
    installEventFilter(new FokusmarkeVonAnfang(this));
}

TForm1::~TForm1() = default;

bool TForm1::event(QEvent* event) {
    // The status bar shows outcomes only: no hint of a menu item ever reaches it.
    if (event->type() == QEvent::StatusTip) {
        return true;
    }
    return QMainWindow::event(event);
}

// The widget or menu item of the form that bears the control's name.
QObject* TForm1::Control(TControl control) const {
    return findChild<QObject*>(QString::fromLatin1(Name(control)));
}

bool TForm1::Angekreuzt(TControl control) const {
    QObject* objekt = Control(control);
    if (auto* punkt = qobject_cast<QAction*>(objekt)) {
        return punkt->isChecked();
    }
    return qobject_cast<QAbstractButton*>(objekt)->isChecked();
}

void TForm1::Ankreuzen(TControl control, bool an) {
    qobject_cast<QAction*>(Control(control))->setChecked(an);
}

std::string TForm1::Beschriftung(TControl control) const {
    if (IstPanel(control)) {
        return ui->StatusBar->panelText(Panel(control)).toStdString();
    }
    QObject* objekt = Control(control);
    if (auto* box = qobject_cast<QGroupBox*>(objekt)) {
        return box->title().toStdString();
    }
    if (auto* text = qobject_cast<QTextEdit*>(objekt)) {
        return text->toPlainText().toStdString();
    }
    return qobject_cast<QLabel*>(objekt)->text().toStdString();
}

void TForm1::Beschrifte(TControl control, std::string_view text) {
    if (IstPanel(control)) {
        ui->StatusBar->setPanelText(Panel(control), Text(text));
        return;
    }
    QObject* objekt = Control(control);
    if (auto* box = qobject_cast<QGroupBox*>(objekt)) {
        box->setTitle(Text(text));
    } else if (auto* feld = qobject_cast<QTextEdit*>(objekt)) {
        feld->setPlainText(Text(text));
    } else {
        qobject_cast<TLabel*>(objekt)->setCaption(Text(text));
    }
}

void TForm1::Zeige(TControl control, bool sichtbar) {
    qobject_cast<QWidget*>(Control(control))->setVisible(sichtbar);
}

void TForm1::Aktiviere(TControl control, bool an) {
    QObject* objekt = Control(control);
    if (auto* punkt = qobject_cast<QAction*>(objekt)) {
        punkt->setEnabled(an);
    } else {
        qobject_cast<QWidget*>(objekt)->setEnabled(an);
    }
}

void TForm1::FuelleListe(const std::vector<std::string>& bausteine) {
    QStringList texte;
    for (const std::string& baustein : bausteine) {
        texte.append(Text(baustein));
    }
    ui->lbAuswahl->setItems(texte);
}

std::optional<std::string> TForm1::GewaehlterBaustein() const {
    const QList<QListWidgetItem*> gewaehlt = ui->lbAuswahl->selectedItems();
    if (gewaehlt.isEmpty()) {
        return std::nullopt;
    }
    return gewaehlt.first()->text().toStdString();
}

void TForm1::Sage(std::string_view text) {
    Ansage->sage(Text(text));
}

void TForm1::Schliesse() {
    close();
}
