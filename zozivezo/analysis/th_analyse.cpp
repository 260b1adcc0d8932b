#include "zozivezo/analysis/th_analyse.h"

#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"

namespace {
constexpr int64_t PeriodeAnalyseMs = 40;
}

TH_analyse::TH_analyse(bool modeReglage, int32_t idCamera, int32_t indexCamera, int32_t indexCameraAnalyse)
    : ModeReglage(modeReglage ? 1 : 0), NumeroCamera(idCamera), IndexCamera(indexCamera),
      IndexCameraAnalyse(indexCameraAnalyse)
{
    if (TH_RecupVideo* objet = ObjetDeVoie(indexCamera)) {
        VerrouCamera verrou(indexCamera);
        objet->TamponAnalyse.Alloue(modeReglage ? CapaciteAnalyseReglage : 4 * objet->CapaciteTampon.load());
        objet->LongueurAnalyse = 0;
        objet->NombreCopiesAnalyse = 0;
    }
    Start();
}

TH_analyse::~TH_analyse() { ArreteEtAttend(*this, "analyse"); }

void TH_analyse::Execute()
{
    while (DortSaufArret(*this, PeriodeAnalyseMs) && !FinApplicationDemandee()) {
    }
}

void ReinitialiseAnalyse(TH_analyse* analyse)
{
    if (!analyse)
        return;
    analyse->HauteurImageMjpeg = 0;
    analyse->LargeurImageMjpeg = 0;
    analyse->NouvelleImage = 0;
    analyse->NouvelleImageAnalyse = 0;
    analyse->NombreBlobs = 0;
    analyse->LongueurImage = 0;
    analyse->IgnoreImageSuivante = 1;
}
