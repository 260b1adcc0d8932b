#pragma once
// The positions of the comparison window's two players, read and written under the main lock:
// the date position of each, or, when it plays a chosen file, that mode and the second within
// the file.
#include <cstdint>
#include <string>

struct JoueurComparaison {
    uint8_t ModeFilm = 0;     // the player plays a chosen file
    std::string DateMagneto;  // "dd-mm-yyyy"
    int32_t Heure = 0, Minute = 0, Seconde = 0;
    int32_t PositionFilm = 0; // second within the chosen file
};

inline constexpr int NombreJoueursComparaison = 2;

// A copy of player `lecteur` (0 or 1) taken under the main lock; an empty position for another.
JoueurComparaison PositionComparaison(int lecteur);
// Replaces player `lecteur`'s position under the main lock; nothing for another number.
void FixePositionComparaison(int lecteur, const JoueurComparaison& position);
