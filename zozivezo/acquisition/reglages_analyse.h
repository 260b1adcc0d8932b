#pragma once
// Detection settings of one camera shared by the settings pages and the analysis
// (the ZozivezoAnalyse group). Written and read under the camera lock.
#include <array>
#include <cstdint>

struct PointZone {
    int32_t x = 0;
    int32_t y = 0;
};

constexpr int NombreZonesAnalyse = 4;
constexpr int NombrePointsZone = 20;
constexpr int NombreLignesAnalyse = 4;

// A door or counting line in percent of the picture: its two ends and a point on the side
// toward which a passage counts.
struct LignePorte {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    int32_t xr = 0;
    int32_t yr = 0;
};

// The line kind that the door and counting analysis processes (a line of three points).
constexpr int32_t TypeLigneTraitee = 3;

struct ReglagesAnalyse {
    int32_t SensibiliteMouvement = 0; // stored in the object as 100 - value, at least 1
    int32_t SeuilMouvement = 0;
    int32_t Sensibilite2 = 0; // same rule
    int32_t Complement2A = 0;
    int32_t Complement2B = 0;
    int32_t Sensibilite3 = 0; // same rule
    int32_t TaillePersonne = 0; // pixels: the size of one person for counting
    uint8_t OctetA = 0;
    uint8_t OctetB = 0;
    uint8_t TrackingActif = 0; // tracking wanted; also asks the fan-out for analysis copies
    int32_t ZoomMaxTracking = 0;
    int32_t DureeTracking = 0;
    // Regions in percent of the picture; ZonesActives makes them filter motion blobs,
    // ZonesExclusion makes them exclusion (not inclusion) regions.
    std::array<int32_t, NombreZonesAnalyse> NbPointsZone{};
    std::array<std::array<PointZone, NombrePointsZone>, NombreZonesAnalyse> PointsZone{};
    uint8_t ZonesExclusion = 0;
    std::array<uint8_t, NombreZonesAnalyse> RegionsActives{};
    uint8_t ZonesActives = 0;
    // Door lines: wrong-way doors when SensInterditActif, else line 0 counts passages.
    uint8_t SensInterditActif = 0;
    std::array<uint8_t, NombreLignesAnalyse> LigneActive{};
    std::array<int32_t, NombreLignesAnalyse> TypeLigne{};
    std::array<LignePorte, NombreLignesAnalyse> LignesPortes{};
};
