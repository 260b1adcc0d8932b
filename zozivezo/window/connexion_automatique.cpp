/*
 * Walks the user table and stops at the first administrator whose record lets the window open
 * without a log-on. The stored password field is compared as it stands, with no decoding, so the
 * caller must pass the text in its stored form.
 */
#include "zozivezo/window/connexion_automatique.h"

#include "platform/casefold.h"
#include "libs/store/mots_de_passe.h"

namespace {

// The stored field as the text it holds, up to its first NUL.
std::string_view champMotDePasse(const ParametresUtilisateur& u)
{
    return zr8::vueTexte(u.MotDePasse(), TailleChampMotDePasse);
}

} // namespace

bool ConnexionAutomatique(std::span<const ParametresUtilisateur> utilisateurs, const std::string& utilisateur,
                          const std::string& motDePasse)
{
    if (utilisateurs.empty())
        return true;
    for (const ParametresUtilisateur& u : utilisateurs) {
        // Users without this right never count, even with blank fields.
        if (u.DroitAdministrer() == 0)
            continue;
        const std::string login = u.Login();
        if (login.empty() && champMotDePasse(u).empty())
            return true;
        if (zr8::equalsNoCase(login, utilisateur) && zr8::equalsNoCase(champMotDePasse(u), motDePasse))
            return true;
    }
    return false;
}
