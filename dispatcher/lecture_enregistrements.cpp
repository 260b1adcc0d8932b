/*
 * Loads a whole file into memory in binary mode, telling an empty file (empty string) from an
 * unreadable one (no value).
 */
#include "dispatcher/lecture_enregistrements.h"

#include <fstream>
#include <iterator>

std::optional<std::string> LitOctetsFichier(const std::filesystem::path& fichier)
{
    std::ifstream entree(fichier, std::ios::binary);
    if (!entree)
        return std::nullopt;
    std::string octets((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
    if (entree.bad())
        return std::nullopt;
    return octets;
}
