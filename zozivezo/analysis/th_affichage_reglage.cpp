#include "zozivezo/analysis/th_affichage_reglage.h"

#include "zozivezo/acquisition/attente_thread.h"

namespace {
constexpr int64_t PeriodeAffichageMs = 40;
}

TH_AffichageReglage::TH_AffichageReglage() { Start(); }

TH_AffichageReglage::~TH_AffichageReglage() { ArreteEtAttend(*this, "affichage reglage"); }

void TH_AffichageReglage::Execute()
{
    while (DortSaufArret(*this, PeriodeAffichageMs) && !FinApplicationDemandee()) {
    }
}

void RazChronoAffichage(TH_AffichageReglage* affichage)
{
    if (affichage)
        affichage->SecondesSansImage = 0;
}

void RazCompteurDebit(TH_AffichageReglage* affichage)
{
    if (affichage)
        affichage->CompteurDebit = 0;
}
