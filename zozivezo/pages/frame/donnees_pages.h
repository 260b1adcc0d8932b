#pragma once
// The page data the preview drawing reads and writes on the analysis pages. A page carries the
// data it has; the drawing finds them on the open page by a cast, so a page joins by existing.
// The region boxes and colours are found and drawn the same way on the page and in the preview.
#include <array>
#include <cstddef>
#include <cstdint>

#include "zozivezo/acquisition/reglages_analyse.h"

// The colours of regions and doors 1 to 4 and of the wrong-way tracks, in this order
// (0x00BBGGRR): red, lime, blue, yellow, maroon, green, navy, purple, fuchsia, aqua.
inline constexpr std::array<int32_t, 10> CouleursZones = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0x000080,
                                                           0x008000, 0x800000, 0x800080, 0xFF00FF, 0xFFFF00};

// The names of the region and door boxes, 1 to 4.
inline const char* NomCaseRegion(int i)
{
    static constexpr std::array<const char*, 4> noms = {"cbRegion1", "cbRegion2", "cbRegion3", "cbRegion4"};
    return noms[std::size_t(i) % noms.size()];
}

// The regions of the motion page, or the doors of the circulation page (one per entry), as
// drawn with the mouse: points in percent of the picture.
struct DonneesRegions {
    virtual ~DonneesRegions() = default;
    std::array<std::array<PointZone, NombrePointsZone>, NombreZonesAnalyse> PointsRegions{};
    std::array<int32_t, NombreZonesAnalyse> NbPointsRegions{};
    uint8_t TraceEnCours = 0; // a region or door is being traced
    int32_t RegionTracee = 0; // the region or door being traced
};

// The plates page: the size of the live picture, for its reduction settings.
struct DonneesPlaques {
    virtual ~DonneesPlaques() = default;
    int32_t HauteurImage = 0;
    int32_t LargeurImage = 0;
};
