#include "libs/store/vignettes_suivies.h"

#include <vector>

#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/tables/textes_fichiers.h"
#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"

namespace fs = std::filesystem;

namespace {

constexpr char ExtensionVignette[] = ".bmp";

struct Deplacement {
    fs::path source;
    fs::path attente; // the source moved aside, so that no other move overwrites it
    fs::path cible;
};

std::vector<Deplacement> deplacements(const fs::path& rep, const LibellesCameras& avant, const LibellesCameras& apres)
{
    std::vector<Deplacement> liste;
    for (const auto& [id, libelle] : apres) {
        const auto ancien = avant.find(id);
        if (ancien == avant.end())
            continue;
        const auto source = zr8::fileNameFromLabel(ancien->second, ExtensionVignette);
        const auto cible = zr8::fileNameFromLabel(libelle, ExtensionVignette);
        std::error_code ec;
        if (!source || !cible || *source == *cible || !fs::is_regular_file(zr8::entryOnDisk(rep, *source), ec))
            continue;
        liste.push_back({zr8::entryOnDisk(rep, *source), rep / zr8::nameOnDisk(*source + ".suivi-" + std::to_string(id)), zr8::entryOnDisk(rep, *cible)});
    }
    return liste;
}

} // namespace

LibellesCameras LibellesCamerasEnregistres(const fs::path& repDonnees)
{
    LibellesCameras libelles;
    const auto cameras = LitEnregistrements<ParametresCamera>(repDonnees / TextesDe(FichierParametres::Cameras).fichier);
    for (const ParametresCamera& c : cameras.value_or(std::vector<ParametresCamera>{}))
        if (c.Id() > 0)
            libelles.emplace(c.Id(), c.Libelle());
    return libelles;
}

void SuitVignettes(const fs::path& repDonnees, const LibellesCameras& avant, const LibellesCameras& apres)
{
    std::vector<Deplacement> liste = deplacements(repDonnees, avant, apres);
    // Every former thumbnail moves aside first: a target that still exists then is a thumbnail
    // taken under the new label.
    for (Deplacement& d : liste) {
        std::error_code ec;
        fs::rename(d.source, d.attente, ec);
        if (ec)
            d.attente.clear();
    }
    for (const Deplacement& d : liste) {
        if (d.attente.empty())
            continue;
        std::error_code ec;
        if (fs::exists(d.cible, ec)) {
            fs::remove(d.attente, ec);
            continue;
        }
        fs::rename(d.attente, d.cible, ec);
        if (ec)
            fs::rename(d.attente, d.source, ec); // what cannot be moved stays where it was
    }
}
