// SPDX-License-Identifier: GPL-3.0-or-later
// Ends the application right after the first frame of a window has been painted:
// the start-up benchmark measures from the program's start to that frame.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

class ErstesBild : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) {
            // Queued: the paint and the flush of this frame finish first.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
            objekt->removeEventFilter(this);
        }
        return false;
    }
};
