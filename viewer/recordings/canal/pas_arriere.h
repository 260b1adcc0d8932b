#pragma once
// Where a player goes back to for the picture before the one it shows: the comparison players
// and the playback channels share it. A JPEG picture stands alone: the player goes back to its
// start. An MPEG-4 or H.264 picture needs the pictures since the key picture before it: the
// player goes back to that key picture and decodes up to the picture wanted without showing
// the ones before it.
#include <cstdint>
#include <optional>

#include "libs/recordings/fichier_minute.h"

// The start marker (FF D8) of the JPEG picture before the one that ends at or before p (its end
// marker FF D9 at p or before), searched back in the first `lu` bytes; -1 when there is none.
int64_t DebutJpegPrecedent(const uint8_t* tampon, int64_t p, int64_t lu);

// A key picture to decode again from: where it starts and its number in the player's count.
struct DepartArriere {
    int64_t position = 0;
    uint32_t numero = 0;
};

// The last key picture numbered `cible` or less, found forward from a picture the player
// decoded (`ancre`, numbered `numeroAncre`) within the first `fin` bytes, counting the pictures
// between key pictures as the player counts them. Nothing when none (the picture wanted lies
// before the first key picture after the anchor) and for MJPEG.
std::optional<DepartArriere> CleAvant(const uint8_t* tampon, int64_t ancre, uint32_t numeroAncre, int64_t fin,
                                      CodecEnregistre codec, bool sequenceSeule, uint32_t cible);
