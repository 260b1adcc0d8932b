/*
 * Chooses the box to paint for a blob and the label text after a counting run. Both functions keep
 * state between paints, the first in the shared results, the second in the caller's counters.
 */
#include "zozivezo/analysis/comptage_apercu.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

BoiteApercu boiteDeTache(const ResultatsApercu& r, size_t k)
{
    return {r.PointsX[k], r.PointsY[k], r.PointsHauteur[k], r.PointsLargeur[k], r.CouleurPiste[k]};
}

void tiens(ResultatsApercu& r, size_t k, const BoiteApercu& boite)
{
    if (r.BoitesFigees[k] == boite)
        return;
    r.BoitesFigees[k] = boite;
    r.Tenues[k] = true;
}

} // namespace

BoiteApercu BoiteComptage(ResultatsApercu& r, int k, int64_t maintenant)
{
    const size_t i = size_t(std::clamp(k, 0, NombreTaches - 1));
    const BoiteApercu tache = boiteDeTache(r, i);
    // For a crossing at 10,000 ms, a paint at 10,200 keeps and marks the box, one at 10,499 draws
    // it unchanged, and one at 10,500 follows the blob again.
    if (maintenant - r.HeurePassage[i] >= DureeTenueBoiteMs) {
        tiens(r, i, tache);
        return tache;
    }
    if (r.MarquePassage[i] != 0)
        return r.BoitesFigees[i];
    tiens(r, i, tache);
    r.MarquePassage[i] = 1;
    // Set even when the box is unchanged, because the mark itself has changed.
    r.Tenues[i] = true;
    return tache;
}

LibellePassages SuitPassages(const ResultatsApercu& r, int32_t& dernierComptage, int32_t& total)
{
    LibellePassages libelle;
    if (r.SensInterditActif != 0) {
        libelle.Visible = r.PassageDetecte != 0;
        return libelle;
    }
    if (r.NbAppelsComptage == dernierComptage)
        return libelle;
    dernierComptage = r.NbAppelsComptage;
    const int32_t passages = std::max(r.NbPassages, 0);
    libelle.Bips = passages;
    // Summed in 64 bits, so the total stops at the int32_t maximum instead of overflowing.
    total = int32_t(std::min<int64_t>(int64_t(total) + passages, std::numeric_limits<int32_t>::max()));
    char texte[40];
    std::snprintf(texte, sizeof texte, "%d passages", total);
    libelle.Texte = texte;
    libelle.Visible = true;
    return libelle;
}
