/*
 * Computes picture layout, the magnifier frame, time steps, the common slow-motion state and
 * titles from the arguments alone. Nothing here takes a lock, and MinuteSuivante is the one
 * function that changes what it is given. Integer divisions drop the remainder, so sizes and
 * positions round towards zero.
 */
#include "viewer/recordings/comparaison/regles_comparaison.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr int32_t MargeImage = 6, DemiLoupeX = 40, DemiLoupeY = 30;

// The 4:3 picture inside a body height, or inside the width available when that height does not fit.
RectComparaison Taille43(int32_t disponible, int32_t hauteurCorps)
{
    // A height of 600 asks for a width of 800; with 700 available the picture becomes 700 x 525.
    const int32_t largeur = 4 * hauteurCorps / 3;
    if (largeur <= disponible)
        return {0, 0, largeur, hauteurCorps};
    return {0, 0, disponible, 3 * disponible / 4};
}

int32_t CentreV(int32_t hauteurCorps, int32_t hauteur) { return (hauteurCorps - hauteur) / 2; }
} // namespace

PlacementImages PlaceImages(int32_t largeurCorps, int32_t hauteurCorps, int vue, int agrandi)
{
    PlacementImages p;
    if (vue == 2) {
        const int32_t disponible = largeurCorps / 2 - MargeImage;
        const RectComparaison t = Taille43(disponible, hauteurCorps);
        // Each gap takes a third of the width left over by both pictures, at least 1. A 1000 x 300
        // body gives 400 x 300 pictures, a gap of 62, and x = 65 and 530.
        const int32_t ecart = std::max(1, 2 * (disponible - t.largeur) / 3);
        p.image1 = {ecart + 3, CentreV(hauteurCorps, t.hauteur), t.largeur, t.hauteur};
        p.image2 = {p.image1.x + t.largeur + ecart + 3, p.image1.y, t.largeur, t.hauteur};
        return p;
    }
    const int32_t disponible = largeurCorps - MargeImage;
    const RectComparaison t = Taille43(disponible, hauteurCorps);
    RectComparaison grand{std::max(1, (disponible - t.largeur) / 2), CentreV(hauteurCorps, t.hauteur), t.largeur,
                          t.hauteur};
    RectComparaison petit{0, 0, t.largeur / 4, t.hauteur / 4};
    petit.y = CentreV(hauteurCorps, petit.hauteur);
    // The small picture touches the large one, on its left when player 2 is enlarged, otherwise on
    // its right.
    petit.x = agrandi == 2 ? grand.x - petit.largeur : grand.x + grand.largeur;
    p.image1 = agrandi == 2 ? petit : grand;
    p.image2 = agrandi == 2 ? grand : petit;
    return p;
}

RectComparaison CadreLoupe(int32_t pointX, int32_t pointY, int32_t largeurControle, int32_t hauteurControle,
                           int32_t largeurBitmap, int32_t hauteurBitmap)
{
    if (largeurControle <= 0 || hauteurControle <= 0 || largeurBitmap <= 0 || hauteurBitmap <= 0)
        return {};
    const int64_t x = int64_t{pointX} * largeurBitmap / largeurControle;
    const int64_t y = int64_t{pointY} * hauteurBitmap / hauteurControle;
    // Edges are clamped separately, so near a border the frame shrinks instead of shifting.
    int64_t gauche = std::clamp<int64_t>(x - DemiLoupeX, 0, largeurBitmap);
    int64_t droite = std::clamp<int64_t>(x + DemiLoupeX, 0, largeurBitmap);
    const int64_t haut = std::clamp<int64_t>(y - DemiLoupeY, 0, hauteurBitmap);
    const int64_t bas = std::clamp<int64_t>(y + DemiLoupeY, 0, hauteurBitmap);
    // Multiples of 4 make the unpadded rows of the crop end on the four-byte boundary BMP rows
    // need. For x = 10 the edges 0 and 50 become 0 and 48.
    gauche -= gauche % 4;
    droite -= droite % 4;
    if (droite <= gauche || bas <= haut)
        return {};
    return {static_cast<int32_t>(gauche), static_cast<int32_t>(haut), static_cast<int32_t>(droite - gauche),
            static_cast<int32_t>(bas - haut)};
}

bool MinuteSuivante(JoueurComparaison& j)
{
    // The last minute of the day is refused and j left untouched, since the date is not advanced
    // here; 10:59:30 becomes 11:00:00.
    if (j.Heure >= 23 && j.Minute >= 59)
        return false;
    j.Seconde = 0;
    if (++j.Minute > 59) {
        j.Minute = 0;
        ++j.Heure;
    }
    return true;
}

bool RalentiCommunApresClic(bool ralenti1, bool ralenti2, bool etatCommun)
{
    // When both players agree, their state replaces the remembered one: two slow players give
    // false. When they differ, etatCommun itself is flipped.
    if (ralenti1 == ralenti2)
        etatCommun = ralenti1;
    return !etatCommun;
}

int32_t PasDemandeImage(const IntervalleJoueur& a, const IntervalleJoueur& b)
{
    // Doubles as the upper limit and the answer when no player is active; active intervals of 40
    // and 200 give 40.
    int32_t pas = 1000;
    for (const IntervalleJoueur& j : {a, b})
        if (j.lectureActive && j.intervalle > 0 && j.intervalle < pas)
            pas = j.intervalle;
    return pas;
}

int32_t SecondeDepuisAvancement(double avancement)
{
    // The progress is a percentage: 50 gives second 30, while 100 would give 60 and is held at 59.
    return std::clamp(static_cast<int32_t>(avancement * 60 * 0.01), 0, 59);
}

int32_t PositionDepuisAvancement(int32_t dureeFilm, double avancement)
{
    // std::clamp needs an upper bound not below the lower one, hence the max for a negative
    // duration. For 240 seconds, 25 percent gives 60.
    return std::clamp(static_cast<int32_t>(dureeFilm * avancement * 0.01), 0, std::max(0, dureeFilm));
}

std::string TitreJoueur(const JoueurComparaison& j)
{
    if (j.ModeFilm)
        return j.CheminFilm.substr(0, 200);
    char texte[64];
    // Byte E0 is an accented "a" in Latin-1, so this title is not valid UTF-8. The precision and
    // the remainders keep it within the buffer.
    std::snprintf(texte, sizeof texte, "Le %.20s \xE0 %02d:%02d:%02d", j.DateTexte.c_str(), j.Heure % 100,
                  j.Minute % 100, j.Seconde % 100);
    return texte;
}
