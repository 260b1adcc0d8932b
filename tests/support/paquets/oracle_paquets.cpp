/*
 * Walks a buffer of n bytes for the first picture that has both a start and an end, and returns
 * the start's index, with the end (exclusive) in *fin, or -1. A candidate whose end is not found
 * is dropped and the walk goes on at the next byte. No state is kept between calls. The loop
 * bounds, which differ from one scanner to the next, keep the reads inside the buffer and also
 * decide which codes near the end count.
 */
#include "oracle_paquets.h"

namespace oracle {

namespace {

bool Code3(const uint8_t* t, int32_t i) { return t[i] == 0 && t[i + 1] == 0 && t[i + 2] == 1; }
bool Code4(const uint8_t* t, int32_t i) { return t[i] == 0 && t[i + 1] == 0 && t[i + 2] == 0 && t[i + 3] == 1; }
// Reads up to t[i + 6], so i may be at most n - 7; both callers stay within that.
bool Marque(const uint8_t* t, int32_t i)
{
    return t[i + 3] == 0x48 && t[i + 4] == 0x32 && t[i + 5] == 0x36 && t[i + 6] == 0x34;
}

} // namespace

int32_t CherchePaquetH264(const uint8_t* t, int32_t n, bool cleSeulement, int32_t* fin, bool* suivanteCle)
{
    *fin = 0;
    *suivanteCle = false;
    for (int32_t i = 0; i < n - 7; ++i) {
        if (Code4(t, i)) {
            const bool cle = (t[i + 4] & 0x0F) == 7;
            // The walk then meets the same code one byte later as a three-byte one. There 0x65
            // counts as key, so 00 00 00 01 65 at i is refused here but can be returned as i + 1.
            if (!cle && cleSeulement)
                continue;
            // A key start skips 100 bytes before the end search, so codes within them stay in the
            // packet.
            for (int32_t j = cle ? i + 100 : i + 4; j < n - 6; ++j) {
                if (Code4(t, j)) {
                    *suivanteCle = (t[j + 4] & 0x0F) == 7;
                    *fin = j;
                    return i;
                }
                if (Code3(t, j)) {
                    *suivanteCle = (t[j + 3] & 0x0F) == 7;
                    *fin = j;
                    return i;
                }
            }
        } else if (Code3(t, i)) {
            if (Marque(t, i))
                continue;
            const bool cle = (t[i + 3] & 0x0F) == 7 || t[i + 3] == 0x65;
            if (!cle && cleSeulement)
                continue;
            // Only three-byte codes end this packet. Before 00 00 00 01 the match falls on the
            // second zero, so the first zero stays in the packet.
            for (int32_t j = cle ? i + 400 : i + 4; j < n - 3; ++j) {
                if (Code3(t, j)) {
                    *suivanteCle = (t[j + 3] & 0x0F) == 7 || t[j + 3] == 0x65;
                    *fin = j;
                    return i;
                }
            }
        }
    }
    return -1;
}

int32_t CherchePaquetMP4(const uint8_t* t, int32_t n, bool cleSeulement, int32_t* fin)
{
    *fin = 0;
    for (int32_t i = 0; i < n - 8; ++i) {
        if (!Code3(t, i))
            continue;
        int32_t depart;
        if (t[i + 3] == 0xB0)
            depart = i + 400;
        else if (t[i + 3] == 0xB6 && !cleSeulement)
            depart = i + 4;
        else
            continue;
        // Only an 0xB6 code ends a packet. After an 0xB0 start, one that lies in the first 400
        // bytes is passed over and belongs to the packet.
        for (int32_t j = depart; j < n - 4; ++j) {
            if (Code3(t, j) && t[j + 3] == 0xB6) {
                *fin = j;
                return i;
            }
        }
    }
    return -1;
}

int32_t CherchePaquetMJPEG(const uint8_t* t, int32_t n, int32_t* fin)
{
    *fin = 0;
    for (int32_t i = 0; i < n - 2; ++i) {
        if (t[i] != 0xFF || t[i + 1] != 0xD8)
            continue;
        // With FF D8 at 10 and FF D9 at 500, returns 10 and sets *fin to 502. An end marker in the
        // buffer's last two bytes is not taken.
        for (int32_t j = i + 4; j < n - 2; ++j) {
            if (t[j] == 0xFF && t[j + 1] == 0xD9) {
                *fin = j + 2;
                return i;
            }
        }
    }
    return -1;
}

bool CompteVOP(const uint8_t* t, int32_t n)
{
    int compte = 0;
    // Codes in the last 1000 bytes do not count, so a buffer of 1000 bytes or less gives false.
    for (int32_t i = 0; i < n - 1000; ++i) {
        if (Code3(t, i) && t[i + 3] == 0xB6 && ++compte == 2)
            return true;
    }
    return false;
}

int32_t ChercheImageH264(const uint8_t* t, int32_t n, int32_t* fin)
{
    for (int32_t i = 0; i <= n - 7; ++i) {
        if (!Code3(t, i) || Marque(t, i))
            continue;
        // Here 0x65 is no key: it takes the short skip of 4, unlike in CherchePaquetH264.
        for (int32_t j = (t[i + 3] & 0x0F) == 7 ? i + 400 : i + 4; j <= n - 3; ++j) {
            if (Code3(t, j)) {
                *fin = j;
                return i;
            }
        }
    }
    return -1;
}

} // namespace oracle
