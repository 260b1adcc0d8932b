/*
 * Copies the results of a pass into the analysis object while holding the camera lock to the end
 * of each function, so that a reader under the same lock never meets half a pass. Motion and
 * counting results go through PublieMouvement, abandoned objects through PublieObjets.
 */
#include "zozivezo/analysis/publication_resultats.h"

#include <algorithm>

#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/th_analyse.h"

// publie indexes the held tables by the size of the pass's arrays, so the two sizes must agree.
static_assert(NbPointsAnalyse == NombreTaches, "the held results are the pass's tables");

namespace {

template <typename T, typename U>
void publie(TableauPartage<T>& cible, const std::array<U, NombreTaches>& source)
{
    // The whole table is copied, not just the first NbPoints entries, so nothing of an earlier
    // pass remains behind them.
    for (std::size_t k = 0; k < source.size(); ++k)
        cible[k] = T(source[k]);
}

} // namespace

void PublieMouvement(TH_analyse& o, const ResultatsPassage& r, const BilanPassage& bilan)
{
    VerrouCamera verrou(o.IndexCamera);
    ResultatMouvementAnalyse& m = o.ResultatMouvement;
    m.NbPoints = std::clamp(r.NbPoints, 0, NombreTaches);
    m.HauteurAnalyse = r.HauteurAnalyse;
    m.LargeurAnalyse = r.LargeurAnalyse;
    publie(m.PointsX, r.PointsX);
    publie(m.PointsY, r.PointsY);
    publie(m.PointsAngle, r.PointsAngle);
    publie(m.PointsHauteur, r.PointsHauteur);
    publie(m.PointsLargeur, r.PointsLargeur);
    publie(m.IdPiste, r.IdPiste);
    publie(m.IdPistePrecedent, r.IdPistePrecedent);
    publie(m.CouleurPiste, r.CouleurPiste);
    for (std::size_t k = 0; k < std::size_t(NombreTaches); ++k) {
        if (!bilan.Franchies[k])
            continue;
        m.HeurePassage[k] = r.HeurePassage[k];
        m.MarquePassage[k] = 0;
    }
    o.PassageDetecte = bilan.PassageDetecte;
    o.NbPassages = bilan.NbPassages;
    o.NbAppelsComptage = r.NbAppelsComptage;
    o.PassageXNonNul = r.PassageXNonNul ? 1 : 0;
    o.PassageYNonNul = r.PassageYNonNul ? 1 : 0;
}

void PublieObjets(TH_analyse& o, int32_t h, int32_t w)
{
    const int32_t n = std::clamp(o.NbObjets, 0, NbPointsAnalyse);
    VerrouCamera verrou(o.IndexCamera);
    ResultatObjetsAnalyse& r = o.ResultatObjets;
    r.NbObjetsAffiches = n;
    r.HauteurObjets = h;
    r.LargeurObjets = w;
    // Entries from n on keep older positions; only the first NbObjetsAffiches are current.
    for (std::size_t k = 0; k < std::size_t(n); ++k) {
        r.ObjetsX[k] = o.Objets[k].x;
        r.ObjetsY[k] = o.Objets[k].y;
    }
}
