#pragma once
// The PTZ action codes that TraitePTZ hands to ConstruitCommandePTZ.
#include <cstdint>

constexpr int32_t ActionZoomZone = 0;       // aim/zoom at a point
constexpr int32_t ActionDeplacement = 1;    // move
constexpr int32_t ActionArret = 2;          // stop pan/tilt
constexpr int32_t ActionZoomAvant = 3;      // zoom in
constexpr int32_t ActionZoomArriere = 4;    // zoom out
constexpr int32_t ActionAllerPreset = 5;    // go to preset (also the auto-return)
constexpr int32_t ActionMemorisePreset = 6; // store preset
constexpr int32_t ActionFinDeplacement = 7; // end of a pulse move
constexpr int32_t ActionArretZoom = 8;      // stop zoom
constexpr int32_t ActionEffacePreset = 10;  // delete preset: first step of a PTZ_VIVOTEK_PZ7121 store

// PTZ kinds the sender treats apart.
constexpr int32_t TypePtzAxis = 1;
constexpr int32_t TypePtzZzzz = 12;
constexpr int32_t TypePtzHikvision = 13;
constexpr int32_t TypePtzVivotekPz7121 = 15;
constexpr int32_t TypePtzDahua = 24;
constexpr int32_t TypePtzDahuu = 25;
constexpr int32_t TypePtzF9821 = 27;
