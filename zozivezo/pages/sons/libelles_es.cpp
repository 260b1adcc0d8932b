#include "zozivezo/pages/sons/libelles_es.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <stdio.h>

#include "platform/nom_fichier.h"
#include "platform/recorder_path.h"

namespace fs = std::filesystem;

namespace {

constexpr int LongueurLigneMax = 299;

// A name as the file holds it: cut to 100 characters, no separator of the format inside.
std::string nomEcrit(const std::string& nom)
{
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

RenommageLibellesES RenommeLibellesES(const fs::path& donnees, std::string_view ancien, std::string_view nouveau,
                                      bool remplace)
{
    const auto source = FichierLibellesES(donnees, ancien);
    const auto nom = zr8::fileNameFromLabel(nouveau, ".csv");
    std::error_code ec;
    if (!source || !nom || !fs::is_regular_file(*source, ec))
        return RenommageLibellesES::SansFichier;
    const fs::path existante = zr8::entryNoCase(donnees, *nom);
    // The same file under another case is no other file: it is only renamed.
    const bool autreFichier = existante != *source && fs::exists(existante, ec);
    if (autreFichier && !remplace)
        return RenommageLibellesES::CibleExiste;
    const fs::path cible = autreFichier ? existante : donnees / *nom;
    if (cible == *source)
        return RenommageLibellesES::Fait;
    const unsigned drapeaux = autreFichier ? 0 : RENAME_NOREPLACE;
    if (::renameat2(AT_FDCWD, source->c_str(), AT_FDCWD, cible.c_str(), drapeaux) != 0)
        return errno == EEXIST ? RenommageLibellesES::CibleExiste : RenommageLibellesES::Echec;
    return RenommageLibellesES::Fait;
}
