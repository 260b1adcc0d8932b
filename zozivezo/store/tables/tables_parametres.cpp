#include "zozivezo/store/tables/tables_parametres.h"

#include <memory>

#include "platform/folders.h"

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
    return zr8::programFolder() / "DONNEES";
}
