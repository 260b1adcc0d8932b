/*
 * Copies the region vertices between the camera record and the page's working copy, compares the
 * two, and turns clicks into percent vertices. Loading, comparing and per-region writing all cover
 * every vertex slot, not just the counted ones, so a freshly loaded or freshly written copy
 * compares as unmodified.
 */
#include "zozivezo/pages/analyse/regions_sensor.h"

using C = ParametresCamera;

void ChargeRegions(DonneesRegions& regions, const ParametresCamera& camera)
{
    for (std::size_t k = 0; k < C::NbRegions; ++k) {
        regions.NbPointsRegions[k] = camera.NbPointsRegions(k);
        for (std::size_t j = 0; j < C::NbPointsMaxRegion; ++j)
            regions.PointsRegions[k][j] = PointZone{camera.PointRegionX(k, j), camera.PointRegionY(k, j)};
    }
}

void VideRegions(DonneesRegions& regions)
{
    regions.NbPointsRegions.fill(0);
    for (auto& region : regions.PointsRegions)
        region.fill(PointZone{});
}

bool RegionsModifiees(const DonneesRegions& regions, const ParametresCamera& camera)
{
    for (std::size_t k = 0; k < C::NbRegions; ++k) {
        if (regions.NbPointsRegions[k] != camera.NbPointsRegions(k))
            return true;
        // Slots past the count are compared too, so a vertex left behind there counts as a change.
        for (std::size_t j = 0; j < C::NbPointsMaxRegion; ++j) {
            const PointZone& p = regions.PointsRegions[k][j];
            if (p.x != camera.PointRegionX(k, j) || p.y != camera.PointRegionY(k, j))
                return true;
        }
    }
    return false;
}

void EcritRegions(const DonneesRegions& regions, bool parRegions, ParametresCamera& camera)
{
    for (std::size_t k = 0; k < C::NbRegions; ++k) {
        camera.FixeNbPointsRegions(k, parRegions ? regions.NbPointsRegions[k] : 0);
        for (std::size_t j = 0; j < C::NbPointsMaxRegion; ++j) {
            const PointZone p = parRegions ? regions.PointsRegions[k][j] : PointZone{};
            camera.FixePointRegion(k, j, p.x, p.y);
        }
        // Only global mode touches the region flags; in per-region mode the record keeps those it
        // has.
        if (!parRegions)
            camera.FixeRegionsActives(k, 0);
    }
}

std::optional<PointZone> SommetClic(int x, int y, int largeur, int hauteur)
{
    if (largeur <= 0 || hauteur <= 0)
        return std::nullopt;
    // The division drops the fraction: on a width of 320, x = 161 gives 50 and the last pixel,
    // 319, gives 99.
    return PointZone{x * 100 / largeur, y * 100 / hauteur};
}

std::string AjouteRenvoi(const std::string& libelle, bool renvoi)
{
    // Without a mark, find returns npos and substr keeps the whole caption. Cutting first keeps
    // repeated calls from piling up marks.
    std::string texte = libelle.substr(0, libelle.find("(*)"));
    if (renvoi)
        texte += "(*)";
    return texte;
}
