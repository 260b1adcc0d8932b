/*
 * Decides whether a blob is kept by testing it against the polygons until one holds it, then
 * applying the inclusion or exclusion setting.
 */
#include "zozivezo/analysis/filtre_regions.h"

#include <algorithm>
#include <vector>

#include "zozivezo/analysis/polygone.h"

bool FiltreRegions(const ReglagesAnalyse& r, int32_t x, int32_t y, int32_t h, int32_t w)
{
    if (!r.ZonesActives)
        return true;
    bool dedans = false;
    for (int i = 0; i < NombreZonesAnalyse && !dedans; ++i) {
        const int n = std::clamp(r.NbPointsZone[i], 0, NombrePointsZone);
        std::vector<PointLigne> polygone;
        // 25 percent of a width of 704 gives 176; the 64-bit product cannot overflow.
        for (int p = 0; p < n; ++p)
            polygone.push_back({int32_t(int64_t(r.PointsZone[i][p].x) * w / 100),
                                int32_t(int64_t(r.PointsZone[i][p].y) * h / 100)});
        dedans = PointDansPolygone(polygone, x, y);
    }
    return r.ZonesExclusion ? !dedans : dedans;
}
