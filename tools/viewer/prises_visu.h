#pragma once
// The steps of the viewer's window tour on the demo (tour_fenetres.h): the live windows first,
// then playback's.
#include <vector>

#include "tools/viewer/tour_fenetres.h"

std::vector<PriseFenetre> PrisesDirect();
std::vector<PriseFenetre> PrisesMagneto();
