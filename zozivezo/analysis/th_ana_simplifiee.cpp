#include "zozivezo/analysis/th_ana_simplifiee.h"

#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"

namespace {
constexpr int64_t PeriodeAnaSimplifieeMs = 40;
}

Th_ana_simplifiee::Th_ana_simplifiee(bool modeReglage, int32_t idCamera, int32_t indexCamera)
    : ModeReglage(modeReglage ? 1 : 0), IndexCamera(indexCamera)
{
    Entree.NumeroCamera = idCamera;
    Entree.Tampon.Alloue(CapaciteAnalyseSimplifiee);
    Start();
}

Th_ana_simplifiee::~Th_ana_simplifiee() { ArreteEtAttend(*this, "analyse simplifiee"); }

void PrendEntreeReglage(EntreeAnaSimplifiee& entree, TH_RecupVideo& source)
{
    VerrouCamera verrou(source.IndexCamera.load());
    if (source.FamilleFlux != FamilleH264 || !source.AnalyseSimplifiee)
        return;
    const int32_t longueur = source.LongueurEntree;
    if (longueur > 0 && !entree.Tampon.Ajoute(entree.Longueur, source.TamponEntree.Donnees(), longueur,
                                              CapaciteAnalyseSimplifiee))
        entree.Longueur = 0;
    source.LongueurEntree = 0;
}

void Th_ana_simplifiee::Execute()
{
    while (DortSaufArret(*this, PeriodeAnaSimplifieeMs) && !FinApplicationDemandee()) {
        if (!ModeReglage)
            continue;
        if (TH_RecupVideo* source = Moteur().ThreadRecupVideoReglage.load())
            PrendEntreeReglage(Entree, *source);
    }
}
