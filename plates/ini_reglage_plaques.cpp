/*
 * Turns the first line of the INI into the data folder, kept both as written for the texts shown
 * and as a path for file access. The state goes from Introuvable to Incorrect once the file is
 * read, and to Ok last, so each early return carries its own result.
 */
#include "plates/ini_reglage_plaques.h"

#include "platform/cp1252.h"
#include "platform/lines.h"
#include "libs/store/chemin_programme.h"

namespace fs = std::filesystem;

IniReglagePlaques LitIniReglagePlaques(const fs::path& repProgramme)
{
    IniReglagePlaques ini;
    const auto lignes = zr8::readTextLines(repProgramme / NomIniReglagePlaques);
    if (!lignes)
        return ini;
    ini.etat = IniReglagePlaques::Etat::Incorrect;
    if (lignes->empty())
        return ini;
    // A line is read up to 299 characters; the folder keeps 200 of them.
    ini.texte = lignes->front().text.substr(0, 299).substr(0, 200);
    const auto dossier = CheminFichierProgramme(ini.texte, repProgramme);
    if (!dossier)
        return ini;
    ini.dossier = *dossier;
    ini.etat = IniReglagePlaques::Etat::Ok;
    return ini;
}

std::string TexteErreurIni(IniReglagePlaques::Etat etat, const fs::path& repProgramme)
{
    // Cut after the conversion, when one character is one byte.
    const std::string dossier = zr8::utf8ToCp1252(repProgramme.string()).substr(0, 180);
    const char* fin = etat == IniReglagePlaques::Etat::Introuvable ? " introuvable" : " incorrect";
    return "Fichier " + dossier + "\\" + NomIniReglagePlaques + fin;
}
