/*
 * Cuts the button into overlapping bands, each later one covering part of the one before. The
 * upper loop goes from the first colour to the second, the lower loop comes back, and the bottom
 * strip takes over the last colour and left edge, so the three steps must stay in this order.
 */
#include "controls/bandes_bouton.h"

#include "controls/tcolor.h"

namespace zr8 {

namespace {

// Colour i/n of the way from `de` to `a`, channel by channel, truncating toward zero.
uint32_t pas(uint32_t de, uint32_t a, int i, int n)
{
    auto canal = [&](int (*c)(uint32_t)) { return c(de) + (n == 0 ? 0 : i * (c(a) - c(de)) / n); };
    return rgbCanaux(canal(canalR), canal(canalG), canal(canalB));
}

} // namespace

BandesBouton CalculeBandesBouton(int largeur, int hauteur, int decalage, uint32_t rgbDe, uint32_t rgbA)
{
    BandesBouton bandes;
    int gauche = 1;
    // For a height of 25 and no offset this is 7, giving eight upper bands; then n becomes 8 and m
    // is 5, giving six lower ones.
    int n = (hauteur - 6) / 2 - decalage - 2;
    for (int i = 0; i <= n; ++i) {
        int droite = largeur - 3;
        gauche = 1;
        if (i == 0) {
            gauche = 2;
            droite = largeur - 6;
        } else if (i <= 2) {
            gauche = 2;
            droite = largeur - 4;
        }
        bandes.Hautes.push_back({gauche, i + 1, droite, i + 3, pas(rgbDe, rgbA, i, n)});
    }

    n += 1;
    const int m = (n + decalage) / 2 + 1;
    uint32_t derniere = rgbA;
    for (int i = 0; i <= m; ++i) {
        int droite = largeur - 4;
        if (i == m && decalage == 0) {
            gauche = 2;
            droite = largeur - 6;
        }
        derniere = pas(rgbA, rgbDe, i, n);
        bandes.Basses.push_back({gauche, n + 1 + 2 * i, droite, n + 4 + 2 * i, derniere});
    }
    bandes.Bas = {gauche, hauteur - 7, largeur - 5, hauteur - 3, derniere};
    return bandes;
}

} // namespace zr8
