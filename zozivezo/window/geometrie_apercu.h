#pragma once
// Geometry of the preview drawing: the placeholder text position, the signed angle at a point
// and the polar points of the direction arrows. Picture coordinates, y downwards.
#include <cstdint>

#include "zozivezo/analysis/angles_polaires.h"

struct PointTexte {
    int32_t x;
    int32_t y;
};

// Top-left corner of a w x h text centred in a W x H picture (each half truncated toward zero).
PointTexte PositionTexteCentre(int32_t W, int32_t H, int32_t w, int32_t h);
