/*
 * Chooses a reduction factor and shrinks a 24-bit picture by keeping one pixel in every factor
 * columns and rows, without averaging. The header bytes of the target are skipped, not written, so
 * the caller has to fill them.
 */
#include "zozivezo/analysis/reduction_analyse.h"

#include <cstring>

#include "libs/codec/entete_bmp.h"
#include "libs/codec/taille_image.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {
constexpr int32_t LargeurSansReduction = 160;
constexpr int32_t HauteurSansReduction = 120;
constexpr int32_t LargeurReductionQuatre = 720;
} // namespace

int32_t FacteurReduction(int32_t largeur, int32_t hauteur, int32_t famille, bool detectionObjets)
{
    // Both sides must be small: 160 x 121 is already reduced.
    if ((largeur <= LargeurSansReduction && hauteur <= HauteurSansReduction) || famille == FamilleMjpeg)
        return 1;
    // A width of 1280 gives 4, or 2 with object detection; 640 gives 2, or 1.
    const int32_t f = largeur >= LargeurReductionQuatre ? 4 : 2;
    return detectionObjets ? f / 2 : f;
}

ImageReduite ReduitImage(const uint8_t* source, int32_t largeur, int32_t hauteur, int32_t facteur, uint8_t* cible,
                         int32_t capacite)
{
    if (largeur <= 0 || hauteur <= 0 || facteur <= 0)
        return {};
    const ImageReduite r{largeur / facteur, hauteur / facteur, TailleImageBmp(largeur / facteur, hauteur / facteur)};
    if (r.Longueur > capacite)
        return {};
    const uint8_t* pixels = source + TailleEnteteBmp;
    uint8_t* sortie = cible + TailleEnteteBmp;
    for (int32_t ligne = 0; ligne < r.Hauteur; ++ligne) {
        // Rows follow each other without padding, and the step uses the full source width: at
        // width 722 and factor 4, row 1 starts 8664 bytes in, although only 180 columns are kept.
        const uint8_t* entree = pixels + static_cast<std::size_t>(ligne) * facteur * largeur * 3;
        if (facteur == 1) {
            std::memcpy(sortie, entree, static_cast<std::size_t>(r.Largeur) * 3);
            sortie += static_cast<std::size_t>(r.Largeur) * 3;
            continue;
        }
        for (int32_t x = 0; x < r.Largeur; ++x, entree += facteur * 3, sortie += 3) {
            sortie[0] = entree[0];
            sortie[1] = entree[1];
            sortie[2] = entree[2];
        }
    }
    return r;
}
