#include "services/recorder/configuration_demo.h"

#include <algorithm>

#include "libs/store/corrections/corrections.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/fichier_plaques.h"
#include "libs/store/mots_de_passe.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/tables/sauveurs.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/tris.h"
#include "platform/nom_fichier.h"
#include "platform/recorder_path.h"
#include "services/recorder/fixtures_minutes.h"

namespace fs = std::filesystem;

namespace {

constexpr int NbCamerasDemo = 16;

void enregistreur(TablesParametres& t, const OptionsDemo& o)
{
    ParametresEnregistreur& r = t.ParametresEnregistreurs[0];
    r = ParametresEnregistreur{};
    CorrigeEnregistreur(r, 0, "127.0.0.1");
    r.FixeId(1);
    r.FixeLibelle("ZR8");
    r.FixeAdresseServeur("127.0.0.1");
    r.FixeNbVoies(NbCamerasDemo);
    r.FixeAccesAnonyme(1); // with no users file the viewer runs in open access
    r.FixePortMoteurPlaques(o.PortPlaques);
    if (o.PortEnregistreur)
        r.FixePortRedistributionVideo(o.PortEnregistreur);
    if (o.PortRechargement)
        r.FixePortAlarmeConfiguration(o.PortRechargement);
    if (o.PortDispatcheur)
        r.FixePortAlarmeMonitoring(o.PortDispatcheur);
    t.NbEnregistreurs = 1;
}

void cameras(TablesParametres& t, int32_t portHttp)
{
    for (int i = 0; i < NbCamerasDemo; ++i)
        if (InitialiseCamera(i) > 0)
            t.ParametresCameras[size_t(t.NbCameras++)].FixeLibelle(LibelleCameraDemo(i));
    // Lines of the demo model list: 0 MJPEG over HTTP, 1 H.264 over RTSP, 2 MPEG-4 over RTSP.
    // Every camera is an H.264 camera at 127.0.0.1 but CAM2 (MJPEG, at 127.0.0.2) and CAM3
    // (MPEG-4): each on a model that offers its compression, so that its page saves as shipped.
    for (int i = 0; i < t.NbCameras; ++i) {
        ParametresCamera& c = t.ParametresCameras[size_t(i)];
        c.FixeIndexModele(1);
        c.FixeCompression(2);
        c.FixeCadenceH264(ParametresCamera::CadenceH264Defaut); // as the camera page settles it
        c.FixeAdresse("127.0.0.1");
        c.FixePortHttp(portHttp);
    }
    const struct {
        int index, modele, compression;
        const char* adresse;
    } autres[] = {{1, 0, 1, "127.0.0.2"}, {2, 2, 0, "127.0.0.1"}};
    for (const auto& p : autres) {
        ParametresCamera& c = t.ParametresCameras[size_t(p.index)];
        c.FixeIndexModele(p.modele);
        c.FixeCompression(p.compression);
        c.FixeAdresse(p.adresse);
    }
    // Recordings go to "c:\zr8\enregistrements\<label>", inside the demo's drives folder.
    for (int i = 0; i < t.NbCameras; ++i)
        t.ParametresCameras[size_t(i)].FixeDossierStockage("c:\\zr8\\enregistrements\\" + t.ParametresCameras[size_t(i)].Libelle());
    for (int index : CamerasDemoAvecSon)
        t.ParametresCameras[size_t(index)].FixeAudio(1);
    t.ParametresCameras[size_t(CameraDemoPtz)].FixePilotable(1);
    // The values the settings program would correct at load are written corrected.
    for (int i = 0; i < t.NbCameras; ++i)
        CorrigeCamera(t.ParametresCameras[size_t(i)]);
}

// Three monitoring screens for the camera tree and the cycle: two cameras, four cameras, and the
// plan alone (out of the cycle); the plan shows CAM1 among its icons on its picture.
void ecransEtPlan(TablesParametres& t)
{
    ParametresMonitoring& m = t.ParametresMonitorings[0];
    m = ParametresMonitoring{};
    CorrigeMonitoring(m, 0);
    m.FixeId(1);
    const struct {
        int32_t mosaique;
        std::vector<int> cameras; // indexes of the demo cameras; -1 the plan
        uint8_t horsCycle;
    } ecrans[] = {{14, {0, 1}, 0}, {2, {2, 3, 4, 5}, 0}, {5, {-1}, 1}};
    m.FixeNbEcrans(3);
    ParametresPlan& plan = t.ParametresPlans[0];
    for (int k = 0; k < 3; ++k) {
        InitialiseEcran(0, k);
        VueEcran e = m.Ecran(std::size_t(k));
        e.FixeMosaique(ecrans[k].mosaique);
        e.FixeHorsCycle(ecrans[k].horsCycle);
        auto volets = e.Volets();
        for (std::size_t j = 0; j < ecrans[k].cameras.size(); ++j) {
            const int camera = ecrans[k].cameras[j];
            if (camera < 0) {
                volets.fixeEntier(j, VueEcran::VoletPlan, plan.Id());
                continue;
            }
            volets.fixeEntier(j, VueEcran::VoletEnregistreur, t.ParametresEnregistreurs[0].Id());
            volets.fixeEntier(j, VueEcran::VoletCamera, t.ParametresCameras[size_t(camera)].Id());
        }
    }
    t.NbMonitorings = 1;
    plan.FixeImagePlan(PlanDemo);
    auto icones = plan.IconesCameras();
    const int32_t positions[][2] = {{25, 30}, {70, 60}};
    for (std::size_t k = 0; k < 2; ++k) {
        icones.fixeEntier(k, ParametresPlan::IconeX, positions[k][0]);
        icones.fixeEntier(k, ParametresPlan::IconeY, positions[k][1]);
        icones.fixeEntier(k, ParametresPlan::IconeId, t.ParametresCameras[k * 3].Id());
        icones.fixeEntier(k, ParametresPlan::IconeEnregistreur, t.ParametresEnregistreurs[0].Id());
    }
    icones.fixeCompte(2);
}

// The demo plan's controls: a toggled output and an input of the demo device (a NETIO device at
// 127.0.0.1), a button that shows a second plan (CAM2 and CAM3 on it) and a button that sends
// the PTZ camera CAM5 to its preset 2. The button pictures are the stills script's, in
// DONNEES/BOUTONS.
void commandesPlanDemo(TablesParametres& t)
{
    ParametresPeripherique& d = t.ParametresPeripheriques[0];
    d.FixeAdresseIp("127.0.0.1");
    ParametresPlan& plan = t.ParametresPlans[0];
    auto sorties = plan.IconesCommandes();
    sorties.fixeEntier(0, ParametresPlan::IconeX, 45);
    sorties.fixeEntier(0, ParametresPlan::IconeY, 30);
    sorties.fixeEntier(0, ParametresPlan::IconeId, d.Id());
    sorties.fixeEntier(0, ParametresPlan::IconeNumero, 1);
    sorties.fixeOctet(0, ParametresPlan::CommandeBascule, 1);
    sorties.fixeCompte(1);
    auto etats = plan.IconesEtats();
    etats.fixeEntier(0, ParametresPlan::IconeX, 45);
    etats.fixeEntier(0, ParametresPlan::IconeY, 55);
    etats.fixeEntier(0, ParametresPlan::IconeId, d.Id());
    etats.fixeEntier(0, ParametresPlan::IconeNumero, 1);
    etats.fixeCompte(1);
    if (InitialisePlan(t.NbPlans) > 0)
        ++t.NbPlans;
    ParametresPlan& second = t.ParametresPlans[1];
    second.FixeImagePlan(PlanDemo);
    auto icones = second.IconesCameras();
    for (std::size_t k = 0; k < 2; ++k) {
        icones.fixeEntier(k, ParametresPlan::IconeX, 30 + 30 * int32_t(k));
        icones.fixeEntier(k, ParametresPlan::IconeY, 40);
        icones.fixeEntier(k, ParametresPlan::IconeId, t.ParametresCameras[k + 1].Id());
        icones.fixeEntier(k, ParametresPlan::IconeEnregistreur, t.ParametresEnregistreurs[0].Id());
    }
    icones.fixeCompte(2);
    const struct {
        uint8_t genre, preset;
        int32_t cible;
        const char* texte;
    } boutons[] = {{1, 0, second.Id(), BoutonPlanDemo},
                   {2, 2, t.ParametresCameras[size_t(CameraDemoPtz)].Id(), BoutonPresetDemo}};
    auto liste = plan.Boutons();
    for (std::size_t k = 0; k < 2; ++k) {
        liste.fixeEntier(k, ParametresPlan::IconeX, 80);
        liste.fixeEntier(k, ParametresPlan::IconeY, 20 + 20 * int32_t(k));
        liste.fixeEntier(k, ParametresPlan::BoutonCible, boutons[k].cible);
        liste.fixeOctet(k, ParametresPlan::BoutonGenre, boutons[k].genre);
        liste.fixeOctet(k, ParametresPlan::BoutonPreset, boutons[k].preset);
        const std::string_view texte = boutons[k].texte;
        for (std::size_t c = 0; c < texte.size() && c + 1 < ParametresPlan::LargeurBoutonTexte; ++c)
            liste.fixeOctet(k, ParametresPlan::BoutonTexte + c, uint8_t(texte[c]));
    }
    liste.fixeCompte(2);
}

// The demo's points linked to a camera, so that the viewer's search offers their tabs and the
// recordings' side files of those cameras answer them: the cash register (of the first kind)
// films CAM4, the access point (named as the recordings' access events) CAM2, the
// face-recognition point CAM3.
void pointsLies(TablesParametres& t)
{
    const auto lie = [&t](auto liste, int camera) {
        liste.fixeEntier(0, 0, t.ParametresCameras[size_t(camera)].Id());
        liste.fixeCompte(1);
    };
    t.ParametresCaisses[0].FixeModele(0);
    lie(t.ParametresCaisses[0].ListeCameras(), CameraDemoCaisse);
    t.ParametresControlesAcces[0].FixeLibelle(PorteFixture); // the name its events carry
    lie(t.ParametresControlesAcces[0].ListeCameras(), CameraDemoAcces);
    lie(t.ParametresRecoFaces[0].ListeCameras(), CameraDemoVisages);
}

// One record of each table that has an add command.
void autres(TablesParametres& t)
{
    const std::pair<int32_t (*)(int32_t), int32_t*> tables[] = {
        {InitialisePlan, &t.NbPlans},           {InitialisePeripherique, &t.NbPeripheriques},
        {InitialiseDestinataire, &t.NbDestinataires}, {InitialiseAlarme, &t.NbAlarmes},
        {InitialiseCaisse, &t.NbCaisses},       {InitialisePlaque, &t.NbPlaques},
        {InitialiseAcces, &t.NbAcces},          {InitialiseMesure, &t.NbMesures},
        {InitialiseRecoFace, &t.NbRecoFaces},   {InitialiseTelecommande, &t.NbTelecommandes}};
    for (const auto& [initialise, nombre] : tables)
        if (initialise(*nombre) > 0)
            ++*nombre;
    ParametresCamera& wiegand = t.ParametresCameras[size_t(CameraDemoWiegand)];
    wiegand.FixeAdresseWiegand("127.0.0.1");
    wiegand.FixePortWiegand(PortWiegandDemo);
    auto camerasPlaque = t.ParametresPlaques[0].ListeCameras();
    camerasPlaque.fixeEntier(0, 0, wiegand.Id());
    camerasPlaque.fixeCompte(1);
    t.ParametresTransmetteurs[0] = ParametresTransmetteur{};
    CorrigeTransmetteur(t.ParametresTransmetteurs[0]);
    t.ParametresTransmetteurs[0].FixeId(1);
    t.NbTransmetteurs = 1;
    ecransEtPlan(t);
    commandesPlanDemo(t);
    pointsLies(t);
}

void utilisateurs(TablesParametres& t)
{
    for (int i = 0; i < 2; ++i)
        if (InitialiseUtilisateur(i) > 0)
            ++t.NbUtilisateurs;
    // The first, "administrateur" as the store names it, may administer (settings right); the
    // second may not.
    t.ParametresUtilisateurs[1].FixeLogin("operateur");
    for (int i = 0; i < 2; ++i)
        EcritMotDePasse(t.ParametresUtilisateurs[size_t(i)].MotDePasse(), "demo");
}

// The second user's rows for the cameras 1 to n (CAM1...), every right set, as a settings page
// writes them.
void camerasOperateur(TablesParametres& t, int32_t n)
{
    auto droits = t.ParametresUtilisateurs[1].DroitsCameras();
    for (int32_t id = 1; id <= std::min(n, t.NbCameras); ++id) {
        const auto ligne = std::size_t(id - 1);
        droits.fixeEntier(ligne, 0, id);
        for (std::size_t droit = 0; droit < ParametresUtilisateur::NbDroitsLigne; ++droit)
            droits.fixeOctet(ligne, ParametresUtilisateur::DecalageDroits + droit, 1);
    }
}

// The recorder's drives in the root ("drives", where the demo points the recorder's drives),
// with each camera's storage folder, as the viewer's demo has them: the settings program's
// folder pickers open there from the first start.
bool creeDossiersStockage(const fs::path& racine, const TablesParametres& t)
{
    for (int32_t i = 0; i < t.NbCameras; ++i) {
        const auto dossier = zr8::localPathOfRecorderPath(t.ParametresCameras[size_t(i)].DossierStockage(), racine / "drives");
        std::error_code ec;
        if (dossier && !fs::create_directories(*dossier, ec) && ec)
            return false;
    }
    return true;
}

} // namespace

std::string LibelleCameraDemo(int index)
{
    static const char* const apresNeuf[] = {"COULOIR", "ESCALIER", "HALL", "PARKING", "QUAI", "RESERVE", "TOIT"};
    if (index < 9)
        return "CAM" + std::to_string(index + 1);
    return apresNeuf[std::min<std::size_t>(std::size_t(index - 9), std::size(apresNeuf) - 1)];
}

std::vector<std::string> VignettesCamerasDemo(const fs::path& racine)
{
    std::vector<std::pair<int32_t, std::string>> cameras;
    if (const auto fichier = LitEnregistrements<ParametresCamera>(racine / "DONNEES" / "cameras_v1.dat")) {
        for (const ParametresCamera& c : *fichier)
            cameras.emplace_back(c.Id(), c.Libelle());
    } else {
        for (int i = 0; i < NbCamerasDemo; ++i)
            cameras.emplace_back(i + 1, LibelleCameraDemo(i)); // the ids the demo configuration gives
    }
    std::vector<std::string> vignettes;
    for (const auto& [id, libelle] : cameras)
        if (const auto nom = zr8::fileNameFromLabel(libelle, ".bmp"))
            vignettes.push_back(std::to_string(id) + " " + *nom);
    return vignettes;
}

std::vector<std::string> PlacesCamerasDemo(const fs::path& racine)
{
    std::vector<std::string> places;
    const auto cameras = LitEnregistrements<ParametresCamera>(racine / "DONNEES" / "cameras_v1.dat");
    if (!cameras)
        return places;
    for (const ParametresCamera& c : *cameras) {
        if (c.Adresse().rfind("127.", 0) != 0)
            continue; // a camera of the network: no stand-in takes its place
        const std::string place = c.Adresse() + " " + std::to_string(c.PortHttp());
        if (std::find(places.begin(), places.end(), place) == places.end())
            places.push_back(place);
    }
    return places;
}

bool EcritConfigurationDemo(const fs::path& racine, const OptionsDemo& o)
{
    const fs::path donnees = racine / "DONNEES";
    std::error_code ec;
    fs::create_directories(donnees, ec);
    VideTables();
    TablesParametres& t = Tables();
    enregistreur(t, o);
    if (o.Utilisateurs)
        utilisateurs(t);
    cameras(t, o.PortCameras ? o.PortCameras : PortHttpCamerasDemo);
    autres(t);
    if (o.Utilisateurs)
        camerasOperateur(t, o.CamerasOperateur);
    TrieCameras(); // the file in the order the settings program keeps it
    // The saver of the known plates adds its table's changes to the plates already in the file:
    // the demo's plates replace the file's instead.
    fs::remove(donnees / NomFichierPlaques, ec);
    bool ok = SauveParametresEnregistreurs(donnees) && SauveParametresCameras(donnees) && SauveParametresPlans(donnees) &&
              SauveParametresTransmetteurs(donnees) && SauveParametresAlarmes(donnees) &&
              SauveParametresFeries(donnees) && SauveParametresDestinataires(donnees) &&
              SauveParametresPeripheriques(donnees) && SauveParametresMonitorings(donnees) &&
              SauveParametresCaisses(donnees) && SauveParametresPlaques(donnees) && SauveParametresAcces(donnees) &&
              SauveParametresMesures(donnees) && SauveParametresRecoFaces(donnees) &&
              SauveParametresTelecommandes(donnees);
    if (ok && o.Utilisateurs)
        ok = SauveParametresUtilisateurs(donnees);
    return ok && creeDossiersStockage(racine, t);
}
