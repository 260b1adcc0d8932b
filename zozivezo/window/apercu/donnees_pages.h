#pragma once
// The page data the preview drawing reads and writes on the analysis pages. A page carries the
// data it has; the drawing finds them on the open page by a cast, so a page joins by existing.
#include <array>
#include <cstdint>

#include "zozivezo/acquisition/reglages_analyse.h"

// The regions of the motion page, or the doors of the circulation page (one per entry), as
// drawn with the mouse: points in percent of the picture.
struct DonneesRegions {
    virtual ~DonneesRegions() = default;
    std::array<std::array<PointZone, NombrePointsZone>, NombreZonesAnalyse> PointsRegions{};
    std::array<int32_t, NombreZonesAnalyse> NbPointsRegions{};
    uint8_t TraceEnCours = 0; // a region or door is being traced
    int32_t RegionTracee = 0; // motion page: the region being traced
};

// The plates page: the size of the live picture, for its reduction settings.
struct DonneesPlaques {
    virtual ~DonneesPlaques() = default;
    int32_t HauteurImage = 0;
    int32_t LargeurImage = 0;
};
