/*
 * Works out in whole pixels which part of the video a panel shows and where that part lands. A
 * push feeds the size of SourceZoom's rectangle to PlaceDansPanneau, so the letter-box follows the
 * zoomed part's shape. Neither function keeps state.
 */
#include "viewer/panes/panneau/cadrage_video.h"

#include <algorithm>

namespace {

int32_t Pourcentage(int32_t taille, int32_t pourcent)
{
    // The product is made in 64 bits so it cannot overflow; the division truncates toward zero.
    return static_cast<int32_t>(int64_t{taille} * pourcent / 100);
}

} // namespace

RectangleImage SourceZoom(int32_t largeurVideo, int32_t hauteurVideo, ZoomPourcent zoom)
{
    const RectangleImage entiere{0, 0, largeurVideo, hauteurVideo};
    if (zoom.largeur == 0 || zoom.hauteur == 0)
        return entiere;
    const int64_t gauche = std::max(Pourcentage(largeurVideo, zoom.x), 0);
    const int64_t haut = std::max(Pourcentage(hauteurVideo, zoom.y), 0);
    // Added to the uncut left edge, so a negative x narrows the result: 640 wide, x -10, width 50
    // gives 0 to 256.
    const int64_t droite = std::min<int64_t>(int64_t{Pourcentage(largeurVideo, zoom.x)} +
                                                 Pourcentage(largeurVideo, zoom.largeur), largeurVideo);
    const int64_t bas = std::min<int64_t>(int64_t{Pourcentage(hauteurVideo, zoom.y)} +
                                              Pourcentage(hauteurVideo, zoom.hauteur), hauteurVideo);
    if (droite <= gauche || bas <= haut)
        return entiere;
    return {static_cast<int32_t>(gauche), static_cast<int32_t>(haut), static_cast<int32_t>(droite - gauche),
            static_cast<int32_t>(bas - haut)};
}

RectangleImage PlaceDansPanneau(int32_t largeurSource, int32_t hauteurSource, int32_t largeurPanneau,
                                int32_t hauteurPanneau, bool etirer)
{
    if (etirer || largeurSource <= 0 || hauteurSource <= 0)
        return {0, 0, largeurPanneau, hauteurPanneau};
    int64_t largeur = largeurPanneau;
    int64_t hauteur = int64_t{largeurPanneau} * hauteurSource / largeurSource;
    // Full width came out too tall, so height decides: 640x480 in 288x162 gives 216 > 162, hence
    // 216x162 at left 36.
    if (hauteur > hauteurPanneau) {
        hauteur = hauteurPanneau;
        largeur = int64_t{hauteurPanneau} * largeurSource / hauteurSource;
    }
    // A very flat or narrow source can round to 0; one pixel is kept.
    largeur = std::max<int64_t>(largeur, 1);
    hauteur = std::max<int64_t>(hauteur, 1);
    return {static_cast<int32_t>((largeurPanneau - largeur) / 2), static_cast<int32_t>((hauteurPanneau - hauteur) / 2),
            static_cast<int32_t>(largeur), static_cast<int32_t>(hauteur)};
}
