#pragma once
// The access-control lines the recorder keeps beside a camera's minutes (".axc" files and the
// blocks of its RECAP_AXC reply), the fixed-column result line made of one, and the camera read
// back from those columns when a line opens. Plain functions over bytes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/search/ligne_resultat.h"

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

std::string LigneResultatAcces(std::string_view date, std::string_view heure, std::string_view minute,
                               const LigneAcces& ligne, std::string_view camera);

// Date, time and the camera column (15 characters, trailing blanks removed) of a result line;
// nothing when the date or the time lacks its blank.
std::optional<LigneResultat> AnalyseLigneAcces(std::string_view ligne);
