#pragma once
// Which family of data-source event windows a run has: at most one, chosen in the order POS
// registers of kind 0, OMC registers, POS registers of kind 2, access keypads, measures, faces.
#include <filesystem>
#include <vector>

#include "libs/store/sites.h"

struct FamillesDonnees {
    bool CaissesPresentes = false;
    bool CaissesGenre2 = false;
    bool CaissesOMCPresentes = false;
    bool ClaviersPresents = false;
    bool MesuresPresentes = false;
    bool RecoFacePresente = false;
};

// File `nom` of each site's sub-folder of DONNEES (a site whose name would leave the folder has
// none) in multi-site mode, else the one of DONNEES.
std::vector<std::filesystem::path> FichiersSites(const std::filesystem::path& donnees, bool multiSites,
                                                 const ListeSites& sites, const char* nom);
// The register files to scan: one per site in its sub-folder of DONNEES (a site whose name
// would leave the folder has none) in multi-site mode, else the one of DONNEES.
std::vector<std::filesystem::path> FichiersCaisses(const std::filesystem::path& donnees, bool multiSites,
                                                   const ListeSites& sites);

// The families of the register files and of the local DONNEES folder.
FamillesDonnees ChoisitFamillesDonnees(const std::filesystem::path& donnees,
                                       const std::vector<std::filesystem::path>& fichiersCaisses);
