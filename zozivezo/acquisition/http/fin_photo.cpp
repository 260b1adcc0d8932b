/*
 * Finds the FF D9 end marker in a stream of reads, keeping one flag between calls for a marker cut
 * in two.
 */
#include "zozivezo/acquisition/http/fin_photo.h"

#include <cstring>

namespace {
constexpr uint8_t Ff = 0xFF;
constexpr uint8_t D9 = 0xD9;
} // namespace

bool FinPhoto::Examine(const uint8_t* octets, int longueur)
{
    if (longueur <= 0)
        return false;
    // A read ending in FF followed by one starting with D9 completes the marker.
    bool trouve = finSurFf_ && octets[0] == D9;
    for (int i = 0; !trouve && i + 1 < longueur;) {
        // The last byte is left out so that octets[i + 1] stays inside the chunk.
        const void* ff = std::memchr(octets + i, Ff, std::size_t(longueur - 1 - i));
        if (!ff)
            break;
        i = int(static_cast<const uint8_t*>(ff) - octets);
        trouve = octets[i + 1] == D9;
        // Moves one byte only, so FF FF D9 is still found at its second FF.
        ++i;
    }
    finSurFf_ = octets[longueur - 1] == Ff;
    return trouve;
}
