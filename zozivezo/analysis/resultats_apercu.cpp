/*
 * Takes a plain snapshot of the analysis object's movement and object results for a paint, and
 * later writes back the marks and held boxes that the paint flagged in Tenues. HeurePassage ties
 * the two calls together: it is copied with each entry and compared with the live value before
 * anything is written back. Neither function takes the camera lock itself.
 */
#include "zozivezo/analysis/resultats_apercu.h"

#include <algorithm>

#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/analysis/th_analyse.h"

static_assert(NbPointsAnalyse == NombreTaches, "the results copied are the analysis tables");

namespace {

// Elements are loaded one by one, so only the caller's lock keeps the entries of an array, and the
// arrays among themselves, from the same pass.
template <typename T, typename U>
void copie(std::array<T, NombreTaches>& cible, const TableauPartage<U>& source)
{
    for (size_t k = 0; k < cible.size(); ++k)
        cible[k] = T(source[k].load());
}

// Keeps a count usable as a bound on the fixed arrays: 12 gives 10, -1 gives 0.
int32_t borne(int32_t n) { return std::clamp(n, 0, NombreTaches); }

void copieMouvement(const ResultatMouvementAnalyse& m, ResultatsApercu& r)
{
    r.NbPoints = borne(m.NbPoints);
    r.HauteurAnalyse = m.HauteurAnalyse;
    r.LargeurAnalyse = m.LargeurAnalyse;
    copie(r.PointsX, m.PointsX);
    copie(r.PointsY, m.PointsY);
    copie(r.PointsAngle, m.PointsAngle);
    copie(r.PointsHauteur, m.PointsHauteur);
    copie(r.PointsLargeur, m.PointsLargeur);
    copie(r.IdPiste, m.IdPiste);
    copie(r.CouleurPiste, m.CouleurPiste);
    copie(r.HeurePassage, m.HeurePassage);
    copie(r.MarquePassage, m.MarquePassage);
    // The braces fill BoiteApercu in member order: x, y, hauteur, largeur, couleur.
    for (int k = 0; k < NombreTaches; ++k)
        r.BoitesFigees[size_t(k)] = {m.BoiteFigeeX[size_t(k)], m.BoiteFigeeY[size_t(k)], m.BoiteFigeeHauteur[size_t(k)],
                                     m.BoiteFigeeLargeur[size_t(k)], m.BoiteFigeeCouleur[size_t(k)]};
}

} // namespace

ResultatsApercu CopieResultats(const TH_analyse& analyse, const TH_RecupVideo* acquisition)
{
    ResultatsApercu r;
    copieMouvement(analyse.ResultatMouvement, r);
    r.PassageDetecte = analyse.PassageDetecte;
    r.NbPassages = analyse.NbPassages;
    r.NbAppelsComptage = analyse.NbAppelsComptage;
    const ResultatObjetsAnalyse& o = analyse.ResultatObjets;
    r.NbObjetsAffiches = borne(o.NbObjetsAffiches);
    r.HauteurObjets = o.HauteurObjets;
    r.LargeurObjets = o.LargeurObjets;
    copie(r.ObjetsX, o.ObjetsX);
    copie(r.ObjetsY, o.ObjetsY);
    // Without an acquisition object the setting keeps its default of 0.
    if (acquisition)
        r.SensInterditActif = acquisition->ZozivezoAnalyse.SensInterditActif;
    return r;
}

void RendTenues(TH_analyse& analyse, const ResultatsApercu& r)
{
    ResultatMouvementAnalyse& m = analyse.ResultatMouvement;
    for (size_t k = 0; k < size_t(NombreTaches); ++k) {
        // A box copied with crossing time 5000 is not written over an entry that now says 7200.
        if (!r.Tenues[k] || m.HeurePassage[k] != r.HeurePassage[k])
            continue;
        m.MarquePassage[k] = r.MarquePassage[k];
        const BoiteApercu& b = r.BoitesFigees[k];
        m.BoiteFigeeX[k] = b.x;
        m.BoiteFigeeY[k] = b.y;
        m.BoiteFigeeHauteur[k] = b.hauteur;
        m.BoiteFigeeLargeur[k] = b.largeur;
        m.BoiteFigeeCouleur[k] = b.couleur;
    }
}
