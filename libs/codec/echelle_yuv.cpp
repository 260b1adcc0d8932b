/*
 * Scales the three planes into one scratch buffer, then converts that buffer to 32-bit pixels. The
 * scratch buffer belongs to the caller, so repeated calls at one size allocate nothing new, but
 * two threads must not share it. A refusal by libyuv at either step makes the whole call fail.
 */
#include "libs/codec/echelle_yuv.h"

#include <libyuv/convert_argb.h>
#include <libyuv/scale.h>

namespace {

int ConvertitPlans(const uint8_t* const plans[3], const int pas[3], bool plein, int32_t largeur, int32_t hauteur,
                   uint8_t* pixels, int32_t pas32)
{
    // Chroma upsampled bilinearly, as swscale does: colour edges stay smooth.
    return libyuv::I420ToARGBMatrixFilter(plans[0], pas[0], plans[1], pas[1], plans[2], pas[2], pixels, pas32,
                                          plein ? &libyuv::kYuvJPEGConstants : &libyuv::kYuvI601Constants, largeur,
                                          hauteur, libyuv::kFilterBilinear);
}

} // namespace

bool ConvertitYuv420(const PlansYuv420& source, int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas,
                     std::vector<uint8_t>& travail)
{
    // Chroma sizes round up for odd pictures: 5 x 3 has chroma planes of 3 x 2, so the buffer
    // takes 15 + 2 x 6 = 27 bytes.
    const int pasChroma = (largeur + 1) / 2;
    const std::size_t tailleY = std::size_t(largeur) * std::size_t(hauteur);
    const std::size_t tailleC = std::size_t(pasChroma) * std::size_t((hauteur + 1) / 2);
    travail.resize(tailleY + 2 * tailleC);
    // Taken after the resize, which may move the buffer; Y, U and V lie one behind the other.
    uint8_t* const plans[3] = {travail.data(), travail.data() + tailleY, travail.data() + tailleY + tailleC};
    const int pasEchelle[3] = {largeur, pasChroma, pasChroma};
    if (libyuv::I420Scale(source.plans[0], source.pas[0], source.plans[1], source.pas[1], source.plans[2],
                          source.pas[2], source.largeur, source.hauteur, plans[0], pasEchelle[0], plans[1],
                          pasEchelle[1], plans[2], pasEchelle[2], largeur, hauteur, libyuv::kFilterBox) != 0)
        return false;
    return ConvertitPlans(plans, pasEchelle, source.plein, largeur, hauteur, pixels, pas) == 0;
}
