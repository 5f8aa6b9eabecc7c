// SPDX-License-Identifier: GPL-3.0-or-later
// Speaks short messages through the screen reader and shows nothing. Each goes
// to a hidden notification in the status bar (TMeldung), which a screen reader
// presents whatever has the focus. From Qt 6.8 the notification announces the
// message, which Orca 48 speaks alone (a notification that appears it speaks
// after the role's name); before, it tells the accessibility bus that it
// appears. Orca 48 drops an announcement that comes within a tenth of a second
// of another from the program, unless a notification makes it. A screen reader
// that lags behind keeps only the newest of the like events of one object, and
// reads that object's text as it is then: so the messages take the
// notifications in turn, and each keeps its text until its turn comes round
// again, many messages later.
#pragma once

#include <QObject>
#include <QWidget>
#include <QtGlobal>
#include <array>
#include <cstddef>

#define SPRECHGESTALT_ANKUENDIGUNG (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

class QLabel;

// One hidden notification. The message stands in a label inside it, not in its
// name: a screen reader speaks either, but Orca puts on the braille line only
// the labels inside, and drops a label whose text the notification's name
// repeats. Its role comes from RichteRollenEin.
class TMeldung : public QWidget {
    Q_OBJECT
  public:
    explicit TMeldung(QWidget* parent);

    void zeige(const QString& text);

  private:
    QLabel* text_;
};

class TAnsage : public QObject {
    Q_OBJECT
  public:
    explicit TAnsage(QWidget* statusleiste);

    void sage(const QString& text);

  signals:
    // Every message, as it goes to the screen reader.
    void gesagt(const QString& text);

  private:
    // More messages than a screen reader keeps waiting on a slow computer.
    std::array<TMeldung*, 32> meldungen_{};
    std::size_t naechste_ = 0;
};
