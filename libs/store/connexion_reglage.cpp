/*
 * Filters the user records by the settings right, either to list logins or to check a login with
 * its password.
 */
#include "libs/store/connexion_reglage.h"

#include <algorithm>

#include "libs/store/mots_de_passe.h"

std::vector<std::string> LoginsParametrage(std::span<const ParametresUtilisateur> utilisateurs)
{
    std::vector<std::string> logins;
    for (const ParametresUtilisateur& u : utilisateurs)
        if (u.DroitAdministrer() != 0)
            logins.push_back(u.Login());
    return logins;
}

bool ConnexionParametrage(std::span<const ParametresUtilisateur> utilisateurs, const std::string& login,
                          const std::string& motDePasse)
{
    // The search goes on past a user who fails a condition, so two records with the same login are
    // both tried. An empty table gives false.
    return std::any_of(utilisateurs.begin(), utilisateurs.end(), [&](const ParametresUtilisateur& u) {
        return u.Login() == login && MotDePasseCorrespond(u.MotDePasse(), motDePasse) &&
               u.DroitAdministrer() != 0;
    });
}
