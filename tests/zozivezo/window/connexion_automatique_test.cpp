/*
 * Runs one table of cases through ConnexionAutomatique, which is given a user table, a name and a
 * password and says whether they connect. An empty user table accepts the empty pair. Otherwise a
 * row with the administration right must match: letter case is ignored, but a trailing space in
 * the password is not.
 */
#include <gtest/gtest.h>

#include "zozivezo/window/connexion_automatique.h"

namespace {

ParametresUtilisateur utilisateur(const std::string& login, const std::string& stocke, bool droit)
{
    ParametresUtilisateur u{};
    u.FixeLogin(login);
    zr8::ecritTexte(u.MotDePasse(), 21, stocke);
    u.FixeDroitAdministrer(droit ? 1 : 0);
    return u;
}

} // namespace

TEST(ConnexionAutomatique, Rules)
{
    const std::vector<ParametresUtilisateur> sansDroit{utilisateur("", "", false), utilisateur("bob", "XyZ", false)};
    // The row that accepts the empty pair stands second, so the search has to go past bob's row.
    const std::vector<ParametresUtilisateur> ouvert{utilisateur("bob", "XyZ", true), utilisateur("", "", true)};
    const std::vector<ParametresUtilisateur> bob{utilisateur("bob", "XyZ", true)};
    // An empty login with a stored password is no open door: the empty pair fails, "XYZ" passes.
    const std::vector<ParametresUtilisateur> loginSeul{utilisateur("", "XyZ", true)};
    struct Cas {
        const std::vector<ParametresUtilisateur>* table;
        std::string utilisateur, motDePasse;
        bool connecte;
    };
    const std::vector<ParametresUtilisateur> vide;
    const Cas cas[] = {
        {&vide, "", "", true},
        {&sansDroit, "bob", "XyZ", false},
        {&ouvert, "", "", true},
        {&bob, "BOB", "xyz", true},
        {&bob, "bob", "XyZ ", false},
        {&bob, "bob", "", false},
        {&bob, "alice", "XyZ", false},
        {&loginSeul, "", "", false},
        {&loginSeul, "", "XYZ", true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ConnexionAutomatique(*c.table, c.utilisateur, c.motDePasse), c.connecte)
            << c.table->size() << " users, '" << c.utilisateur << "'";
}
