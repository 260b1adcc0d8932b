#pragma once
// The comparison dialog's rules as plain values: where the two pictures stand, the zoom crop,
// the minute advance of a camera player, the common slow motion, the step of the one-picture
// requests and the titles.
#include <cstdint>
#include <string>

#include "viewer/recordings/comparaison/joueur_comparaison.h"

struct RectComparaison {
    int32_t x = 0, y = 0, largeur = 0, hauteur = 0;
    bool operator==(const RectComparaison&) const = default;
};

// Side by side (vue 2) or one player enlarged (vue 1, `agrandi` 1 or 2) inside a body of
// largeur x hauteur: the two pictures, 4:3, centred vertically.
struct PlacementImages {
    RectComparaison image1, image2;
};
PlacementImages PlaceImages(int32_t largeurCorps, int32_t hauteurCorps, int vue, int agrandi);

// The zoom crop of a bitmap around a point of the picture control: 40 pixels left and right,
// 30 above and below, clipped to the bitmap, left and right on multiples of 4. Empty (largeur
// or hauteur 0) when nothing is left.
RectComparaison CadreLoupe(int32_t pointX, int32_t pointY, int32_t largeurControle, int32_t hauteurControle,
                           int32_t largeurBitmap, int32_t hauteurBitmap);

// A camera player one minute on: minute 59 becomes minute 0 of the next hour, the second 0.
// False at 23:59, where the time stays: both players stop (the date never advances).
bool MinuteSuivante(JoueurComparaison& j);

// The common slow-motion state after a click on the common button: when both players are slow
// the state is slow, when both are normal it is normal, else it keeps `etatCommun`; inverted.
bool RalentiCommunApresClic(bool ralenti1, bool ralenti2, bool etatCommun);

// The step of a one-picture request: the smallest picture interval above 0 of the playing
// players, at most 1,000 ms (an interval of 0 or below is unknown and ignored).
struct IntervalleJoueur {
    bool lectureActive = false;
    int32_t intervalle = 0;
};
int32_t PasDemandeImage(const IntervalleJoueur& a, const IntervalleJoueur& b);

// The second of the minute a camera player is at, from its progress in percent (at most 59).
int32_t SecondeDepuisAvancement(double avancement);
// The film position in seconds from its progress, at most the duration.
int32_t PositionDepuisAvancement(int32_t dureeFilm, double avancement);

// The player's title: the film path ("%.200s") or "Le <date> à hh:mm:ss" (Windows-1252).
std::string TitreJoueur(const JoueurComparaison& j);
