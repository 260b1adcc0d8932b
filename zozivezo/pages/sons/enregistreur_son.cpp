/*
 * Looks up the outside sound recorder and starts it on one file, doing nothing if not found.
 */
#include "zozivezo/pages/sons/enregistreur_son.h"

#include "platform/process.h"

void LanceEnregistreurSon(const std::string& fichier, const std::filesystem::path& dossierTravail)
{
    if (const auto programme = zr8::findProgram("sndrec32.exe"))
        zr8::ChildProgram enregistreur(*programme, {fichier}, dossierTravail);
}
