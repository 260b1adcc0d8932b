#pragma once
// The region filter of motion blobs: up to four polygons (percent of the picture) that keep
// (inclusion) or drop (exclusion) a blob before motion is reported.
#include <cstdint>

#include "zozivezo/acquisition/reglages_analyse.h"

// True when the blob centred on (x, y) of an h × w picture is kept.
bool FiltreRegions(const ReglagesAnalyse& reglages, int32_t x, int32_t y, int32_t h, int32_t w);
