// SPDX-License-Identifier: GPL-3.0-or-later
// The application object. A failure that escapes an event handler does not end
// the program: it is shown in an error box captioned with the application title,
// and the event loop goes on with the next event.
#pragma once

#include <QApplication>

class TAnwendung : public QApplication {
    Q_OBJECT
  public:
    TAnwendung(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    void ZeigeFehler(const QString& meldung);
};
