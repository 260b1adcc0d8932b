/*
 * Holds the one thumbnail state of the process and fetches camera pictures for it, from disk
 * through a path resolved first and then read, or from memory by copy.
 */
#include "viewer/panes/vignette_partagee.h"

#include <fstream>

#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"
#include "libs/store/sites.h"

EtatVignette& Vignette()
{
    static EtatVignette etat;
    return etat;
}

std::optional<std::filesystem::path> CheminImageCamera(const std::filesystem::path& donnees, bool multiSite,
                                                       std::string_view site, std::string_view camera)
{
    // Only the first 20 characters of a name count, so longer names that agree up to there are
    // looked up alike.
    const auto nom = zr8::fileNameFromLabel(camera.substr(0, 20), ".bmp");
    if (!nom)
        return std::nullopt;
    if (!multiSite)
        return zr8::entryOnDisk(donnees, *nom);
    const auto dossier = DossierSite(donnees, site.substr(0, 20));
    if (!dossier)
        return std::nullopt;
    return zr8::entryOnDisk(*dossier, *nom);
}

std::vector<uint8_t> LitImageVignette(const std::filesystem::path& fichier)
{
    std::ifstream entree(fichier, std::ios::binary);
    if (!entree)
        return {};
    std::vector<uint8_t> octets(TailleMaxImageVignette);
    // A file shorter than the buffer ends this read in failure, yet gcount still gives the bytes
    // that arrived, and the vector is cut to them.
    entree.read(reinterpret_cast<char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    octets.resize(static_cast<std::size_t>(entree.gcount()));
    octets.shrink_to_fit();
    return octets;
}

void DonneImageApercu(const uint8_t* image, std::size_t taille)
{
    EtatVignette& v = Vignette();
    // A null or zero-length picture drops the previous one instead of leaving it in place.
    if (image && taille > 0)
        v.ImageVignette.assign(image, image + taille);
    else
        v.ImageVignette.clear();
}
