/*
 * Writes the live picture and a JPEG made from it, each swapped into place whole. The JPEG is
 * built from a copy in memory, cropped first when reduction is on.
 */
#include "zozivezo/pages/lecture_plaques/fichiers_lecture.h"

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "zozivezo/pages/lecture_plaques/image_plaque.h"

namespace fs = std::filesystem;

namespace {

// Replaces the file through a unique temporary file beside it, so that the engine never
// reads a half-written picture.
bool remplace(const fs::path& fichier, const uint8_t* octets, size_t longueur)
{
    // The temporary file sits in the same folder because rename replaces a file atomically only
    // within one file system.
    std::string modele = (fichier.parent_path() / ("." + fichier.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(modele.data());
    if (fd < 0)
        return false;
    size_t ecrit = 0;
    while (ecrit < longueur) {
        // A write may take only part of the bytes, so the loop continues from where it stopped.
        const ssize_t n = ::write(fd, octets + ecrit, longueur - ecrit);
        if (n <= 0)
            break;
        ecrit += size_t(n);
    }
    // The data is flushed to disk before the rename; on failure the temporary file is removed and
    // the previous picture stays.
    const bool ok = ecrit == longueur && ::fsync(fd) == 0;
    ::close(fd);
    if (ok && ::rename(modele.c_str(), fichier.c_str()) == 0)
        return true;
    ::unlink(modele.c_str());
    return false;
}

} // namespace

RectanglePixels ZoneEnPixels(const ZoneLecture& zone)
{
    RectanglePixels r;
    // The product is computed in 64 bits to avoid overflow: a width of 1920 at 25 percent gives x
    // = 480.
    r.x = int32_t(int64_t(zone.Largeur) * zone.PourcentX / 100);
    r.y = int32_t(int64_t(zone.Hauteur) * zone.PourcentY / 100);
    r.hauteur = TailleReduite(zone.Hauteur, zone.IndexHauteur);
    r.largeur = TailleReduite(zone.Largeur, zone.IndexLargeur);
    return r;
}

bool EcritFichiersLecture(const std::vector<uint8_t>& bmp, const ZoneLecture& zone, const fs::path& dossier)
{
    // The crop and the encoder take 32-bit lengths, so a larger bitmap is refused before anything
    // is written.
    if (bmp.size() > size_t(INT32_MAX) || !remplace(dossier / "tmp.bmp", bmp.data(), bmp.size()))
        return false;
    std::vector<uint8_t> image = bmp;
    int32_t longueur = int32_t(image.size());
    if (zone.Reduction) {
        const RectanglePixels r = ZoneEnPixels(zone);
        int32_t recadree = 0;
        if (RecadreImageBmp(image.data(), longueur, zone.Hauteur, zone.Largeur, &recadree, r.x, r.y, r.hauteur,
                            r.largeur) == 0)
            longueur = recadree;
    }
    std::vector<uint8_t> jpeg(image.size());
    int32_t longueurJpeg = 0;
    // A length of zero still replaces the file, so an earlier picture's JPEG does not remain
    // beside the new bitmap.
    if (CompresseBmpEnJpeg(image.data(), longueur, jpeg.data(), &longueurJpeg, int32_t(jpeg.size())) != 0)
        longueurJpeg = 0;
    return remplace(dossier / "tmp.jpg", jpeg.data(), size_t(longueurJpeg));
}
