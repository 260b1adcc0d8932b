/*
 * Replaces or copies files by handing whole contents to RemplaceParRenommage; the copy reads its
 * source first, so an unreadable source leaves the destination alone.
 */
#include "libs/store/fichier_atomique.h"

#include "platform/fichier_octets.h"
#include "libs/store/remplace_par_renommage.h"

namespace fs = std::filesystem;

bool RemplaceFichier(const fs::path& fichier, const std::string& contenu)
{
    return RemplaceParRenommage(fichier, contenu);
}

bool CopieFichierRemplace(const fs::path& source, const fs::path& destination)
{
    const auto contenu = zr8::readFileBytes(source);
    return contenu && RemplaceParRenommage(destination, *contenu);
}
