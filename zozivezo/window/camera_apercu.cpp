#include "zozivezo/window/camera_apercu.h"

#include "platform/clock.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/store/etat_programme.h"
#include "zozivezo/store/journal_programme.h"

namespace {

constexpr int64_t PeriodeAttenteInactifMs = 250;
constexpr int NombreAttentesInactif = 80;

bool inactif(TH_RecupVideo& objet)
{
    VerrouCamera verrou(objet.IndexCamera.load());
    return objet.Inactif != 0;
}

void deconnecte(TH_RecupVideo& objet)
{
    if (!inactif(objet)) {
        ArreteAcquisition(&objet);
        for (int i = 0; i < NombreAttentesInactif && !inactif(objet); ++i)
            zr8::clock().sleepMs(PeriodeAttenteInactifMs);
    }
    VerrouCamera verrou(objet.IndexCamera.load());
    objet.LongueurEntree = 0;
    objet.LongueurAnalyse = 0;
}

} // namespace

void DeconnecteCamera()
{
    if (TH_RecupVideo* objet = ObjetDeVoie(Etat().IndexVoieApercu.load()))
        deconnecte(*objet);
    if (TH_RecupVideo* reglage = Moteur().ThreadRecupVideoReglage.load()) {
        deconnecte(*reglage);
        reglage->DemandeConnexion = 0;
    }
    EcritJournal("Deconnexion OK");
}
