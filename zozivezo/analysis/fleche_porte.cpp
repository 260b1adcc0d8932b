#include "zozivezo/analysis/fleche_porte.h"

#include "zozivezo/analysis/angles_polaires.h"

namespace {

// The angle constants of the drawing, as the arrow has always used them.
constexpr double DemiTour = 3.141592;
constexpr double QuartTour = 1.5707963;
constexpr double HuitiemeTour = 0.785398;
constexpr double TroisQuartsTour = 4.712389;
constexpr int32_t LongueurFleche = 50;
constexpr int32_t LongueurTete = 20;
constexpr int32_t PorteComplete = 3;

PointLigne polaire(PointLigne p, int32_t r, double angle) { return {PointPolaireX(p.x, r, angle), PointPolaireY(p.y, r, angle)}; }

} // namespace

bool PorteIncomplete(int32_t nbPoints, bool traceEnCours) { return nbPoints > 0 && nbPoints < PorteComplete && !traceEnCours; }

FlechePorte FlecheDePorte(PointLigne a, PointLigne b, PointLigne c)
{
    FlechePorte f;
    const PointLigne m{int32_t((int64_t(a.x) + b.x) / 2), int32_t((int64_t(a.y) + b.y) / 2)};
    f.Milieu = m;
    const double a1 = CalculeAngle(a.x, a.y, m.x, m.y, c.x, c.y);
    // The angle from the leftward direction to A; when A lies straight right of M the two are
    // opposite, where the angle routine answers 0: it is a half turn, so that a door drawn
    // right to left keeps its arrow on C's side.
    double a2 = CalculeAngle(m.x - 10, m.y, m.x, m.y, a.x, a.y);
    if (a.y == m.y && a.x > m.x)
        a2 = DemiTour;
    const double dir = a1 >= 0 ? a2 + TroisQuartsTour : a2 + QuartTour;
    f.Pointe = polaire(m, LongueurFleche, dir);
    f.Tete1 = polaire(f.Pointe, LongueurTete, dir + DemiTour + HuitiemeTour);
    f.Tete2 = polaire(f.Pointe, LongueurTete, dir + DemiTour - HuitiemeTour);
    return f;
}
