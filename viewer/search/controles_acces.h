#pragma once
// The access-control search without windows: the lines of the recorder's ".axc" side files (or
// of its RECAP_AXC reply), filtered by access control, person and status, each accepted line
// written in fixed columns.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "viewer/base/enregistreur/connexion_controle.h"
#include "viewer/search/cameras_recherche.h"
#include "viewer/search/lignes_acces.h"

inline constexpr int MaxAccesRecherche = 16;

struct DemandeAcces {
    std::vector<SiteRecherche> Sites;
    bool MultiSites = false;
    std::vector<std::string> Acces; // lines of the access-control list, "site:label" in multi-site mode
    std::chrono::sys_days Debut{}, Fin{};
    std::optional<std::string> Personne, Status;
    ReglagesControle Reglages;
    int32_t PortGlobal = 0;
};

std::vector<std::string> RechercheAcces(const DemandeAcces& demande);

// The labels of every site's access-control file, "site:label" in multi-site mode.
std::vector<std::string> ChargeListeAcces(const std::vector<SiteRecherche>& sites, bool multiSites);
