/*
 * Converts pictures in memory between JPEG and 24-bit bitmap, and crops a JPEG in its own buffer.
 * RecadreJpeg chains the two others: it decodes into one work buffer, copies the rectangle into a
 * second, then encodes that back over the first. The caller's bytes are touched only once the
 * result is known to fit.
 */
#include "viewer/shell/donnees/images_visage.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "libs/codec/entete_bmp.h"
#include "libs/codec/lecture_bmp.h"
#include "libs/codec/photo_jpeg.h"

namespace {

int Diviseur(int echelle) { return echelle == 2 || echelle == 4 || echelle == 8 ? echelle : 1; }

// The nothrow form gives a null pointer when memory runs out, which RecadreJpeg turns into -1
// instead of an exception.
std::unique_ptr<uint8_t[]> Tampon() { return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[TailleTamponImage]); }

} // namespace

int JpegVersBmp(const uint8_t* jpeg, int32_t tailleJpeg, uint8_t* bmp, int32_t* tailleBmp, int32_t capacite,
                int32_t* hauteur, int32_t* largeur, int echelle)
{
    // Refusing a capacity below the header size also keeps the subtraction below from going
    // negative before its cast to an unsigned size.
    if (!jpeg || tailleJpeg <= 0 || !bmp || capacite < TailleEnteteBmp)
        return -1;
    const FormatJpeg format{Diviseur(echelle), true, true};
    int l = 0, h = 0;
    if (DecodeJpegDans(jpeg, static_cast<std::size_t>(tailleJpeg), format, bmp + TailleEnteteBmp,
                       static_cast<std::size_t>(capacite - TailleEnteteBmp), l, h) != ResultatJpeg::Decode)
        return -1;
    // Written after the pixels, because height and width are known only once decoded.
    EcritEnteteBmp(bmp, h, l);
    *tailleBmp = TailleEnteteBmp + l * h * 3;
    *hauteur = h;
    *largeur = l;
    return 0;
}

int BmpVersJpeg(const uint8_t* bmp, int32_t tailleBmp, uint8_t* jpeg, int32_t* tailleJpeg, int32_t capacite,
                int32_t hauteur, int32_t largeur)
{
    const auto image = bmp ? LitBmp24(bmp, tailleBmp) : std::nullopt;
    if (!image || image->hauteur != hauteur || image->largeur != largeur)
        return -1;
    const auto code = EncodeJpegPixels(image->pixels, largeur, hauteur, FormatJpeg{1, true, false}, QualiteBmpVersJpeg);
    if (!code)
        return -1;
    *tailleJpeg = static_cast<int32_t>(code->size());
    // The size is reported and 0 returned even when nothing is copied, so a caller must compare
    // `*tailleJpeg` with its capacity before using `jpeg`.
    if (jpeg && code->size() <= static_cast<std::size_t>(std::max(capacite, 0)))
        std::memcpy(jpeg, code->data(), code->size());
    return 0;
}

int RecadreJpeg(uint8_t* jpeg, int32_t tailleJpeg, int32_t x, int32_t y, int32_t* tailleFinale, int32_t h, int32_t w)
{
    auto image = Tampon();
    auto coupe = Tampon();
    if (!image || !coupe)
        return -1;
    int32_t taille = 0, hauteur = 0, largeur = 0;
    if (JpegVersBmp(jpeg, tailleJpeg, image.get(), &taille, TailleTamponImage, &hauteur, &largeur, 1) != 0)
        return -2;
    *tailleFinale = tailleJpeg;
    if (h <= 0 || w <= 0 || hauteur < h || largeur < w)
        return 0;
    // Rows are counted from the bottom of the bottom-up picture.
    const int32_t premiereLigne = std::clamp(hauteur - h - y, 0, hauteur - h);
    // With a height of 480, h 100 and y 50, the first row is 330: rows 330 to 429 from the bottom
    // are rows 50 to 149 from the top. Columns need no flip: x 600 in a width of 640 with w 100 is
    // moved back to 540.
    const int32_t premiereColonne = std::clamp(x, 0, largeur - w);
    for (int32_t ligne = 0; ligne < h; ++ligne)
        std::memcpy(coupe.get() + TailleEnteteBmp + static_cast<std::size_t>(ligne) * w * 3,
                    image.get() + TailleEnteteBmp + (static_cast<std::size_t>(premiereLigne + ligne) * largeur + premiereColonne) * 3,
                    static_cast<std::size_t>(w) * 3);
    EcritEnteteBmp(coupe.get(), h, w);
    // Encoded apart first: a crop that does not fit the input's bytes leaves the input whole.
    int32_t tailleCoupe = 0;
    // `image` serves again as the output buffer, since the decoded picture is no longer needed
    // once `coupe` is filled.
    if (BmpVersJpeg(coupe.get(), TailleEnteteBmp + w * h * 3, image.get(), &tailleCoupe, TailleTamponImage, h, w) == 0 &&
        tailleCoupe <= tailleJpeg) {
        std::memcpy(jpeg, image.get(), static_cast<std::size_t>(tailleCoupe));
        *tailleFinale = tailleCoupe;
    }
    return 0;
}
