// libFuzzer target over the RTP/JPEG rebuild: the input is cut into RTP packets (a 2-byte
// length in front of each) that go through the depacketiser; every picture it gives must start
// with SOI, end with EOI and carry the two DQT segments in a row.
#include <cstdint>
#include <cstdlib>

#include "libs/camera/protocoles/rtp/depaquetage_jpeg.h"

namespace {

void Verifie(bool condition)
{
    if (!condition)
        std::abort();
}

void VerifieImage(const uint8_t* image, std::size_t n)
{
    Verifie(n >= 2 + 2 * 69 + 4);
    Verifie(image[0] == 0xFF && image[1] == 0xD8);
    Verifie(image[2] == 0xFF && image[3] == 0xDB && image[71] == 0xFF && image[72] == 0xDB);
    Verifie(image[n - 2] == 0xFF && image[n - 1] == 0xD9);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, std::size_t n)
{
    DepaqueteurJpeg depaqueteur(VerifieImage);
    for (std::size_t p = 0; p + 2 <= n;) {
        const std::size_t longueur = std::size_t(d[p] << 8 | d[p + 1]);
        p += 2;
        const std::size_t taille = longueur < n - p ? longueur : n - p;
        EnteteRtp entete;
        if (LitEnteteRtp(d + p, int32_t(taille), entete))
            depaqueteur.Paquet(d + p + entete.debutCharge, entete.LongueurCharge(), entete);
        p += taille;
    }
    return 0;
}
