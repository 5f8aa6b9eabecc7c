// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rollen.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Picks an accessible role by the class name Qt passes in; RichteRollenEin registers this function
// as a factory.
QAccessibleInterface* Rolle(const QString& klasse, QObject* objekt) {
    if (!objekt->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(objekt);
    if (klasse == QLatin1String("TMeldung")) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (klasse == QLatin1String("TPanel")) {
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    }
    if (klasse == QLatin1String("TImage")) {  // a picture even before it is read
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    // With nullptr Qt goes on to other factories and then to the base class's name, so other
    // controls keep the toolkit's role.
    return nullptr;
}

}  // namespace

void RichteRollenEin() {
    QAccessible::installFactory(Rolle);  // installing it twice keeps one
}
