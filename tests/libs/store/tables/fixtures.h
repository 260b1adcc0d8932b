#pragma once
// Records and files of the parameter tables built byte by byte, independently of the record
// library, and a reader of the journal and trace lines.
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/support/octets_enregistrement.h"
#include "tests/support/temp_folder.h"

namespace fixtures {

inline void poseEntier(std::string& r, std::size_t offset, int32_t v) { zr8::test::PoseEntier(r, offset, v); }
inline int32_t litEntier(const std::string& r, std::size_t offset) { return zr8::test::LitEntier(r, offset); }
// The text and its NUL at `offset`.
inline void poseTexte(std::string& r, std::size_t offset, const std::string& texte)
{
    zr8::test::PoseTexte(r, offset, texte);
}
inline std::string enregistrementAleatoire(std::size_t taille, std::mt19937& alea)
{
    return zr8::test::RecordAleatoire(taille, alea);
}

inline std::string concatene(const std::vector<std::string>& enregistrements)
{
    std::string tout;
    for (const std::string& r : enregistrements)
        tout += r;
    return tout;
}

// Lines written after the "dd/mm/yyyy hh:mm:ss " stamp.
inline std::vector<std::string> lignesSansHorodatage(const std::filesystem::path& fichier)
{
    std::vector<std::string> lignes;
    if (!std::filesystem::exists(fichier))
        return lignes;
    std::string contenu = zr8::test::readFile(fichier);
    std::size_t debut = 0;
    while (debut < contenu.size()) {
        std::size_t fin = contenu.find('\n', debut);
        if (fin == std::string::npos)
            fin = contenu.size();
        lignes.push_back(contenu.substr(debut + 20, fin - debut - 20));
        debut = fin + 1;
    }
    return lignes;
}

} // namespace fixtures
