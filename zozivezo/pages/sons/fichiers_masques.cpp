/*
 * Reads the names of a folder once, then runs each mask of a list over them. The result is grouped
 * by mask, so "*.wav;a*" gives "a.wav" twice.
 */
#include "zozivezo/pages/sons/fichiers_masques.h"

#include <fnmatch.h>

#include "libs/store/textes.h"
#include "platform/cp1252.h"
#include "platform/nom_disque.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* ModeleSon = "system.wav";

// Blanks and control characters off both ends.
std::string sansBlancs(const std::string& s)
{
    auto debut = s.begin();
    auto fin = s.end();
    // Without the cast, accented letters could count as negative, so as blanks.
    while (debut != fin && static_cast<unsigned char>(*debut) <= ' ')
        ++debut;
    while (fin != debut && static_cast<unsigned char>(*(fin - 1)) <= ' ')
        --fin;
    return {debut, fin};
}

// Windows masks ignore case.
bool correspond(const std::string& masque, const std::string& nom)
{
    return ::fnmatch(masque.c_str(), nom.c_str(), FNM_CASEFOLD) == 0;
}

} // namespace

std::vector<std::string> ListeFichiersMasques(const fs::path& dossier, const std::string& masques)
{
    std::vector<std::string> noms;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entree : fs::directory_iterator(dossier, ec))
        if (const fs::path nom = entree.path().filename(); !zr8::firstWithoutCp1252(nom.string()) || !zr8::isUtf8(nom.string()))
            noms.push_back(zr8::windowsNameOfEntry(nom));
    std::vector<std::string> liste;
    std::string masque = sansBlancs(ExtraitChamp(masques, ";", 1));
    if (masque.empty())
        masque = "*.wav";
    // Field 1 was read above, so the loop goes on from 2. In "*.wav;;*.mp3" the empty second field
    // stops it before "*.mp3".
    for (int champ = 2; !masque.empty(); ++champ) {
        for (const std::string& nom : noms)
            if (nom != ModeleSon && correspond(masque, nom))
                liste.push_back(nom);
        masque = sansBlancs(ExtraitChamp(masques, ";", champ));
    }
    return liste;
}
