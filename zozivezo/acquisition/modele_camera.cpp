/*
 * Loads a camera's model file into its object and fills the variables of the model's request
 * paths. ChargeModeleCamera resets the model fields and then applies the file line by line, in
 * file order. RemplaceVariables works on a path later, with the camera's current values, and
 * changes neither the path nor the object.
 */
#include "zozivezo/acquisition/modele_camera.h"

#include <algorithm>
#include <array>
#include <string>

#include "zozivezo/acquisition/directives_modele.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "libs/store/liste_modeles.h"
#include "libs/store/lignes_bornees.h"

namespace {

constexpr int PortPousseBase = 42000;

std::string ImagesParSecondeTexte(const TH_RecupVideo& o, bool regleH264)
{
    // The H.264 rule comes before the variant test, so an H.264 camera under it keeps its own rate
    // even when VarianteFlux is 2.
    if (regleH264 && o.FamilleFlux == FamilleH264)
        return o.ImagesParSecondeH264 >= 1 ? std::to_string(o.ImagesParSecondeH264.load()) : "20";
    if (o.VarianteFlux == 2)
        return "20";
    return o.ImagesParSeconde >= 1 ? std::to_string(o.ImagesParSeconde.load()) : "25";
}

struct Remplacement {
    std::size_t position;
    std::string_view marque;
    std::string valeur;
};

} // namespace

int ChargeModeleCamera(TH_RecupVideo* objet, int indexModele)
{
    // The reset comes before any test, so a return of -1 leaves the camera without the settings of
    // its former model.
    ReinitialiseModele(*objet);
    const std::string nom = NomFichierModele(indexModele);
    if (nom.empty())
        return -1;
    const std::filesystem::path fichier = FichierDevices(nom);
    if (fichier.empty())
        return -1;
    const auto lignes = LitLignesBornees(fichier, LargeurLigneModele);
    if (!lignes)
        return -1;
    for (const zr8::TextLine& ligne : *lignes)
        AppliqueLigneModele(*objet, ligne);
    return 0;
}

std::string RemplaceVariables(const TH_RecupVideo& o, std::string_view chemin, bool regleH264)
{
    std::array<Remplacement, 5> remplacements{{
        {0, "[v]", ImagesParSecondeTexte(o, regleH264)},
        {0, "[c]", std::to_string(o.Canal.load())},
        {0, "[p]", std::to_string(PortPousseBase + o.IndexCamera.load())},
        {0, "[u]", o.Utilisateur.str()},
        {0, "[w]", o.MotDePasse.str()},
    }};
    // Only the first occurrence of each marker is found; a second one stays in the text.
    for (Remplacement& r : remplacements)
        r.position = chemin.find(r.marque);
    // npos is the largest position, so missing markers sort to the end and the loop below can stop
    // at the first.
    std::sort(remplacements.begin(), remplacements.end(),
              [](const Remplacement& a, const Remplacement& b) { return a.position < b.position; });
    std::string resultat;
    std::size_t suite = 0;
    for (const Remplacement& r : remplacements) {
        if (r.position == std::string_view::npos)
            break;
        // Copying from the original path means inserted values are never searched: a password
        // containing "[c]" stays whole. With channel 2, "/a[c]/b" gives "/a", "2" and then "/b".
        resultat.append(chemin.substr(suite, r.position - suite));
        resultat.append(r.valeur);
        suite = r.position + r.marque.size();
    }
    resultat.append(chemin.substr(suite));
    return resultat;
}
