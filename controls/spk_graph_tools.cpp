/*
 * Mixes colours channel by channel and draws lines, frames, gradients and rounded shapes whose end
 * points are included. A gradient turns each row or column into a percentage with percent, mixes
 * its two colours with Shade and sets a pen of width 1 before drawing, so it leaves the painter's
 * pen changed. Circle, line and rectangle draw with the pen already set.
 */
#include "controls/spk_graph_tools.h"

#include <cmath>

#include <QPainter>

namespace {

// Rounds to the nearest integer, halves to even.
int arrondiSpkGraphTools(double v) { return static_cast<int>(std::nearbyint(v)); }

// Applies f to each channel of the resolved colour(s).
template <typename F>
TColor parCanal(TColor c1, TColor c2, F f)
{
    const uint32_t a = zr8::ColorToRGB(c1);
    const uint32_t b = zr8::ColorToRGB(c2);
    return static_cast<TColor>(zr8::rgbCanaux(f(zr8::canalR(a), zr8::canalR(b)),
                                              f(zr8::canalG(a), zr8::canalG(b)),
                                              f(zr8::canalB(a), zr8::canalB(b))));
}

void crayon(QPainter& canvas, TColor couleur) { canvas.setPen(QPen(zr8::versQColor(couleur), 1)); }

// Half-width of row y of the elliptic shape of (x1, y1, x2, y2), y2 > y1; r is half the height.
int demiLargeur(int x1, int y1, int x2, int y2, double r, int y)
{
    const double k = r - (y - y1);
    // With y1 = 0, y2 = 10 and r = 5, the top row gives sqrt(27.04 - 25), cut to 1: without the
    // added 0.2 it would be 0. The middle row gives 5.
    const int w = static_cast<int>(std::trunc(std::sqrt((r + 0.2) * (r + 0.2) - k * k)));
    // Scaled by width over height: an area 20 wide and 10 high doubles these to 2 and 10.
    return static_cast<int>(std::trunc(static_cast<double>(x2 - x1) / (y2 - y1) * w));
}

} // namespace

TColor Darken(TColor c, uint8_t pct)
{
    // pct is the share of the colour that is kept: 100 changes nothing, 0 gives black, and 25
    // takes a channel from 200 to 50.
    return parCanal(c, c, [pct](int ch, int) { return arrondiSpkGraphTools(ch * pct / 100.0); });
}

TColor Brighten(TColor c, uint8_t pct)
{
    // pct is the share of the way to white: 20 takes a channel from 200 to 211.
    return parCanal(c, c, [pct](int ch, int) { return arrondiSpkGraphTools(ch + (255 - ch) * pct / 100.0); });
}

TColor Shade(TColor c1, TColor c2, uint8_t pct)
{
    // 0 gives c1 and 100 gives c2.
    return parCanal(c1, c2, [pct](int a, int b) { return arrondiSpkGraphTools(a + (b - a) * pct / 100.0); });
}

uint8_t percent(int min, int pos, int max)
{
    // Equal bounds would divide by zero; with 0, a gradient of a single row or column takes its
    // first colour.
    if (max == min)
        return 0;
    // Halves go to the even number: position 1 in 0..8 is 12.5 and gives 12.
    return static_cast<uint8_t>(arrondiSpkGraphTools((pos - min) * 100.0 / (max - min)) & 0xFF);
}

void line(QPainter& canvas, int x1, int y1, int x2, int y2)
{
    canvas.drawLine(x1, y1, x2, y2);
    // The end point gets its own call so that (x2, y2) belongs to the line, as the shapes below
    // expect.
    canvas.drawPoint(x2, y2);
}

void rectangle(QPainter& canvas, int x1, int y1, int x2, int y2)
{
    line(canvas, x1, y1, x2, y1);
    line(canvas, x2, y1, x2, y2);
    line(canvas, x2, y2, x1, y2);
    line(canvas, x1, y2, x1, y1);
}

// Draws horizontal lines, so the colour changes from top to bottom.
void HGradient(QPainter& canvas, TColor c1, TColor c2, int x1, int y1, int x2, int y2)
{
    for (int y = y1; y <= y2; ++y) {
        crayon(canvas, Shade(c1, c2, percent(y1, y, y2)));
        line(canvas, x1, y, x2, y);
    }
}

// Draws vertical lines, so the colour changes from left to right.
void VGradient(QPainter& canvas, TColor c1, TColor c2, int x1, int y1, int x2, int y2)
{
    for (int x = x1; x <= x2; ++x) {
        crayon(canvas, Shade(c1, c2, percent(x1, x, x2)));
        line(canvas, x, y1, x, y2);
    }
}

// An area one row high has no height to scale the ellipse by: its shape is that row whole.
void WheelHGradient(QPainter& canvas, TColor c1, TColor c2, int x1, int y1, int x2, int y2)
{
    if (y2 == y1) {
        crayon(canvas, Shade(c1, c2, 0));
        line(canvas, x1, y1, x2, y1);
        return;
    }
    const double r = (y2 - y1) / 2.0;
    const int centre = x1 + static_cast<int>(std::trunc(r));
    for (int y = y1; y <= y2; ++y) {
        crayon(canvas, Shade(c1, c2, percent(y1, y, y2)));
        const int w = demiLargeur(x1, y1, x2, y2, r, y);
        line(canvas, centre - w, y, centre + w, y);
    }
}

void Circle(QPainter& canvas, int x1, int y1, int x2, int y2)
{
    if (y2 == y1) {
        line(canvas, x1, y1, x2, y1);
        return;
    }
    const double r = (y2 - y1) / 2.0;
    const int centre = x1 + static_cast<int>(std::trunc(r));
    for (int y = y1; y <= y2; ++y) {
        const int w = demiLargeur(x1, y1, x2, y2, r, y);
        // The first and last rows are drawn whole to close the outline; the rows between get only
        // their two edge points, and the inside stays as it was.
        if (y == y1 || y == y2) {
            line(canvas, centre - w, y, centre + w, y);
        } else {
            canvas.drawPoint(centre - w, y);
            canvas.drawPoint(centre + w, y);
        }
    }
}
