/*
 * Shrinks a JPEG in place: the whole file is read, decoded at reduced scale and encoded again in
 * memory before the file itself is replaced.
 */
#include "zozivezo/acquisition/reduit_photo.h"

#include <string>

#include "libs/codec/photo_jpeg.h"
#include "platform/fichier_octets.h"
#include "libs/store/fichier_atomique.h"

int ReduitPhoto(const std::filesystem::path& fichier, int facteur)
{
    // A factor of 1 is refused too, before the file is even read.
    if (facteur != 2 && facteur != 4 && facteur != 8)
        return -1;
    const auto octets = zr8::readFileBytes(fichier);
    if (!octets)
        return -1;
    const auto image = DecodeJpeg(reinterpret_cast<const uint8_t*>(octets->data()), octets->size(), facteur);
    if (!image)
        return -1;
    const auto jpeg = EncodeJpeg(*image);
    if (!jpeg)
        return -1;
    return RemplaceFichier(fichier, std::string(jpeg->begin(), jpeg->end())) ? 0 : -1;
}
