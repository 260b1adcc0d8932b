/*
 * Converts between the table of device names and its TAB-separated text. Reading fills the entries
 * in line order; formatting returns the content and leaves the writing to the caller.
 */
#include "zozivezo/pages/sons/libelles_es.h"

#include <algorithm>
#include <cstdio>

#include "platform/nom_fichier.h"
#include "platform/recorder_path.h"

namespace fs = std::filesystem;

namespace {

// The longest line written has 100 + 1 + 100 + 3 = 204 characters, so it fits in one read.
constexpr int LongueurLigneMax = 299;

// A name as the file holds it: cut to 100 characters, no separator of the format inside.
std::string nomEcrit(const std::string& nom)
{
    // Without a NUL, find gives npos and the minimum falls back to the full size.
    std::string s = nom.substr(0, std::min(nom.size(), nom.find('\0')));
    s.resize(std::min(s.size(), LongueurLibelleES));
    for (char& c : s)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return s;
}

LibelleES litLigne(std::string ligne)
{
    std::erase(ligne, '\r');
    std::erase(ligne, '\n');
    const auto tab1 = ligne.find('\t');
    if (tab1 == std::string::npos)
        return {};
    LibelleES l;
    l.Entree = ligne.substr(0, std::min(tab1, LongueurLibelleES));
    const auto tab2 = ligne.find('\t', tab1 + 1);
    // In "Porte", TAB, "Sirene", TAB, the TABs are at 5 and 12, so 12 - 5 - 1 = 6 characters are
    // taken from 6.
    if (tab2 != std::string::npos)
        l.Sortie = ligne.substr(tab1 + 1, std::min(tab2 - tab1 - 1, LongueurLibelleES));
    return l;
}

} // namespace

std::optional<fs::path> FichierLibellesES(const fs::path& donnees, std::string_view libelle)
{
    const auto nom = zr8::fileNameFromLabel(libelle, ".csv");
    if (!nom)
        return std::nullopt;
    return zr8::entryNoCase(donnees, *nom);
}

LibellesES LitLibellesES(const fs::path& fichier)
{
    LibellesES libelles{};
    FILE* f = std::fopen(fichier.c_str(), "r");
    if (!f)
        return libelles;
    char tampon[LongueurLigneMax + 1];
    for (LibelleES& l : libelles) {
        // A short file leaves the remaining entries empty.
        if (!std::fgets(tampon, sizeof tampon, f))
            break;
        l = litLigne(tampon);
    }
    std::fclose(f);
    return libelles;
}

std::string FormateLibellesES(const LibellesES& libelles)
{
    std::string contenu;
    for (const LibelleES& l : libelles)
        contenu += nomEcrit(l.Entree) + '\t' + nomEcrit(l.Sortie) + "\t\r\n";
    return contenu;
}
