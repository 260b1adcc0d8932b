#pragma once
// The automatic log-on of the main window's first show.
#include <span>
#include <string>

#include "libs/store/enregistrements/parametres_utilisateur.h"

// True when nobody needs to log on: the table is empty, or a user with the settings right has
// neither login nor stored password, or a user with the settings right has the given login and
// a stored password field equal to the given text (both without regard to case).
bool ConnexionAutomatique(std::span<const ParametresUtilisateur> utilisateurs, const std::string& utilisateur,
                          const std::string& motDePasse);
