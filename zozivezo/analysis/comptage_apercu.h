#pragma once
// The counting display of the circulation page: the box of a blob held where it was first
// painted for half a second after its crossing, and the detection label with the passage total.
#include <cstdint>
#include <optional>
#include <string>

#include "zozivezo/analysis/resultats_apercu.h"

// How long a crossing box stays held, on the steady clock the counting writes its times with.
constexpr int64_t DureeTenueBoiteMs = 500;

// The box to draw for blob k (analysis coordinates, pen colour) at steady time maintenant.
// Within the hold after a crossing, the first paint keeps the blob's box and marks it, later
// paints draw the kept box; otherwise the kept box follows the blob. Changes are noted in Tenues.
BoiteApercu BoiteComptage(ResultatsApercu& resultats, int k, int64_t maintenant);

// What the detection label shows after a paint; unset members stay as they are.
struct LibellePassages {
    std::optional<bool> Visible;
    std::optional<std::string> Texte;
    int Bips = 0; // one per new passage
};

// Wrong-way mode: the label follows PassageDetecte. Counting mode: a counting run not shown yet
// adds its passages to total, beeps once per passage and shows "%d passages"; when several runs
// ended since the last paint only the last one's passages count.
LibellePassages SuitPassages(const ResultatsApercu& resultats, int32_t& dernierComptage, int32_t& total);
