/*
 * Offers the MPEG-4 counterpart of the H.264 entry points over its own set of instances, so the
 * same instance number can be open in both codecs at once. Each function forwards to the set and
 * translates the result.
 */
#include "libs/codec/zel_mp4.h"

#include "libs/codec/instances_decodeurs.h"
#include "libs/codec/sorties_decodage.h"

namespace {

InstancesDecodeurs& InstancesZelMp4()
{
    static InstancesDecodeurs instances(CodecVideo::Mpeg4);
    return instances;
}

} // namespace

int32_t ZELMP4_DEC_Init(int32_t instance)
{
    return InstancesZelMp4().Ouvre(instance) ? 0 : -1;
}

void ZEVED4_ADE_Reziriv(int32_t instance)
{
    InstancesZelMp4().Ferme(instance);
}

int32_t ZELMP4_DEC_GetFrame(int32_t instance, const uint8_t* donnees, int32_t longueur, uint8_t* image,
                            int32_t* tailleImage, int32_t /*inutilise*/, int32_t* octetsUtilises, uint8_t* cle,
                            int32_t* largeur, int32_t* hauteur, bool imageEntiere)
{
    // There is no affichage parameter here, so the picture is always asked for.
    const ResultatDecodage r = InstancesZelMp4().Decode(instance, donnees, longueur, image, true, imageEntiere);
    Donne(tailleImage, r.taille);
    Donne(octetsUtilises, r.utilises);
    Donne(cle, static_cast<uint8_t>(r.cle ? 1 : 0));
    // Width comes before height in this signature, the reverse of ZELH264_DecodePaquet; all are
    // int32_t pointers, so the compiler would not notice a swap.
    Donne(largeur, r.largeur);
    Donne(hauteur, r.hauteur);
    return r.code;
}

int32_t ZELMP4_DEC_ConvertitImage(int32_t instance, int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas)
{
    return InstancesZelMp4().ConvertitImage(instance, largeur, hauteur, pixels, pas) ? 0 : -1;
}

std::shared_ptr<const ImageGardee> ZELMP4_DEC_GardeImage(int32_t instance)
{
    return InstancesZelMp4().GardeImage(instance);
}
