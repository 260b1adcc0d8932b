#pragma once
// Geometry of the preview drawing: the placeholder text position, the signed angle at a point
// and the polar points of the direction arrows. Picture coordinates, y downwards.
#include <cstdint>

struct PointTexte {
    int32_t x;
    int32_t y;
};

// Top-left corner of a w x h text centred in a W x H picture (each half truncated toward zero).
PointTexte PositionTexteCentre(int32_t W, int32_t H, int32_t w, int32_t h);

// Signed angle at O from A to B in (-pi, pi); 0 when either vector is null or B is opposite A.
double CalculeAngle(int32_t ax, int32_t ay, int32_t ox, int32_t oy, int32_t bx, int32_t by);
// x + r cos(angle) and y + r sin(angle), the product truncated toward zero.
int32_t PointPolaireX(int32_t x, int32_t r, double angle);
int32_t PointPolaireY(int32_t y, int32_t r, double angle);
