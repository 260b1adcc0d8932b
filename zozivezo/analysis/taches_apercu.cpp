/*
 * Decides whether a motion spot is drawn, by testing it against the regions in order.
 */
#include "zozivezo/analysis/taches_apercu.h"

#include "zozivezo/analysis/polygone.h"

bool TacheVisible(PointLigne p, std::span<const std::vector<PointLigne>> regions, ModeRegionsApercu mode)
{
    if (!mode.ParRegions)
        return true;
    for (const std::vector<PointLigne>& region : regions) {
        if (!PointDansPolygone(region, p.x, p.y))
            continue;
        if (mode.Inclusion)
            return true;
        if (mode.Exclusion)
            return false;
    }
    // No region decided: the spot shows only in exclusion mode.
    return mode.Exclusion;
}
