/*
 * Replaces a file's content through RemplaceParRenommage, from a string or from another file. The
 * copy holds the whole source in memory before the destination is written, and a source that
 * cannot be opened leaves the destination alone.
 */
#include "zozivezo/store/fichier_atomique.h"

#include <fstream>
#include <sstream>

#include "zozivezo/store/remplace_par_renommage.h"

namespace fs = std::filesystem;

bool RemplaceFichier(const fs::path& fichier, const std::string& contenu)
{
    return RemplaceParRenommage(fichier, contenu);
}

bool CopieFichierRemplace(const fs::path& source, const fs::path& destination)
{
    std::ifstream entree(source, std::ios::binary);
    if (!entree)
        return false;
    std::ostringstream contenu;
    contenu << entree.rdbuf();
    if (entree.bad())
        return false;
    return RemplaceParRenommage(destination, contenu.str());
}
