#pragma once
// What the camera database is built from: the folders, the mode, the site list, the rights of
// the logged-on user and, in multi-zone mode, the zone list; and what it gives back beside the
// tables. InitBdd fills it from the viewer's state; tests fill it directly.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "viewer/panes/bdd/arbre_bdd.h"
#include "libs/store/enregistrements/parametres_utilisateur.h"
#include "libs/store/sites.h"

// A camera of the zone list (multi-zone mode).
struct CameraZone {
    std::string NomZone;        // 20 characters
    std::string AdresseServeur; // 40 characters
    int32_t Port = 0;
    int32_t IndexZone = 0;
    std::string NomCamera; // 20 characters
    int32_t Codec = 0;
    uint8_t Active = 0, Jpeg = 0, Ptz = 0, AlarmeMaintenue = 0, Son = 0;
    std::string DossierStockage; // 200 characters
    int32_t CleCamera = 0;
};

// The zone rights: live and playback flags and one byte per zone index.
struct DroitsZones {
    uint8_t Live = 0, Lecture = 0;
    std::vector<uint8_t> Zones;
};

// How the multi-zone tree groups its cameras (the radio buttons of the tree panel).
enum class TriZones { ParServeur, ParCamera, ParZone };

struct ContexteBdd {
    std::filesystem::path Donnees; // DONNEES
    std::filesystem::path Plans;   // DONNEES/PLANS
    bool Live = true;
    bool MultiSite = false;
    bool MultiZones = false;
    ListeSites Sites; // multi-site mode; in single-recorder mode only the first name is read

    bool AccesLibre = true;
    bool DansPlageHoraire = true;
    ParametresUtilisateur Utilisateur{}; // the camera-rights rows of the logged-on user

    // Host name to dotted address, empty when unresolved; ResoudNomHote unless replaced.
    std::function<std::string(const std::string&)> ResoudHote;

    std::vector<CameraZone> ListeZones;
    DroitsZones Zones;
    TriZones Tri = TriZones::ParServeur;
};

// The data-source families found while linking the cameras.
struct PresencesLiens {
    bool LienCaisseTrouve = false, LienOMCTrouve = false, LienAccesTrouve = false, LienMesureTrouve = false;
    bool LienRecoFaceTrouve = false;
};

struct ResultatBdd {
    std::vector<NoeudArbre> Branches; // screens, cameras, plans; or the multi-zone nodes
    bool Deplie = false;              // the whole tree is expanded (single-recorder mode)
    PresencesLiens Presences;
    std::string AdresseServeurDefaut; // the last recorder address resolved, when any
    // The recorder's two option bytes, when a multi-site screen took a camera.
    std::optional<uint8_t> JournalPtz, MasqueSurchargeCpu;
    std::string LabelMultiZones;
    std::vector<int32_t> PremiereCameraGroupe; // multi-zone groups: first camera of top-level node k
};
