#pragma once
// Which motion spots the preview shows in region mode: the checked regions of the motion page
// keep (inclusion) or hide (exclusion) the spots they hold. The same winding-rule polygon test
// as the analysis's own region filter.
#include <span>
#include <vector>

#include "zozivezo/acquisition/etat_lignes.h"

// The radio buttons of the motion page.
struct ModeRegionsApercu {
    bool ParRegions = false;
    bool Inclusion = false;
    bool Exclusion = false;
};

// Whether the spot p is drawn. regions: the polygons (bitmap pixels) of the checked regions
// that have points, in region order; the first one holding p decides.
bool TacheVisible(PointLigne p, std::span<const std::vector<PointLigne>> regions, ModeRegionsApercu mode);
