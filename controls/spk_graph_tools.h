#pragma once
// Drawing functions of the roll-up panel: lines and outlines that include their end pixels,
// colour arithmetic on RGB channels and banded gradients. Each drawing function takes its
// area as a TRect, as two corners or as four integers, all inclusive.
#include <cstdint>

#include <QPoint>

#include "controls/tcolor.h"
#include "controls/types_vcl.h"

class QPainter;

// Colour arithmetic: system colours are resolved first; the result is 0x00BBGGRR.
TColor Darken(TColor c, uint8_t percent);
TColor Brighten(TColor c, uint8_t percent);
TColor Shade(TColor c1, TColor c2, uint8_t percent);
// Where pos lies from min (0) to max (100), rounded, low 8 bits; 0 when min equals max.
uint8_t percent(int min, int pos, int max);

// A line that includes both end pixels, in the pen colour.
void line(QPainter& canvas, int x1, int y1, int x2, int y2);
// The outline of the area, right column and bottom row included, in the pen colour.
void rectangle(QPainter& canvas, int x1, int y1, int x2, int y2);
// One line per row: c1 on the top row, c2 on the bottom row.
void HGradient(QPainter& canvas, TColor c1, TColor c2, int x1, int y1, int x2, int y2);
// One line per column: c1 on the left column, c2 on the right column.
void VGradient(QPainter& canvas, TColor c1, TColor c2, int x1, int y1, int x2, int y2);
// An elliptic disc of horizontal lines coloured like HGradient.
void WheelHGradient(QPainter& canvas, TColor c1, TColor c2, int x1, int y1, int x2, int y2);
// The outline of the same elliptic shape, in the pen colour.
void Circle(QPainter& canvas, int x1, int y1, int x2, int y2);

inline void line(QPainter& canvas, QPoint a, QPoint b) { line(canvas, a.x(), a.y(), b.x(), b.y()); }
inline void line(QPainter& canvas, const TRect& r) { line(canvas, r.Left, r.Top, r.Right, r.Bottom); }
inline void rectangle(QPainter& canvas, QPoint a, QPoint b) { rectangle(canvas, a.x(), a.y(), b.x(), b.y()); }
inline void rectangle(QPainter& canvas, const TRect& r) { rectangle(canvas, r.Left, r.Top, r.Right, r.Bottom); }
inline void HGradient(QPainter& canvas, TColor c1, TColor c2, QPoint a, QPoint b)
{
    HGradient(canvas, c1, c2, a.x(), a.y(), b.x(), b.y());
}
inline void HGradient(QPainter& canvas, TColor c1, TColor c2, const TRect& r)
{
    HGradient(canvas, c1, c2, r.Left, r.Top, r.Right, r.Bottom);
}
inline void VGradient(QPainter& canvas, TColor c1, TColor c2, QPoint a, QPoint b)
{
    VGradient(canvas, c1, c2, a.x(), a.y(), b.x(), b.y());
}
inline void VGradient(QPainter& canvas, TColor c1, TColor c2, const TRect& r)
{
    VGradient(canvas, c1, c2, r.Left, r.Top, r.Right, r.Bottom);
}
inline void WheelHGradient(QPainter& canvas, TColor c1, TColor c2, QPoint a, QPoint b)
{
    WheelHGradient(canvas, c1, c2, a.x(), a.y(), b.x(), b.y());
}
inline void WheelHGradient(QPainter& canvas, TColor c1, TColor c2, const TRect& r)
{
    WheelHGradient(canvas, c1, c2, r.Left, r.Top, r.Right, r.Bottom);
}
inline void Circle(QPainter& canvas, QPoint a, QPoint b) { Circle(canvas, a.x(), a.y(), b.x(), b.y()); }
inline void Circle(QPainter& canvas, const TRect& r) { Circle(canvas, r.Left, r.Top, r.Right, r.Bottom); }
