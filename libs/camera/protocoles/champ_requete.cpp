/*
 * Cuts configured values for use in requests and joins the credentials.
 */
#include "libs/camera/protocoles/champ_requete.h"

#include <algorithm>

std::string ChampRequete(std::string_view valeur, std::size_t largeur)
{
    // The explicit length 3 keeps the NUL in the searched set; without a match, largeur alone
    // limits the copy.
    const std::size_t fin = valeur.find_first_of(std::string_view("\r\n\0", 3));
    return std::string(valeur.substr(0, std::min(fin, largeur)));
}

std::string TexteIdentifiants(std::string_view utilisateur, std::string_view motDePasse)
{
    return ChampRequete(utilisateur, LargeurIdentifiant) + ":" + ChampRequete(motDePasse, LargeurIdentifiant);
}
