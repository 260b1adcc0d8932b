/*
 * Finds where to restart for an earlier picture, going back marker by marker for JPEG and forward
 * from key picture to key picture for the other codecs.
 */
#include "viewer/recordings/canal/pas_arriere.h"

#include <algorithm>

#include "viewer/recordings/canal/synchro_magneto.h"

namespace {

bool Marqueur(const uint8_t* t, int64_t q, uint8_t second) { return t[q] == 0xFF && t[q + 1] == second; }

} // namespace

// Back from p: the end marker of the picture shown and its start, then those of the one before.
int64_t DebutJpegPrecedent(const uint8_t* t, int64_t p, int64_t lu)
{
    // Marqueur also reads q + 1, so the last usable position is lu - 2.
    int64_t q = std::min(p, lu - 2);
    int64_t debut = -1;
    for (int fois = 0; fois < 2; ++fois) {
        while (q >= 0 && !Marqueur(t, q, 0xD9))
            --q;
        while (q >= 0 && !Marqueur(t, q, 0xD8))
            --q;
        if (q < 0)
            return -1;
        // With pictures at 0-99 and 100-199 and p = 198, the first round gives 100 and the second
        // 0.
        debut = q--;
    }
    return debut;
}

std::optional<DepartArriere> CleAvant(const uint8_t* t, int64_t ancre, uint32_t numeroAncre, int64_t fin,
                                      CodecEnregistre codec, bool sequenceSeule, uint32_t cible)
{
    const auto p = static_cast<int32_t>(ancre), f = static_cast<int32_t>(std::min<int64_t>(fin, INT32_MAX));
    std::optional<DepartArriere> depart;
    uint32_t numero = numeroAncre;
    for (auto cle = ProchaineCle(t, p, f, codec, sequenceSeule); cle;
         cle = CleApres(t, cle->position, f, codec, sequenceSeule)) {
        numero += static_cast<uint32_t>(cle->passees);
        // Anchor 10 with 12 pictures passed each time gives keys 22 and 34: for cible 30 the key
        // numbered 22 is kept.
        if (numero > cible)
            break;
        depart = DepartArriere{cle->position, numero};
    }
    return depart;
}
