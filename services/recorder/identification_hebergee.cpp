#include "services/recorder/identification_hebergee.h"

#include <algorithm>

#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/octets.h"
#include "libs/store/enregistrements/parametres_utilisateur.h"
#include "libs/store/mots_de_passe.h"
#include "libs/store/tables/textes_fichiers.h"

namespace {

bool motDePasseValide(const ParametresUtilisateur& u, const std::string& motDePasse)
{
    if (u.MotDePasseBrouille() != 0)
        return MotDePasseCorrespond(u.MotDePasse(), motDePasse);
    return motDePasse.size() < TailleChampMotDePasse &&
           zr8::vueTexte(u.MotDePasse(), TailleChampMotDePasse) == motDePasse;
}

} // namespace

bool IdentificationHebergeeValide(const std::filesystem::path& donnees, const std::string& login,
                                  const std::string& motDePasse)
{
    const auto utilisateurs = LitEnregistrements<ParametresUtilisateur>(donnees / TextesDe(FichierParametres::Utilisateurs).fichier);
    return utilisateurs && std::any_of(utilisateurs->begin(), utilisateurs->end(), [&](const ParametresUtilisateur& u) {
               return u.Login() == login && motDePasseValide(u, motDePasse);
           });
}
