#pragma once
// A JPEG picture made for a pane: decoded by libjpeg-turbo at a DCT scale in its fast mode to
// 32-bit pixels (B, G, R, 255 in memory: Qt's RGB32), straight into the pane's pixels when the
// scaled picture has the pane's size, else scaled once to the pane by libyuv's box filter.
// (Measured: decoding the planes and scaling them before the colour conversion is no faster, as
// libyuv's planar column filter costs more than its 32-bit one.)
#include <cstddef>
#include <cstdint>
#include <memory>

#include "libs/codec/taille_image.h"

class DecodeurJpegPanneau {
public:
    DecodeurJpegPanneau();
    ~DecodeurJpegPanneau();
    DecodeurJpegPanneau(const DecodeurJpegPanneau&) = delete;
    DecodeurJpegPanneau& operator=(const DecodeurJpegPanneau&) = delete;

    // Reads the header of a picture (kept by the caller until Decode) and gives its size at
    // 1/diviseur (1, 2, 4 or 8). False when it is no JPEG picture or larger than the suite's
    // picture buffers (PixelsImageMax) at that scale.
    bool Entete(const uint8_t* jpeg, std::size_t longueur, int diviseur, int& largeur, int& hauteur);

    // Decodes the picture of the last Entete and writes its part `source` (the whole picture when
    // empty; it must lie in the scaled picture) scaled to largeur x hauteur pixels, rows of `pas`
    // bytes. Without pixels the picture is only decoded, to know it is whole. False when it does
    // not decode (a damaged or cut picture, as libjpeg-turbo's warnings count) or the sizes are
    // refused.
    bool Decode(RectangleImage source, int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas);

private:
    struct Etat;
    std::unique_ptr<Etat> etat_;
};
