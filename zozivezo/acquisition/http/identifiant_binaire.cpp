#include "zozivezo/acquisition/http/identifiant_binaire.h"

#include "libs/store/ini/fichier_ini.h"
#include "libs/store/ini_programme.h"
#include "libs/store/preparation_mots_de_passe.h"

namespace {
// Base64 of the "user:password" text the cameras of this kind are delivered with.
constexpr const char* IdentifiantIntegre = "cXVlbDp6ZXBoeXIA";
} // namespace

std::string IdentifiantTrameBinaire()
{
    const FichierIni ini(FichierIniProgramme());
    return ini.Lisible() ? ini.LitTexte(SectionTableBrouillage, CleIdentifiantBinaire, IdentifiantIntegre)
                         : IdentifiantIntegre;
}
