#pragma once
// Whether a pixel lies inside a polygon by the non-zero winding rule (a self-crossing polygon
// covers every part that its outline winds around). Fewer than three points cover nothing.
#include <span>

#include "zozivezo/acquisition/etat_lignes.h"

bool PointDansPolygone(std::span<const PointLigne> polygone, int32_t x, int32_t y);
