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

struct ReglagesAnalyse {
    int32_t Sensibilite1 = 0; // stored in the object as 100 - value, at least 1
    int32_t Complement1 = 0;
    int32_t Sensibilite2 = 0; // same rule
    int32_t Complement2A = 0;
    int32_t Complement2B = 0;
    int32_t Sensibilite3 = 0; // same rule
    int32_t Complement3 = 0;
    uint8_t OctetA = 0;
    uint8_t OctetB = 0;
    uint8_t Suivi = 0; // tracking wanted; also asks the fan-out for analysis copies
    int32_t Suivi1 = 0;
    int32_t Suivi2 = 0;
    std::array<int32_t, NombreZonesAnalyse> Zones{};
    std::array<std::array<PointZone, NombrePointsZone>, NombreZonesAnalyse> PointsZones{};
    uint8_t OctetZones = 0;
    std::array<uint8_t, NombreZonesAnalyse> ZonesActives{};
    uint8_t OctetFin = 0;
};
