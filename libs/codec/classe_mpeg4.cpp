// The units of an MPEG-4 part 2 elementary stream.
#include "libs/codec/decoupe_image.h"

namespace {

constexpr uint8_t CodeVop = 0xB6;

bool EstEntete(uint8_t code)
{
    return code <= 0x2F      // video object (00-1F), video object layer (20-2F)
           || code == 0xB0   // visual object sequence
           || code == 0xB2   // user data
           || code == 0xB3   // group of VOP
           || code == 0xB5;  // visual object
}

} // namespace

Classement ClasseMpeg4(const uint8_t* d, std::size_t n, std::size_t pos)
{
    const uint8_t code = d[pos + 3];
    if (code == CodeVop) {
        if (pos + 4 >= n)
            return {Unite::Incomplete};
        // vop_coding_type, the top two bits: 0 I, 1 P, 2 B, 3 S.
        const int genre = d[pos + 4] >> 6;
        return {Unite::Image, genre == 0, genre != 2};
    }
    return {EstEntete(code) ? Unite::Entete : Unite::Autre};
}
