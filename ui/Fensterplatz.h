// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens: centred on the screen, by its outer size, each offset
// rounded down and never negative, so that on a screen smaller than the window
// its left or top edge lies at the screen's edge. The window is never larger
// than the screen's available area: there its client area scrolls, with the
// status bar on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

QPoint MittigePosition(const QRect& bildschirm, const QSize& aussenmass);

// The window's size within the screen's available area, its frame included.
// Where it is only too high, or only too wide, it grows by a scroll bar the
// other way, so that the one scroll bar covers nothing of the controls.
QSize MassImBildschirm(const QSize& mass, const QMargins& rahmen, const QRect& frei, int leiste);

// Moves the window to the centre of its screen and shows it; on X11 it is
// centred again once the window manager has told its frame.
void ZeigeMittig(QWidget& fenster);
