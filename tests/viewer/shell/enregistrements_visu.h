#pragma once
// Parameter files of the viewer's tests, written through the record library.
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "libs/store/enregistrements/parametres_utilisateur.h"
#include "libs/store/mots_de_passe.h"

template <class Enregistrement>
void EcritFichier(const std::filesystem::path& fichier, const std::vector<Enregistrement>& enregistrements)
{
    std::string octets;
    for (const Enregistrement& e : enregistrements)
        octets.append(reinterpret_cast<const char*>(e.octets()), Enregistrement::Taille);
    std::filesystem::create_directories(fichier.parent_path());
    zr8::test::writeFile(fichier, octets);
}

// A user record as the settings program writes it: the password scrambled with the current table.
inline ParametresUtilisateur UtilisateurEcrit(const std::string& login, const std::string& motDePasse, int id = 0)
{
    ParametresUtilisateur u{};
    u.FixeId(id);
    u.FixeLogin(login);
    EcritMotDePasse(u.MotDePasse(), motDePasse);
    u.FixeMotDePasseBrouille(1);
    return u;
}
