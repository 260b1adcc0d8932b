/*
 * Finds blobs that stay put, using two lists kept in the analysis object from picture to picture.
 * For each picture SuitObjets first ages the objects, then confirms or drops the candidates, and
 * last offers the picture's blobs as new candidates. The lists share the same helpers for
 * matching, adding and removing.
 */
#include "zozivezo/analysis/suivi_objets.h"

#include <algorithm>
#include <cstdlib>

#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/reglages_analyse.h"
#include "zozivezo/analysis/th_analyse.h"

namespace {

using ListePositions = std::array<PositionDatee, NbPointsAnalyse>;

// The limit is inclusive and applies to each axis: (100, 100) matches (120, 80) but not (121,
// 100). The 64-bit difference cannot overflow.
bool memePlace(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return std::llabs(int64_t(x1) - x2) <= EcartMemePlace && std::llabs(int64_t(y1) - y2) <= EcartMemePlace;
}

bool blobALaPlace(const PositionDatee& p, int n, const int32_t x[], const int32_t y[])
{
    for (int i = 0; i < n; ++i) {
        if (memePlace(p.x, p.y, x[i], y[i]))
            return true;
    }
    return false;
}

bool entreeALaPlace(const ListePositions& liste, int32_t nb, int32_t x, int32_t y)
{
    return std::any_of(liste.begin(), liste.begin() + nb, [&](const PositionDatee& p) { return memePlace(p.x, p.y, x, y); });
}

// Removes entry i; the following entries move down one place.
void retire(ListePositions& liste, int32_t& nb, int32_t i)
{
    std::copy(liste.begin() + i + 1, liste.begin() + nb, liste.begin() + i);
    --nb;
}

void ajoute(ListePositions& liste, int32_t& nb, int32_t x, int32_t y)
{
    // A match leaves the existing entry and its time alone, so a candidate ages from its first
    // sighting although its blob is offered again with each picture.
    if (nb >= NbPointsAnalyse || entreeALaPlace(liste, nb, x, y))
        return;
    liste[nb++] = PositionDatee{x, y, HeureSecondes()};
}

// Objects seen again are refreshed; those unseen for longer than the delay go.
void vieillitObjets(TH_analyse& o, int32_t delai, int32_t maintenant, int n, const int32_t x[], const int32_t y[])
{
    // i advances only when the entry stays, since a removal brings the next one into slot i.
    for (int32_t i = 0; i < o.NbObjets;) {
        PositionDatee& objet = o.Objets[i];
        if (blobALaPlace(objet, n, x, y)) {
            // Only the time is refreshed; the recorded place does not drift with the blob.
            objet.heure = maintenant;
        } else if (int64_t(maintenant) - objet.heure > delai) {
            retire(o.Objets, o.NbObjets, i);
            continue;
        }
        ++i;
    }
}

// Candidates without a blob go; those older than the delay become objects and go.
void confirmeCandidats(TH_analyse& o, int32_t delai, int32_t maintenant, int n, const int32_t x[], const int32_t y[])
{
    for (int32_t i = 0; i < o.NbCandidats;) {
        const PositionDatee candidat = o.Candidats[i];
        const bool confirme = blobALaPlace(candidat, n, x, y);
        // The delay must be exceeded: with 30 seconds, a candidate stamped 1000 is promoted at
        // 1031, not at 1030.
        const bool promu = confirme && int64_t(maintenant) - candidat.heure > delai;
        if (promu)
            AjouteObjet(o, candidat.x, candidat.y);
        // A promoted candidate leaves even when AjouteObjet added nothing.
        if (!confirme || promu) {
            retire(o.Candidats, o.NbCandidats, i);
            continue;
        }
        ++i;
    }
}

} // namespace

void AjouteCandidat(TH_analyse& o, int32_t x, int32_t y)
{
    ajoute(o.Candidats, o.NbCandidats, x, y);
}

void AjouteObjet(TH_analyse& o, int32_t x, int32_t y)
{
    ajoute(o.Objets, o.NbObjets, x, y);
}

void SuitObjets(TH_analyse& o, const ReglagesAnalyse& r, int n, const int32_t x[], const int32_t y[])
{
    n = std::clamp(n, 0, NbPointsAnalyse);
    const int32_t maintenant = HeureSecondes();
    vieillitObjets(o, r.Complement2B, maintenant, n, x, y);
    confirmeCandidats(o, r.Complement2A, maintenant, n, x, y);
    // A blob whose candidate was just promoted can start a new one here; its later promotion adds
    // nothing while an object holds that place.
    for (int i = 0; i < n; ++i)
        AjouteCandidat(o, x[i], y[i]);
}
