#pragma once
// Who may log on to the settings: users whose settings right is set, by login and password.
// The password is never kept or traced; it is compared with the stored field as 21 bytes.
#include <span>
#include <string>
#include <vector>

#include "libs/store/enregistrements/parametres_utilisateur.h"

// The logins of the users with the settings right, in table order.
std::vector<std::string> LoginsParametrage(std::span<const ParametresUtilisateur> utilisateurs);

// True when a user has the settings right, exactly this login (with regard to case) and exactly
// this password.
bool ConnexionParametrage(std::span<const ParametresUtilisateur> utilisateurs, const std::string& login,
                          const std::string& motDePasse);
