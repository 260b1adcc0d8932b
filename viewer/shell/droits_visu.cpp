/*
 * Holds the process's single log-on state, and derives from it the journal name; open access is
 * decided separately, from the users file's size.
 */
#include "viewer/shell/droits_visu.h"

#include <system_error>

DroitsVisu& Droits()
{
    static DroitsVisu droits;
    return droits;
}

bool DansPlageHoraire()
{
    return true;
}

std::string UtilisateurCourant()
{
    const DroitsVisu& d = Droits();
    if (d.AccesLibre)
        return {};
    return std::string(d.FicheUtilisateur.Login()).substr(0, 50);
}

bool AccesLibreSansUtilisateurs(const std::filesystem::path& donnees, bool multiSites, bool connexionAnonyme)
{
    // With an error code, file_size reports a missing file here instead of throwing.
    std::error_code erreur;
    const auto taille = std::filesystem::file_size(donnees / "utilisateurs_v1.dat", erreur);
    const bool sansUtilisateurs = erreur || taille == 0;
    return sansUtilisateurs && (multiSites || connexionAnonyme);
}
