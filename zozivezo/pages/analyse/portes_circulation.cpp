/*
 * Moves the doors' points between the camera record, the page's working copy and the analysis
 * settings, and straightens a door's second point as it is clicked. A door's line reaches the
 * analysis only once the door has all its points, while its in-use flag is passed on in every
 * case.
 */
#include "zozivezo/pages/analyse/portes_circulation.h"

#include <cstdlib>

namespace {
constexpr int EcartDroit = 10;
}

void ChargePortes(DonneesRegions& d, const ParametresCamera& c)
{
    for (std::size_t k = 0; k < NombrePortes; ++k) {
        // The doors share the regions' point array, which has more slots per entry than a door
        // needs; the fill clears those past the third.
        d.PointsRegions[k].fill(PointZone{});
        for (std::size_t p = 0; p < PointsParPorte; ++p)
            d.PointsRegions[k][p] = {c.PointPorteX(k, p), c.PointPorteY(k, p)};
        d.NbPointsRegions[k] = PointsParPorte;
    }
}

bool PortesModifiees(const DonneesRegions& d, const ParametresCamera& c)
{
    for (std::size_t k = 0; k < NombrePortes; ++k)
        for (std::size_t p = 0; p < PointsParPorte; ++p)
            if (d.PointsRegions[k][p].x != c.PointPorteX(k, p) || d.PointsRegions[k][p].y != c.PointPorteY(k, p))
                return true;
    return false;
}

void EcritPortes(const DonneesRegions& d, ParametresCamera& c)
{
    for (std::size_t k = 0; k < NombrePortes; ++k) {
        for (std::size_t p = 0; p < PointsParPorte; ++p)
            c.FixePointPorte(k, p, d.PointsRegions[k][p].x, d.PointsRegions[k][p].y);
        c.FixeNbPointsPorte(k, d.NbPointsRegions[k]);
    }
}

PointZone PointPorte(const DonneesRegions& d, int porte, PointZone clic)
{
    const std::size_t k = std::size_t(porte);
    // Only the second point is aligned. With a first point at (40, 20), a click at (47, 60)
    // becomes (40, 60): x is 7 away and snaps, y is 40 away and stays.
    if (d.NbPointsRegions[k] != 1)
        return clic;
    const PointZone premier = d.PointsRegions[k][0];
    if (std::abs(clic.x - premier.x) < EcartDroit)
        clic.x = premier.x;
    if (std::abs(clic.y - premier.y) < EcartDroit)
        clic.y = premier.y;
    return clic;
}

void CopiePorte(ReglagesAnalyse& a, int porte, bool active, const DonneesRegions& d, bool force)
{
    const std::size_t k = std::size_t(porte);
    a.LigneActive[k] = active ? 1 : 0;
    // Without force, a door out of use changes nothing but its flag, and the settings keep the
    // count and line they had.
    if (!active && !force)
        return;
    // The count is copied even for an unfinished door; the line then keeps its former points.
    a.TypeLigne[k] = d.NbPointsRegions[k];
    if (d.NbPointsRegions[k] != PointsParPorte)
        return;
    const auto& p = d.PointsRegions[k];
    a.LignesPortes[k] = {p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y};
}

std::optional<TailleTemoin> TailleTemoins(int largeur, int hauteur, int seuil, int largeurAnalyse, int hauteurAnalyse)
{
    if (largeurAnalyse == 0 || hauteurAnalyse == 0)
        return std::nullopt;
    // Integer scale in tenths of a 320 x 240 picture: a 640 x 480 control gives sx = sy = 20, so a
    // threshold of 30 makes a witness of 30 x 30.
    const int sx = largeur * 10 / 320, sy = hauteur * 10 / 240;
    return TailleTemoin{seuil * sx / 20, seuil * sy / 20};
}
