/*
 * Throws the range error of the record accessors; 4 bytes at offset 98 of 100 read "98+4 > 100".
 */
#include "libs/store/enregistrements/champs.h"

namespace zr8 {

void horsLimitesEnregistrement(std::size_t offset, std::size_t largeur, std::size_t taille)
{
    throw std::out_of_range("champ hors de l'enregistrement: " + std::to_string(offset) + "+" +
                            std::to_string(largeur) + " > " + std::to_string(taille));
}

} // namespace zr8
