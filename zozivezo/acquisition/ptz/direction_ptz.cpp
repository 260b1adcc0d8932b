/*
 * Reduces a picture point or a signed move to one of four or eight directions. The ZoneMorte
 * constructor settles the side flags once, and Quatre and Huit only read them; the DirectionSignee
 * functions know no dead zone.
 */
#include "zozivezo/acquisition/ptz/direction_ptz.h"

ZoneMorte::ZoneMorte(int32_t x, int32_t y, int32_t largeur, int32_t hauteur)
{
    valide = largeur >= 1 && hauteur >= 1;
    // The flags all stay false, so both readings give Aucune.
    if (!valide)
        return;
    const int64_t cx = largeur / 2, cy = hauteur / 2;
    // With a width of 640 the centre is 320 and the margin 64: x = 256 gives nothing, 255 is left.
    const int64_t dzx = (int64_t(20) * largeur) / 200, dzy = (int64_t(20) * hauteur) / 200;
    gauche = x < cx && cx - x > dzx;
    droite = x > cx && x - cx > dzx;
    haut = y < cy && cy - y > dzy;
    bas = y > cy && y - cy > dzy;
}

Direction4 ZoneMorte::Quatre() const
{
    // Horizontal wins: a point both left and high gives Gauche.
    if (gauche)
        return Direction4::Gauche;
    if (droite)
        return Direction4::Droite;
    if (haut)
        return Direction4::Haut;
    if (bas)
        return Direction4::Bas;
    return Direction4::Aucune;
}

Direction8 ZoneMorte::Huit() const
{
    if (gauche)
        return haut ? Direction8::GaucheHaut : bas ? Direction8::GaucheBas : Direction8::Gauche;
    if (droite)
        return haut ? Direction8::DroiteHaut : bas ? Direction8::DroiteBas : Direction8::Droite;
    if (haut)
        return Direction8::Haut;
    if (bas)
        return Direction8::Bas;
    return Direction8::Aucune;
}

Direction4 DirectionSignee4(int32_t x, int32_t y)
{
    if (x < 0)
        return Direction4::Gauche;
    if (x > 0)
        return Direction4::Droite;
    // A move of (0, 0) ends as Bas; this function does not return Aucune.
    return y > 0 ? Direction4::Haut : Direction4::Bas;
}

Direction8 DirectionSignee8(int32_t x, int32_t y, bool yPositifHaut)
{
    const bool haut = yPositifHaut ? y > 0 : y < 0;
    const bool bas = y != 0 && !haut;
    if (x < 0)
        return haut ? Direction8::GaucheHaut : bas ? Direction8::GaucheBas : Direction8::Gauche;
    if (x > 0)
        return haut ? Direction8::DroiteHaut : bas ? Direction8::DroiteBas : Direction8::Droite;
    return haut ? Direction8::Haut : bas ? Direction8::Bas : Direction8::Aucune;
}
