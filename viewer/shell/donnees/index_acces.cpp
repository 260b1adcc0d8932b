/*
 * Turns the name of an access point into its rank within a site file. ChercheIndexAcces builds the
 * file list from the viewer's state and ChercheIndexAccesDans scans it; the rank does not tell
 * which file matched.
 */
#include "viewer/shell/donnees/index_acces.h"

#include <algorithm>

#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/familles_donnees.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_point_evenement.h"

namespace {
constexpr std::size_t MaxSitesAcces = 500;
}

int ChercheIndexAccesDans(const std::vector<std::filesystem::path>& fichiers, const std::string& nom)
{
    for (const auto& fichier : fichiers) {
        const auto points = LitEnregistrements<ParametresControleAcces>(fichier);
        if (!points)
            continue;
        // A match at rank 16 or beyond is passed over, and the search goes on with the next file.
        const std::size_t n = std::min<std::size_t>(points->size(), MaxPointsAccesFichier);
        for (std::size_t i = 0; i < n; ++i)
            if ((*points)[i].Libelle() == nom)
                return static_cast<int>(i);
    }
    return -1;
}

int ChercheIndexAcces(const char* nom)
{
    const EtatVisualisateur& etat = Visu();
    auto fichiers = FichiersSites(etat.Dossiers.DossierDonnees, etat.Mots.ModeMultiSites, etat.Sites, "acces_v1.dat");
    if (fichiers.size() > MaxSitesAcces)
        fichiers.resize(MaxSitesAcces);
    // A null name is searched as an empty one.
    return ChercheIndexAccesDans(fichiers, nom ? nom : "");
}
