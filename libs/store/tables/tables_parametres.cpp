#include "libs/store/tables/tables_parametres.h"

#include <memory>

#include "platform/folders.h"
#include "libs/store/etat_programme.h"

TablesParametres& Tables()
{
    static TablesParametres tables;
    return tables;
}

void VideTables()
{
    // Rebuilt in place: the tables are far too large for a temporary on the stack.
    TablesParametres& t = Tables();
    std::destroy_at(&t);
    std::construct_at(&t);
}

std::filesystem::path RepertoireParametres()
{
    const std::filesystem::path& rep = Etat().Dossiers.RepDonnees;
    return rep.empty() ? zr8::programFolder() / "DONNEES" : rep;
}
