// A new camera: its defaults, its channel and storage folder, and the channels of the cameras
// that have none.
#include "libs/store/mots_de_passe_defaut.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/nouvel_enregistrement.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/voies_enregistreur.h"

namespace {

// Counts on a slot just cleared by NouvelEnregistrement: fields not set here keep their zero.
void ecritDefauts(ParametresCamera& c)
{
    c.FixeActive(1);
    c.FixeLogin("root");
    c.FixeMotDePasse(MotDePasseDefautCamera());
    c.FixePortHttp(80);
    c.FixePortRtsp(554);
    c.FixeDureeAlarmePlanning(1);
    c.FixeCadenceAlarmePlanning(10);
    // Comes from the recorder in slot 0, whichever recorder the camera is placed on afterwards.
    c.FixeNbJoursStockage(Tables().ParametresEnregistreurs[0].NbJoursStockageDefaut());
    c.FixeSensibiliteObjets(1);
    c.FixeApparitionObjets(1);
    c.FixeDisparitionObjets(1);
    c.FixeZoomSuivi(1);
    c.FixeDureeSuivi(1);
    c.FixeSensibiliteMouvement(50);
    c.FixeSeuilMouvement(25);
    c.FixeSensibiliteComptage(1);
    c.FixeEntreePeripheriqueDeclencheur(1);
    c.FixeAlarmeContactFerme(1);
    c.FixeVignetteDynamique(1);
    c.FixePortRtspUnicast(10000);
    c.FixePortTemperature(22136);
}

// A free channel of an existing recorder for the camera, and its storage folder; with no free
// channel the folder still comes from the first recorder; with no recorder, neither.
void placeCamera(ParametresCamera& c)
{
    TablesParametres& t = Tables();
    int32_t idEnregistreur = 0, voie = 0;
    TrouveVoieLibre(&idEnregistreur, &voie);
    const int32_t index = ChercheEnregistreur(idEnregistreur);
    const std::string libelle = c.Libelle();
    std::string dossier;
    // Channels count from 1 and the recorder's camera entries from 0, so channel 3 is stored in
    // entry 2.
    if (index >= 0 && voie >= 1) {
        t.ParametresEnregistreurs[std::size_t(index)].FixeCamerasVoies(std::size_t(voie - 1), c.Id());
        dossier = CheminStockageCamera(index, voie, "", libelle, libelle);
    } else if (t.NbEnregistreurs > 0) {
        dossier = CheminStockageCamera(0, 0, "", libelle, libelle);
    } else {
        // The folder text stays empty, as the cleared slot left it.
        return;
    }
    c.FixeDossierStockage(dossier);
}

} // namespace

int32_t InitialiseCamera(int32_t index)
{
    TablesParametres& t = Tables();
    ParametresCamera* c =
        NouvelEnregistrement(t.ParametresCameras, t.NbCameras, index, "CAM", ParametresCamera::ChampLibelle);
    if (!c)
        return -1;
    ecritDefauts(*c);
    // Needs the id and label already in the record: the id goes into the recorder's channel, the
    // label into the folder path.
    placeCamera(*c);
    AjouteDroitsCamera(c->Id());
    return c->Id();
}

// Holds a free channel ready before looking at each camera and ends once none is left (voie below
// 1). A camera takes it only when it has an id and TrouveVoieCamera finds neither recorder nor
// channel for it. Just the recorder's entry is written; the camera's storage folder is left alone.
void AffecteCamerasVoies()
{
    TablesParametres& t = Tables();
    int32_t idEnregistreur = 0, voie = 0;
    TrouveVoieLibre(&idEnregistreur, &voie);
    for (std::size_t i = 0; i < zr8::nbUtilises(t.NbCameras, CapaciteCameras) && voie >= 1; ++i) {
        int32_t idActuel = 0, voieActuelle = 0;
        const int32_t id = t.ParametresCameras[i].Id();
        TrouveVoieCamera(id, &idActuel, &voieActuelle);
        const int32_t index = ChercheEnregistreur(idEnregistreur);
        if (id > 0 && idActuel == 0 && voieActuelle == 0 && index >= 0)
            t.ParametresEnregistreurs[std::size_t(index)].FixeCamerasVoies(std::size_t(voie - 1), id);
        // Looked up again because the channel may just have been given away; with the old value
        // the next camera would overwrite this one.
        TrouveVoieLibre(&idEnregistreur, &voie);
    }
}
