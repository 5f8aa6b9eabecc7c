// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens: centred on the screen, by its outer size, each offset
// rounded down and never negative, so that on a screen smaller than the window
// its left or top edge lies at the screen's edge.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

QPoint MittigePosition(const QRect& bildschirm, const QSize& aussenmass);

// Moves the window to the centre of its screen and shows it; on X11 it is
// centred again once the window manager has told its frame.
void ZeigeMittig(QWidget& fenster);
