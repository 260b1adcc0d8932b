/*
 * Reads the scrambling table text from an INI file and applies it, an absent key giving an empty
 * text. At start-up a refused table is reported without stopping the work.
 */
#include "libs/store/preparation_mots_de_passe.h"

#include "platform/cp1252.h"
#include "libs/store/messages.h"
#include "libs/store/migration_mots_de_passe.h"

void PrepareMotsDePasse(const FichierIni& ini, const std::filesystem::path& repDonnees)
{
    if (!AppliqueTableBrouillage(ini.LitTexte(SectionTableBrouillage, CleTableBrouillage, "")))
        AfficheMessage(zr8::ansi("Table de brouillage des mots de passe invalide : table par défaut"),
                       "PrepareMotsDePasse", 0, false);
    // Must come after the table is chosen, because the conversion uses it.
    MigreMotsDePasse(repDonnees);
}

bool ChoisitTableBrouillageProgramme(const std::filesystem::path& dossierProgramme)
{
    const FichierIni ini(dossierProgramme / "zozivezo.INI");
    return AppliqueTableBrouillage(ini.LitTexte(SectionTableBrouillage, CleTableBrouillage, ""));
}
