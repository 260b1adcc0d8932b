/*
 * Adds up the lengths of a picture's motion vectors in the cells where their blocks lie, then
 * writes the sums as text.
 */
#include "services/vovid264/grille_vecteurs.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/motion_vector.h>
}

GrilleVecteurs GrilleDeImage(const AVFrame& image)
{
    GrilleVecteurs g;
    const AVFrameSideData* donnees = av_frame_get_side_data(&image, AV_FRAME_DATA_MOTION_VECTORS);
    // A picture without vectors, such as an intra one, gives a grid of zeros.
    if (donnees == nullptr || image.width <= 0 || image.height <= 0)
        return g;
    const auto* vecteurs = reinterpret_cast<const AVMotionVector*>(donnees->data);
    const std::size_t nombre = donnees->size / sizeof(AVMotionVector);
    std::array<double, 256> sommes{};
    double total = 0;
    for (std::size_t i = 0; i < nombre; ++i) {
        const AVMotionVector& v = vecteurs[i];
        // Vectors come in fractions of a pixel: motion_x 12 with a scale of 4 is 3 pixels.
        const double echelle = v.motion_scale > 0 ? v.motion_scale : 1;
        const double longueur = std::hypot(v.motion_x / echelle, v.motion_y / echelle);
        // At height 360, dst_y 100 falls in row 1600 / 360 = 4. The clamp keeps centres beyond the
        // edge: at height 1080, 1084 would give row 16.
        const int ligne = std::clamp(v.dst_y * 16 / image.height, 0, 15);
        const int colonne = std::clamp(v.dst_x * 16 / image.width, 0, 15);
        sommes[std::size_t(ligne * 16 + colonne)] += longueur;
        total += longueur;
    }
    // Rounded after summing, so small motions add up. The total is rounded apart: two cells of 0.4
    // show 0 and 0, but a total of 1.
    for (std::size_t c = 0; c < sommes.size(); ++c)
        g.cellules[c] = uint64_t(std::llround(sommes[c]));
    g.total = uint64_t(std::llround(total));
    return g;
}

std::string TexteReponse(const GrilleVecteurs& grille)
{
    std::string texte = std::to_string(grille.total) + '\t';
    for (uint64_t c : grille.cellules)
        texte += std::to_string(c) + '\t';
    return texte;
}
