/*
 * Tries prefix 1, prefix 2 and so on against the labels in use and returns the first free one.
 */
#include "libs/store/libelle_defaut.h"

#include <algorithm>

#include "platform/casefold.h"

std::string LibelleParDefaut(
    const std::string& prefixe, const std::vector<std::string_view>& utilises, std::size_t largeur)
{
    // Among n = 1 .. size + 1 at least one label is free.
    for (std::size_t n = 1;; ++n) {
        const std::string libelle = (prefixe + std::to_string(n)).substr(0, largeur);
        const bool pris = std::any_of(
            utilises.begin(), utilises.end(), [&](std::string_view u) { return zr8::equalsNoCase(u, libelle); });
        // Cutting can make all candidates equal, as with a 20-character prefix; the count then
        // ends the loop, and the label returned is one already taken.
        if (!pris || n > utilises.size())
            return libelle;
    }
}
