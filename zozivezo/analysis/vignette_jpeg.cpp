/*
 * Decodes a BMP into pixels, encodes them as JPEG in memory and copies the result out only if it
 * fits the caller's buffer.
 */
#include "zozivezo/analysis/vignette_jpeg.h"

#include <cstring>

#include "libs/codec/lecture_bmp.h"
#include "libs/codec/photo_jpeg.h"

int ReencodeVignetteJpeg(const uint8_t* bmp, int32_t longueur, uint8_t* sortie, int32_t* tailleSortie,
                         int32_t capacite)
{
    *tailleSortie = 0;
    const auto image = LitBmp24(bmp, longueur);
    if (!image)
        return -1;
    FormatJpeg format;
    format.bmp = true;
    const auto jpeg = EncodeJpegPixels(image->pixels, image->largeur, image->hauteur, format, QualiteVignette);
    if (!jpeg)
        return -1;
    *tailleSortie = static_cast<int32_t>(jpeg->size());
    // The size is already stored, so a caller whose buffer is too small can read how much is
    // needed.
    if (!sortie || capacite < 0 || jpeg->size() > static_cast<std::size_t>(capacite))
        return -1;
    std::memcpy(sortie, jpeg->data(), jpeg->size());
    return 0;
}
