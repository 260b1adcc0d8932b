/*
 * Builds user records for the tests and puts them in the program's global user table. Each short
 * Utilisateur is turned into a full ParametresUtilisateur, its password going through
 * EcritMotDePasse and being flagged as scrambled. remplitUtilisateurs replaces whatever the tables
 * held before.
 */
#pragma once
// Users of a test: login, clear password (stored scrambled) and settings right.
#include <string>
#include <vector>

#include "libs/store/connexion_reglage.h"
#include "libs/store/mots_de_passe.h"
#include "libs/store/tables/tables_parametres.h"

namespace zr8::test {

struct Utilisateur {
    std::string login;
    std::string motDePasse;
    // True by default, so a test names the right only for a user who lacks it.
    bool droit = true;
};

inline ParametresUtilisateur enregistrement(const Utilisateur& u)
{
    ParametresUtilisateur r;
    r.FixeLogin(u.login);
    EcritMotDePasse(r.MotDePasse(), u.motDePasse);
    r.FixeMotDePasseBrouille(1);
    r.FixeDroitAdministrer(u.droit ? 1 : 0);
    return r;
}

inline std::vector<ParametresUtilisateur> enregistrements(const std::vector<Utilisateur>& liste)
{
    std::vector<ParametresUtilisateur> r;
    for (const Utilisateur& u : liste)
        r.push_back(enregistrement(u));
    return r;
}

// The program's user table holds these users.
inline void remplitUtilisateurs(const std::vector<Utilisateur>& liste)
{
    VideTables();
    // The count before the increment is the slot to fill, so three users take slots 0 to 2 and
    // leave the count at 3.
    for (const ParametresUtilisateur& r : enregistrements(liste))
        Tables().ParametresUtilisateurs[size_t(Tables().NbUtilisateurs++)] = r;
}

} // namespace zr8::test
