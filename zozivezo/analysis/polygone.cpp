#include "zozivezo/analysis/polygone.h"

namespace {

// > 0 when (x, y) lies left of the edge a -> b, < 0 right of it, 0 on its line.
int64_t cote(const PointLigne& a, const PointLigne& b, int64_t x, int64_t y)
{
    return (int64_t(b.x) - a.x) * (y - a.y) - (x - a.x) * (int64_t(b.y) - a.y);
}

} // namespace

bool PointDansPolygone(std::span<const PointLigne> polygone, int32_t x, int32_t y)
{
    if (polygone.size() < 3)
        return false;
    int enroulement = 0;
    for (std::size_t i = 0; i < polygone.size(); ++i) {
        const PointLigne& a = polygone[i];
        const PointLigne& b = polygone[(i + 1) % polygone.size()];
        // Half-open in y, so that a vertex shared by two edges is counted once.
        if (a.y <= y && b.y > y && cote(a, b, x, y) > 0)
            ++enroulement;
        else if (a.y > y && b.y <= y && cote(a, b, x, y) < 0)
            --enroulement;
    }
    return enroulement != 0;
}
