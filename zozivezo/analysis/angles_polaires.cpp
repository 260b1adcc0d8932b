/*
 * Angles come from the dot and cross products of OA and OB; with y downwards, a positive angle
 * turns clockwise on the screen.
 */
#include "zozivezo/analysis/angles_polaires.h"

#include <cmath>

double CalculeAngle(int32_t ax, int32_t ay, int32_t ox, int32_t oy, int32_t bx, int32_t by)
{
    // 64-bit products: picture coordinates never overflow them.
    const int64_t ux = int64_t(ax) - ox, uy = int64_t(ay) - oy;
    const int64_t vx = int64_t(bx) - ox, vy = int64_t(by) - oy;
    const double dot = double(ux * vx + uy * vy);
    const double cross = double(ux * vy - uy * vx);
    if (dot == 0 && cross == 0)
        return 0;
    // Half-angle form: OA (1,0) and OB (0,1) give s = 1, atan(1) = pi/4, doubled pi/2.
    const double s = std::sqrt(dot * dot + cross * cross) + dot;
    if (s == 0)
        return 0;
    const double angle = 2 * std::atan(cross / s);
    return std::isfinite(angle) ? angle : 0;
}

int32_t PointPolaireX(int32_t x, int32_t r, double angle) { return x + int32_t(std::trunc(r * std::cos(angle))); }

int32_t PointPolaireY(int32_t y, int32_t r, double angle) { return y + int32_t(std::trunc(r * std::sin(angle))); }
