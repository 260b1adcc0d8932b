#pragma once
// The direction a PTZ command takes: from a point of the picture outside the dead zone around
// its centre, or from the signs of a move.
#include <cstdint>

// Directions of the four-direction kinds, in the order they are tested.
enum class Direction4 { Aucune, Gauche, Droite, Haut, Bas };
// Directions of the eight-direction kinds.
enum class Direction8 { Aucune, GaucheHaut, Gauche, GaucheBas, DroiteHaut, Droite, DroiteBas, Haut, Bas };

// What holds of a point (x, y) in a picture of largeur x hauteur: the side of the centre it lies
// on, beyond a dead zone of a tenth of the size (a point exactly on its edge does not move).
struct ZoneMorte {
    ZoneMorte(int32_t x, int32_t y, int32_t largeur, int32_t hauteur);
    bool valide = false; // both sizes at least 1
    bool gauche = false, droite = false, haut = false, bas = false;

    // The first that holds of Left, Right, Up, Down.
    Direction4 Quatre() const;
    // Left or Right, with Up or Down added when it also holds; else Up, then Down.
    Direction8 Huit() const;
};

// Signed move of the four-direction kinds: x < 0 left, x > 0 right; x = 0: up when y > 0,
// down otherwise.
Direction4 DirectionSignee4(int32_t x, int32_t y);
// Signed move of the eight-direction kinds: the signs of x and y, `yPositifHaut` saying which
// vertical sign is up; x = y = 0 gives no direction.
Direction8 DirectionSignee8(int32_t x, int32_t y, bool yPositifHaut);
