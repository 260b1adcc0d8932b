#pragma once
// The zones' positions: stored in percent of the picture panel, edited in its pixels.
#include <QPoint>
#include <QSize>
#include <cstdint>

// Pixels of the panel from stored percents, rounded toward zero.
QPoint PixelsDepuisPourcents(int32_t x, int32_t y, QSize panneau);
// Percents of the panel, rounded to the nearest so that a load followed by a save keeps them;
// 0 on an axis whose panel size is below 1.
QPoint PourcentsDepuisPixels(QPoint position, QSize panneau);
// The item a fraction list shows for a stored index: none (-1) for an index it does not hold.
int IndexFractionAffiche(int32_t index);
