/*
 * Encodes a uniform 16 by 16 grey picture in memory and copies it into a string, then splices the
 * comment segment into those bytes by hand when a text is given.
 */
#include "services/plates/jpeg_commentaire.h"

#include <stdexcept>
#include <turbojpeg.h>
#include <vector>

namespace zr8::test {

std::string jpegAvecCommentaire(const std::optional<std::string>& commentaire)
{
    constexpr int Cote = 16;
    std::vector<unsigned char> gris(Cote * Cote, 128);
    tjhandle tj = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long taille = 0;
    if (tjCompress2(tj, gris.data(), Cote, 0, Cote, TJPF_GRAY, &jpeg, &taille, TJSAMP_GRAY, 90, 0) != 0)
        throw std::runtime_error(tjGetErrorStr2(tj));
    // Copied before tjFree, as the library owns the buffer.
    std::string octets(reinterpret_cast<char*>(jpeg), taille);
    tjFree(jpeg);
    tjDestroy(tj);
    if (commentaire) {
        // The length counts its own two bytes, high byte first: 7 characters give 00 09.
        const size_t longueur = commentaire->size() + 2;
        const std::string segment = std::string("\xFF\xFE") + char(longueur >> 8) + char(longueur & 0xFF) + *commentaire;
        // Offset 2 is just after the two bytes of the start marker.
        octets.insert(2, segment);
    }
    return octets;
}

} // namespace zr8::test
