/*
 * Builds the path of the help document under the program folder and words the box for a missing
 * one.
 */
#include "zozivezo/window/commandes/aide.h"

std::filesystem::path CheminAide(const std::filesystem::path& dossierProgramme, const std::string& langue)
{
    return dossierProgramme / "documents" / (langue == "Francais" ? "zr8_reglage.pdf" : "zr8_reglage_en.pdf");
}

std::string TexteAideIntrouvable(const std::string& introuvable, const std::filesystem::path& chemin)
{
    return introuvable + ":\r\n\r\n" + chemin.string();
}
