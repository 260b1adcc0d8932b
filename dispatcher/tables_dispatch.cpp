#include "dispatcher/tables_dispatch.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "dispatcher/bannieres.h"
#include "platform/cp1252.h"
#include "platform/fichier_octets.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/enregistrements/parametres_peripherique.h"
#include "libs/store/enregistrements/parametres_plan.h"
#include "libs/store/plans/plans_numerotes.h"
#include "libs/store/sites.h"
#include "libs/store/tables/textes_fichiers.h"
#include "libs/store/verrou_ensemble.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t LargeurLibelle = 20;
constexpr int32_t NbMaxVoies = 120;

fs::path Fichier(const fs::path& dossier, FichierParametres f) { return dossier / TextesDe(f).fichier; }

struct Enregistreur {
    ParametresEnregistreur enregistrement; // zero where the file held nothing
    bool complet = false;
};

Enregistreur LitEnregistreur(const fs::path& dossier)
{
    Enregistreur lu;
    auto octets = zr8::readFileBytes(Fichier(dossier, FichierParametres::Enregistreurs));
    if (!octets)
        return lu;
    std::size_t taille = std::min(octets->size(), ParametresEnregistreur::Taille);
    std::memcpy(lu.enregistrement.octets(), octets->data(), taille);
    lu.complet = taille == ParametresEnregistreur::Taille;
    return lu;
}

std::string Libelle(const std::string& texte)
{
    return texte.substr(0, LargeurLibelle);
}

bool CameraSurVoie(const ParametresEnregistreur& enregistreur, int32_t camera)
{
    int32_t nbVoies = std::clamp(enregistreur.NbVoies(), 0, NbMaxVoies);
    for (int32_t voie = 0; voie < nbVoies; ++voie)
        if (enregistreur.CamerasVoies(static_cast<std::size_t>(voie)) == camera)
            return true;
    return false;
}

void AjouteCameras(EtatDispatch& etat, const std::vector<ParametresCamera>& cameras, int site)
{
    for (const auto& camera : cameras) {
        if (etat.CamerasDispatch.size() >= NombreMaxCamerasDispatch)
            return;
        if (camera.Active() != 0)
            etat.CamerasDispatch.push_back({Libelle(camera.Libelle()), camera.Id(), site});
    }
}

// Labels of the plan's cameras that are active and recorded on a channel of the recorder.
std::vector<std::string> CamerasDuPlan(const ParametresPlan& plan, const std::vector<ParametresCamera>& cameras,
                                       const ParametresEnregistreur& enregistreur)
{
    std::vector<std::string> noms;
    const zr8::ListeEnregistrementConst icones = plan.IconesCameras();
    for (std::size_t icone = 0; icone < icones.nbEntrees(); ++icone) {
        int32_t id = icones.entier(icone, ParametresPlan::IconeId);
        auto trouve = std::find_if(cameras.begin(), cameras.end(), [&](const ParametresCamera& camera) {
            return camera.Active() != 0 && CameraSurVoie(enregistreur, camera.Id()) && camera.Id() == id;
        });
        if (trouve != cameras.end())
            noms.push_back(Libelle(trouve->Libelle()));
    }
    return noms;
}

// The inputs the plan shows (its state icons: device id, input number) as "<device label>-<input
// number>", for the devices that exist.
std::vector<std::string> EntreesDuPlan(const ParametresPlan& plan, const std::vector<ParametresPeripherique>& peripheriques)
{
    std::vector<std::string> noms;
    const zr8::ListeEnregistrementConst entrees = plan.IconesEtats();
    for (std::size_t entree = 0; entree < entrees.nbEntrees(); ++entree) {
        int32_t id = entrees.entier(entree, ParametresPlan::IconeId);
        auto trouve = std::find_if(peripheriques.begin(), peripheriques.end(),
                                   [&](const ParametresPeripherique& p) { return p.Id() == id; });
        if (trouve != peripheriques.end())
            noms.push_back(Libelle(trouve->Libelle()) + "-" +
                           std::to_string(entrees.entier(entree, ParametresPlan::IconeNumero)));
    }
    return noms;
}

// The plan table of one pass: the plans that show a relayed camera or an input, each with the
// number the viewer's plan table gives it (the viewer sees every active camera). A plan the
// viewer's table does not hold is not searched: its number would name another plan.
void ConstruitPlans(EtatDispatch& etat, const fs::path& dossier, const ParametresEnregistreur& enregistreur, int site)
{
    etat.PlansDispatch.clear();
    const auto lus = LitPlansNumerotes(dossier);
    for (std::size_t i = 0; lus && i < lus->plans.size(); ++i) {
        const ParametresPlan& plan = lus->plans[i];
        PlanDispatch entree{CamerasDuPlan(plan, lus->cameras, enregistreur), EntreesDuPlan(plan, lus->peripheriques),
                            lus->numeros[i], site};
        if (entree.Numero > 0 && !(entree.Cameras.empty() && entree.Entrees.empty()))
            etat.PlansDispatch.push_back(std::move(entree));
    }
}

// One pass over a folder of parameter files, its cameras and plans marked with the site's
// position; the recorder record read there.
Enregistreur ParcourtDossier(EtatDispatch& etat, const fs::path& dossier, int site)
{
    // One whole set of the settings program's files, never a save half put in place.
    const VerrouEnsemble ensemble(dossier);
    if (!ensemble.texte().empty())
        std::fprintf(stderr, "zr8_dis: %s\n", zr8::cp1252ToUtf8(ensemble.texte()).c_str());
    Enregistreur enregistreur = LitEnregistreur(dossier);
    auto cameras = LitEnregistrements<ParametresCamera>(Fichier(dossier, FichierParametres::Cameras));
    if (cameras)
        AjouteCameras(etat, *cameras, site);
    SupprimeFichiersBan(etat);
    ConstruitPlans(etat, dossier, enregistreur.enregistrement, site);
    return enregistreur;
}

// The site's sub-folder is found the way a Windows name is (accents, any case). A site whose
// name would leave DONNEES reads no file: it has no tables.
Enregistreur ParcourtSite(EtatDispatch& etat, int site)
{
    auto dossier = DossierSite(etat.DossierDonnees, etat.SitesDispatch[static_cast<std::size_t>(site)].Nom);
    if (!dossier) {
        etat.PlansDispatch.clear();
        return {};
    }
    return ParcourtDossier(etat, *dossier, site);
}

int32_t PortEcoute(const Enregistreur& enregistreur)
{
    int32_t port = enregistreur.enregistrement.PortAlarmeMonitoring();
    return enregistreur.complet && port > 0 ? port : 0;
}

} // namespace

int32_t ConstruitTablesDispatch(EtatDispatch& etat)
{
    etat.CamerasDispatch.clear();
    etat.PlansDispatch.clear();
    if (!etat.ModeMultiSites)
        return PortEcoute(ParcourtDossier(etat, etat.DossierDonnees, 0));
    int32_t port = 0;
    for (int i = 0; i < static_cast<int>(etat.SitesDispatch.size()); ++i) {
        Enregistreur enregistreur = ParcourtSite(etat, i);
        if (i == 0)
            port = PortEcoute(enregistreur);
    }
    return port;
}
