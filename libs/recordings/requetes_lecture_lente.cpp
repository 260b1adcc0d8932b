/*
 * Builds the two slow-link request texts by joining a keyword, text fields limited by ChampRequete
 * to their widths, and decimal numbers each closed by ';'.
 */
#include "libs/recordings/requetes_lecture_lente.h"

#include "libs/recordings/genres_transfert.h"

std::string RequeteBloc(const std::string& chemin, int32_t bloc)
{
    // The block number is written unchecked; block 2 asks for the bytes from 3,000,000 on.
    return std::string(MotBloc) + ChampRequete(chemin, LargeurCheminRequete) + std::to_string(bloc) + ';';
}

std::string RequeteFluxReduit(const std::string& camera, int32_t fluidite, const std::string& date, int32_t heure,
                              int32_t minute, int32_t seconde)
{
    return std::string(MotFluxReduit) + ChampRequete(camera, LargeurIdentifiantRequete) + std::to_string(fluidite) + ';'
        + ChampRequete(date, LargeurIdentifiantRequete) + std::to_string(heure) + ';' + std::to_string(minute) + ';'
        + std::to_string(seconde) + ';';
}
