// The units of an H.264 byte stream (Annex B).
#include <cstring>

#include "libs/codec/decoupe_image.h"

namespace {

// The recorder's in-band marker: a start code followed by the four bytes "H264".
bool EstMarqueEnregistreur(const uint8_t* d, std::size_t n, std::size_t pos)
{
    return pos + 7 <= n && std::memcmp(d + pos + 3, "H264", 4) == 0;
}

} // namespace

Classement ClasseH264(const uint8_t* d, std::size_t n, std::size_t pos)
{
    if (EstMarqueEnregistreur(d, n, pos))
        return {Unite::Autre};
    const uint8_t entete = d[pos + 3];
    const int type = entete & 0x1F;
    switch (type) {
    case 1: // a slice
    case 5: // a slice of an IDR picture
        if (pos + 4 >= n)
            return {Unite::Incomplete};
        // first_mb_in_slice is ue(v): 0 is the single bit 1, so a picture's first slice
        // has the top bit of its first byte set.
        if ((d[pos + 4] & 0x80) == 0)
            return {Unite::SuiteImage};
        return {Unite::Image, type == 5, (entete & 0x60) != 0};
    case 7: // sequence parameter set
    case 9: // access unit delimiter
        return {Unite::Entete, false, false, true};
    case 6:  // SEI
    case 8:  // picture parameter set
    case 13: // sequence parameter set extension
    case 14: // prefix NAL
    case 15: // subset sequence parameter set
        return {Unite::Entete};
    default:
        return {Unite::Autre};
    }
}
