// libFuzzer target over the picture splitters, the H.264 searches and the decoders: any bytes
// give a clear result, never a read or a write out of bounds.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "libs/codec/decodeur_video.h"
#include "libs/codec/decoupe_image.h"
#include "libs/codec/photo_jpeg.h"
#include "libs/codec/taille_image.h"
#include "libs/codec/zel_h264.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t longueur)
{
    static std::vector<uint8_t> image(TailleImageMax);
    for (Classeur classeur : {ClasseH264, ClasseMpeg4})
        for (bool entiere : {false, true})
            if (const auto d = DecoupeImage(classeur, donnees, longueur, entiere))
                if (d->debut > d->fin || d->fin > longueur)
                    __builtin_trap();
    const auto n = static_cast<int32_t>(longueur);
    int32_t passees = 0;
    for (auto cherchee : {ImageCherchee::Reference, ImageCherchee::Cle})
        if (ZELH264_ChercheImageRef(donnees, n, &passees, cherchee) >= n)
            __builtin_trap();
    if (ZELH264_ChercheImage(donnees, n) >= n)
        __builtin_trap();
    // Fresh decoders, so that each input stands alone; the first picture is taken as a key.
    for (CodecVideo codec : {CodecVideo::H264, CodecVideo::Mpeg4}) {
        DecodeurVideo decodeur(codec);
        const ResultatDecodage r = decodeur.Decode(donnees, n, image.data(), true, true);
        if (r.utilises > n || r.taille > TailleImageMax)
            __builtin_trap();
    }
    int largeur = 0, hauteur = 0;
    FormatJpeg format;
    format.bmp = format.rapide = true;
    DecodeJpegDans(donnees, longueur, format, image.data(), image.size(), largeur, hauteur);
    return 0;
}
