#pragma once
// The points-of-sale search without windows: for each site and chosen register, the register's
// first active camera, then its tickets of each day, read from the hour folders' side files
// (local mode) or from the recorder's RECAP_CAISSE reply, one result line per matching ticket.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "viewer/base/enregistreur/connexion_controle.h"
#include "viewer/search/cameras_recherche.h"
#include "viewer/search/tickets_caisse.h"

inline constexpr int MaxCaissesRecherche = 16;

struct DemandeCaisses {
    std::vector<SiteRecherche> Sites;
    bool MultiSites = false;
    std::vector<std::string> Caisses; // lines of the register list, "site:label" in multi-site mode
    std::chrono::sys_days Debut{}, Fin{};
    std::optional<OperationCaisse> Operation;
    std::optional<std::string> Vendeur, Libre;
    ReglagesControle Reglages;
    int32_t PortGlobal = 0; // the recorder port of a single site
};

std::vector<std::string> RechercheCaisses(const DemandeCaisses& demande);

// The register code of the first record labelled exactly `libelle` in any site's register
// file, -1 when none.
int32_t CodeCaisseParLibelle(const std::vector<SiteRecherche>& sites, const std::string& libelle);

// The labels of every site's register file, "site:label" in multi-site mode.
std::vector<std::string> ChargeListeCaisses(const std::vector<SiteRecherche>& sites, bool multiSites);
