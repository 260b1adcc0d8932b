#pragma once
// Signed angles and polar points of the preview drawing. Picture coordinates, y downwards.
#include <cstdint>

// Signed angle at O from A to B in (-pi, pi); 0 when either vector is null or B is opposite A.
double CalculeAngle(int32_t ax, int32_t ay, int32_t ox, int32_t oy, int32_t bx, int32_t by);
// x + r cos(angle) and y + r sin(angle), the product truncated toward zero.
int32_t PointPolaireX(int32_t x, int32_t r, double angle);
int32_t PointPolaireY(int32_t y, int32_t r, double angle);
