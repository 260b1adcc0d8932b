/*
 * Joins the arguments into one text and searches such a text for the limited mode word, case
 * included.
 */
#include "libs/store/ligne_commande.h"

std::string TexteLigneCommande(const std::vector<std::string>& arguments)
{
    std::string texte;
    for (const std::string& a : arguments) {
        if (!texte.empty())
            texte += ' ';
        texte += a;
    }
    return texte;
}

bool DemandeModeLimite(const std::string& ligneCommande)
{
    return ligneCommande.find("LIMITEE") != std::string::npos;
}
