/*
 * Decodes a JPEG picture in two steps sharing one state: Entete reads the size and remembers the
 * caller's pointer, then Decode decompresses from that pointer. The output is written directly
 * when no scaling or cropping is needed, otherwise through a scratch buffer. The JPEG bytes must
 * stay valid and unchanged until the last Decode on them. The handle and scratch buffer serve one
 * picture after another, so an object is for one thread at a time.
 */
#include "libs/codec/jpeg_panneau.h"

#include <libyuv/scale_argb.h>
#include <turbojpeg.h>

#include <cstring>
#include <vector>

namespace {

constexpr int Rapide = TJFLAG_FASTDCT | TJFLAG_FASTUPSAMPLE;

bool Dedans(const RectangleImage& r, int largeur, int hauteur)
{
    return r.gauche >= 0 && r.haut >= 0 && r.largeur > 0 && r.hauteur > 0 && r.gauche + r.largeur <= largeur &&
           r.haut + r.hauteur <= hauteur;
}

// libyuv's scaler does not keep the fourth byte at 255, which Qt's RGB32 wants.
// A whole pixel at a time, which the compiler vectorises (a byte in four does not).
void Opaque(uint8_t* pixels, int32_t pas, int32_t largeur, int32_t hauteur)
{
    for (int32_t y = 0; y < hauteur; ++y) {
        uint8_t* ligne = pixels + std::size_t(y) * std::size_t(pas);
        for (int32_t x = 0; x < largeur; ++x) {
            uint32_t p;
            std::memcpy(&p, ligne + 4 * x, 4);
            p |= 0xff000000u;
            std::memcpy(ligne + 4 * x, &p, 4);
        }
    }
}

} // namespace

// largeur and hauteur hold the size after the DCT scaling, not the one in the JPEG header.
// libjpeg-turbo derives the scale from them when it decompresses.
struct DecodeurJpegPanneau::Etat {
    tjhandle tj = tjInitDecompress();
    const uint8_t* jpeg = nullptr;
    unsigned long longueur = 0;
    int largeur = 0, hauteur = 0;
    std::vector<uint8_t> pixels;

    ~Etat() { tjDestroy(tj); }

    bool Decode(uint8_t* sortie, int pas)
    {
        return Reussi(tjDecompress2(tj, jpeg, longueur, sortie, largeur, pas, hauteur, TJPF_BGRX, Rapide));
    }

    // A call that failed on a damaged picture may leave the handle in a state the next calls
    // cannot leave: a fresh handle then, so that the pane's next whole picture decodes.
    bool Reussi(int code)
    {
        if (code == 0)
            return true;
        tjDestroy(tj);
        // This can give a null handle, which Entete checks for before its next use.
        tj = tjInitDecompress();
        return false;
    }
};

DecodeurJpegPanneau::DecodeurJpegPanneau() : etat_(std::make_unique<Etat>()) {}

DecodeurJpegPanneau::~DecodeurJpegPanneau() = default;

bool DecodeurJpegPanneau::Entete(const uint8_t* jpeg, std::size_t longueur, int diviseur, int& largeur, int& hauteur)
{
    Etat& e = *etat_;
    // Cleared first, so that after a refused header Decode fails instead of decoding the previous
    // picture.
    e.jpeg = nullptr;
    if (!e.tj || !jpeg || longueur == 0 || longueur > 0x7fffffffu ||
        (diviseur != 1 && diviseur != 2 && diviseur != 4 && diviseur != 8))
        return false;
    int l = 0, h = 0, sousEchantillonnage = 0, couleurs = 0;
    if (!e.Reussi(tjDecompressHeader3(e.tj, jpeg, static_cast<unsigned long>(longueur), &l, &h,
                                      &sousEchantillonnage, &couleurs)))
        return false;
    // TJSCALED rounds up: a height of 1081 at 1/8 gives 136.
    const tjscalingfactor echelle{1, diviseur};
    e.largeur = largeur = TJSCALED(l, echelle);
    e.hauteur = hauteur = TJSCALED(h, echelle);
    // The product is made in 64 bits, as two large dimensions would overflow an int. The caller's
    // sizes are already written when this refuses them.
    if (largeur <= 0 || hauteur <= 0 || int64_t{largeur} * hauteur > PixelsImageMax)
        return false;
    e.jpeg = jpeg;
    e.longueur = static_cast<unsigned long>(longueur);
    return true;
}

bool DecodeurJpegPanneau::Decode(RectangleImage source, int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas)
{
    Etat& e = *etat_;
    if (!e.jpeg)
        return false;
    if (source.largeur <= 0 || source.hauteur <= 0)
        source = {0, 0, e.largeur, e.hauteur};
    const bool entiere = source.largeur == e.largeur && source.hauteur == e.hauteur;
    // The one-pass case: 1920 x 1080 at 1/4 is 480 x 270, so a pane of exactly that size showing
    // the whole picture needs no scratch buffer.
    if (pixels && entiere && largeur == e.largeur && hauteur == e.hauteur && pas >= largeur * 4)
        return e.Decode(pixels, pas);
    const int pasDecode = e.largeur * 4;
    e.pixels.resize(std::size_t(pasDecode) * std::size_t(e.hauteur));
    if (!e.Decode(e.pixels.data(), pasDecode))
        return false;
    // Stands before the checks on the target, so a caller that only tests the picture may pass any
    // sizes.
    if (!pixels)
        return true;
    if (largeur <= 0 || hauteur <= 0 || pas < largeur * 4 || !Dedans(source, e.largeur, e.hauteur))
        return false;
    // First pixel of the part: at left 10, top 20 in a picture 480 wide, 20 x 1920 + 10 x 4 =
    // 38440 bytes in. Rows keep the full picture's stride.
    const uint8_t* debut = e.pixels.data() + std::size_t(source.haut) * pasDecode + std::size_t(source.gauche) * 4;
    if (libyuv::ARGBScale(debut, pasDecode, source.largeur, source.hauteur, pixels, pas, largeur, hauteur,
                          libyuv::kFilterBox) != 0)
        return false;
    Opaque(pixels, pas, largeur, hauteur);
    return true;
}
