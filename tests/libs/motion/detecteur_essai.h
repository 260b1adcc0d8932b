#pragma once
// Pictures drawn by hand and one call of the detector with all its outputs, for the tests.
#include <array>
#include <cstdlib>
#include <cstdint>
#include <vector>

#include "libs/codec/entete_bmp.h"
#include "libs/motion/zelvideo.h"

namespace zr8::test {

using Bgr = std::array<uint8_t, 3>;

// A 24-bit picture in memory (header, then rows bottom-up) filled with one colour; drawing
// takes Y from the top, as the detector reports it.
struct ImageEssai {
    ImageEssai(int l, int h, Bgr fond = {128, 128, 128})
        : largeur(l), hauteur(h), octets(54 + static_cast<std::size_t>(l) * static_cast<std::size_t>(h) * 3)
    {
        EcritEnteteBmp(octets.data(), h, l);
        Rectangle(0, 0, l, h, fond);
    }
    uint8_t* Pixel(int x, int yHaut)
    {
        return octets.data() + 54 + (static_cast<std::size_t>(hauteur - 1 - yHaut) * static_cast<std::size_t>(largeur) + static_cast<std::size_t>(x)) * 3;
    }
    void Rectangle(int x, int yHaut, int l, int h, Bgr couleur)
    {
        for (int j = yHaut; j < yHaut + h; ++j)
            for (int i = x; i < x + l; ++i) {
                uint8_t* p = Pixel(i, j);
                p[0] = couleur[0];
                p[1] = couleur[1];
                p[2] = couleur[2];
            }
    }
    int32_t longueur() const { return static_cast<int32_t>(octets.size()); }

    int largeur;
    int hauteur;
    std::vector<uint8_t> octets;
};

// Everything one call gives back; outputs start at -7 so that unwritten ones show.
struct Appel {
    int32_t resultat = -7;
    int32_t nombre = -7;
    std::array<int32_t, 10> x{-7, -7, -7, -7, -7, -7, -7, -7, -7, -7};
    std::array<int32_t, 10> y = x;
    std::array<int32_t, 10> largeurs = x;
    std::array<int32_t, 10> hauteurs = x;
    std::array<double, 10> directions{-7, -7, -7, -7, -7, -7, -7, -7, -7, -7};
    std::array<uint8_t, 16> zoneResultat{0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A,
                                         0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A};
};

// The default settings of the motion page: sensitivity 100 - 50, threshold 30.
constexpr int32_t SensibiliteDefaut = 50;
constexpr int32_t SeuilDefaut = 30;

inline Appel Analyse(int32_t canal, uint8_t* image, int32_t longueur, int32_t sensibilite = SensibiliteDefaut,
                     uint8_t drapeau = 0, int32_t seuil = SeuilDefaut)
{
    Appel a;
    a.resultat = ZELVIDEO_NouvelleImage_PLUS(canal, sensibilite, image, longueur, &a.nombre, a.x.data(), a.y.data(),
                                             drapeau, seuil, a.zoneResultat.data(), a.directions.data(),
                                             a.largeurs.data(), a.hauteurs.data());
    return a;
}

inline Appel Analyse(int32_t canal, ImageEssai& image, int32_t sensibilite = SensibiliteDefaut, uint8_t drapeau = 0,
                     int32_t seuil = SeuilDefaut)
{
    return Analyse(canal, image.octets.data(), image.longueur(), sensibilite, drapeau, seuil);
}


// Index of the blob centred within 2 pixels of (x, y) on both axes, -1 when none.
inline int BlobPres(const Appel& a, int x, int y)
{
    for (int k = 0; k < a.nombre; ++k)
        if (std::abs(a.x[k] - x) <= 2 && std::abs(a.y[k] - y) <= 2)
            return k;
    return -1;
}

// A channel initialised for a test and released at its end.
struct CanalOuvert {
    CanalOuvert(int32_t c, int hauteur, int largeur) : canal(c), resultatInit(ZELVIDEO_InitVideo(c, hauteur, largeur)) {}
    ~CanalOuvert() { ZELVIDEO_ResetVideo(canal); }
    CanalOuvert(const CanalOuvert&) = delete;
    CanalOuvert& operator=(const CanalOuvert&) = delete;
    int32_t canal;
    int32_t resultatInit;
};

} // namespace zr8::test
