#include "zozivezo/window/camera_apercu.h"

#include <cstdio>

#include "platform/clock.h"
#include "platform/cp1252.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/store/etat_programme.h"
#include "zozivezo/store/journal_programme.h"
#include "zozivezo/store/messages.h"
#include "zozivezo/store/tables/recherche.h"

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

namespace {

class ApercuPipeline final : public ApercuCamera {
public:
    bool DeconnecteCamera(int32_t idCamera) override
    {
        EcritJournal("Deconnexion ..");
        if (Etat().IndexVoieApercu.load() < 0 || idCamera <= 0)
            return true;
        if (ChercheCamera(idCamera) < 0) {
            char ligne[80];
            std::snprintf(ligne, sizeof ligne, "DeconnecteCamera: camera id_cam %d introuvable", idCamera);
            EcritJournal(ligne);
            return false;
        }
        ::DeconnecteCamera();
        return true;
    }

    // The camera left is stopped; connecting the new one comes with the preview's connection.
    bool ChangeCamera(int32_t& cameraApercu, int32_t idCamera, int32_t& cameraCourante) override
    {
        const bool deconnectee = cameraApercu < 1 || cameraApercu == idCamera || DeconnecteCamera(cameraApercu);
        if (!deconnectee)
            AfficheMessage(zr8::ansi("Echec déconnexion "), "ChangeCamera", 0, false);
        cameraCourante = idCamera;
        return deconnectee;
    }
};

} // namespace

ApercuCamera& ApercuProgramme()
{
    static ApercuPipeline apercu;
    return apercu;
}
