#pragma once
// The access-control search without windows: the lines of the recorder's ".axc" side files (or
// of its RECAP_AXC reply), filtered by access control, person and status, each accepted line
// written in fixed columns; and the camera read back from those columns when a line opens.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/recordings/connexion_controle.h"
#include "viewer/search/cameras_recherche.h"
#include "viewer/search/ligne_resultat.h"

inline constexpr int MaxAccesRecherche = 16;

// "ms(6) sep label;field2;field3;" ended by CR LF.
struct LigneAcces {
    int Seconde = 0;
    std::string Acces;  // at most 20 characters
    std::string Champ2; // at most 40: what the person filter searches
    std::string Champ3; // at most 40: what the status filter searches
};

// The whole lines of a file or block: lines of 6 bytes or less and lines missing one of their
// three ";" are dropped; the scan stops when 12 bytes or fewer remain.
std::vector<LigneAcces> AnalyseLignesAcces(std::string_view octets);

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

std::string LigneResultatAcces(std::string_view date, std::string_view heure, std::string_view minute,
                               const LigneAcces& ligne, std::string_view camera);

// Date, time and the camera column (15 characters, trailing blanks removed) of a result line;
// nothing when the date or the time lacks its blank.
std::optional<LigneResultat> AnalyseLigneAcces(std::string_view ligne);

// The labels of every site's access-control file, "site:label" in multi-site mode.
std::vector<std::string> ChargeListeAcces(const std::vector<SiteRecherche>& sites, bool multiSites);
