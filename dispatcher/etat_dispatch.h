#pragma once
// Process-wide state of the dispatcher: mode, folders and the tables built once at start,
// and the little that routing keeps from one datagram to the next.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

inline constexpr int NombreMaxSites = 100;
inline constexpr int NombreMaxCamerasDispatch = 120;

struct SiteDispatch {
    std::string Nom;     // at most 20 characters; the site's sub-folder of DONNEES
    std::string Adresse; // at most 20 characters; compared with the sender's dotted address
};

struct CameraDispatch {
    std::string Nom; // camera label
    int32_t Numero = 0;
    int Site = 0; // position of its site in SitesDispatch (0 in single-site mode)
};

struct PlanDispatch {
    std::vector<std::string> Cameras; // labels of the cameras shown on the plan
    std::vector<std::string> Entrees; // "<device label>-<input number>" of the inputs shown
    int32_t Numero = 0;               // the plan's place, from 1, in the viewer's plan table
    int Site = 0;                     // position of its site in SitesDispatch (0 in single-site mode)
};

struct EtatDispatch {
    bool ModeMultiSites = false;
    std::filesystem::path DossierProgramme; // holds "al_info.tmp"
    std::filesystem::path DossierDonnees;   // DONNEES: every other hand-off file
    std::vector<SiteDispatch> SitesDispatch;
    std::vector<CameraDispatch> CamerasDispatch;
    std::vector<PlanDispatch> PlansDispatch;

    int32_t IndicePlaque = 0; // next plate hand-off file, 0 to 100
    int32_t IndiceOmc = 0;    // last ticket hand-off file, from 1
    bool FinDemandee = false; // a stop datagram was routed: the loop ends after it
    // The last input/output pair posted (kind 14); a pair equal to it is not posted again.
    uint32_t DernierNetioW = 0, DernierNetioL = 0;
};
