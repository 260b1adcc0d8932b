/*
 * Allocates the large pane and sound buffers without filling them, so their contents are undefined
 * until something is written there.
 */
#include "viewer/base/tampons_lecteur.h"

namespace {

std::unique_ptr<uint8_t[]> Tampon(std::size_t taille)
{
    return std::unique_ptr<uint8_t[]>(new uint8_t[taille]); // not value-initialised: no page touched
}

} // namespace

void TamponsLecteur::AlloueDepart()
{
    ImageExport = Tampon(TailleImageVoie);
    for (auto& son : SonsVoies)
        son = Tampon(TailleSonVoie);
}

void TamponsLecteur::AlloueImagesVoies()
{
    // Buffers already present are kept, so a repeated call loses no picture.
    for (auto& image : ImagesVoies)
        if (!image)
            image = Tampon(TailleImageVoie);
}
