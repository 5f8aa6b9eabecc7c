// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens: centred in the screen's available area, the part that
// the desktop's panels leave, by its outer size, each offset rounded down and
// never negative, so that in an area smaller than the window its left or top
// edge lies at the area's edge. The window is never larger than that area:
// there its client area scrolls, with the status bar clear of every panel.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

QPoint MittigePosition(const QRect& frei, const QSize& aussenmass);

// The window's size within the screen's available area, its frame included.
// Where it is only too high, or only too wide, it grows by a scroll bar the
// other way, so that the one scroll bar covers nothing of the controls.
QSize MassImBildschirm(const QSize& mass, const QMargins& rahmen, const QRect& frei, int leiste);

// Moves the window to the centre of its screen's available area and shows it;
// on X11 it is centred again once the window manager has told its frame.
void ZeigeMittig(QWidget& fenster);
