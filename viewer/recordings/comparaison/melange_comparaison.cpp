/*
 * Builds new BMPs from existing ones, either averaging two pictures or cutting a rectangle out of
 * one. Both operations check their input with LitDimensionsBmp, allocate the result through Entete
 * and return an empty vector when nothing can be made. Rows stay bottom-up and unpadded, width * 3
 * bytes each.
 */
#include "viewer/recordings/comparaison/melange_comparaison.h"

#include "libs/codec/entete_bmp.h"
#include "viewer/recordings/comparaison/images_comparaison.h"

namespace {
std::vector<uint8_t> Entete(int32_t largeur, int32_t hauteur)
{
    std::vector<uint8_t> bmp(TailleEnteteBmp + static_cast<std::size_t>(largeur) * hauteur * 3);
    EcritEnteteBmp(bmp.data(), hauteur, largeur);
    return bmp;
}
} // namespace

std::vector<uint8_t> MelangeBmp(const uint8_t* propre, std::size_t taillePropre, const std::vector<uint8_t>& autre)
{
    const DimensionsBmp ta = LitDimensionsBmp(autre);
    const DimensionsBmp tp = LitDimensionsBmp(std::vector<uint8_t>(propre, propre + taillePropre));
    if (ta.largeur == 0 || tp.largeur == 0)
        return {};
    std::vector<uint8_t> sortie = Entete(ta.largeur, ta.hauteur);
    for (int32_t y = 0; y < ta.hauteur; ++y) {
        // Nearest-pixel scaling, in 64 bits so the product cannot overflow: with 480 own rows
        // against 240, row 100 reads own row 200.
        const int64_t yp = int64_t{y} * tp.hauteur / ta.hauteur;
        for (int32_t x = 0; x < ta.largeur; ++x) {
            const int64_t xp = int64_t{x} * tp.largeur / ta.largeur;
            const std::size_t o = TailleEnteteBmp + (static_cast<std::size_t>(y) * ta.largeur + x) * 3;
            const std::size_t op = TailleEnteteBmp + (static_cast<std::size_t>(yp) * tp.largeur + xp) * 3;
            // The sum is computed as int, so 255 + 255 fits; halving rounds down, 200 and 101
            // giving 150.
            for (int c = 0; c < 3; ++c)
                sortie[o + c] = static_cast<uint8_t>((propre[op + c] + autre[o + c]) >> 1);
        }
    }
    return sortie;
}

std::vector<uint8_t> RecadreBmp(const std::vector<uint8_t>& bmp, int32_t x, int32_t y, int32_t largeur, int32_t hauteur)
{
    const DimensionsBmp t = LitDimensionsBmp(bmp);
    // An unusable picture measures 0 x 0, so this test rejects it as well.
    if (largeur <= 0 || hauteur <= 0 || x < 0 || y < 0 || x + largeur > t.largeur || y + hauteur > t.hauteur)
        return {};
    std::vector<uint8_t> sortie = Entete(largeur, hauteur);
    for (int32_t ligne = 0; ligne < hauteur; ++ligne) {
        // Rows are stored bottom-up: row r from the top is row (hauteur - 1 - r) in memory.
        const int32_t source = t.hauteur - 1 - (y + ligne), cible = hauteur - 1 - ligne;
        const auto debut = bmp.begin() + TailleEnteteBmp + (static_cast<std::ptrdiff_t>(source) * t.largeur + x) * 3;
        std::copy(debut, debut + largeur * 3,
                  sortie.begin() + TailleEnteteBmp + static_cast<std::ptrdiff_t>(cible) * largeur * 3);
    }
    return sortie;
}
