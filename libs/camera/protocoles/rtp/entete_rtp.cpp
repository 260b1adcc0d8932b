/*
 * Locates the payload of an RTP packet by moving its start past the optional header parts and its
 * end before the padding, with each length checked against the packet.
 */
#include "libs/camera/protocoles/rtp/entete_rtp.h"

namespace {

constexpr uint8_t BitPadding = 0x20;
constexpr uint8_t BitExtension = 0x10;
constexpr uint8_t MasqueSources = 0x0F;
constexpr uint8_t BitMarqueur = 0x80;

uint16_t Lit16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

uint32_t Lit32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

} // namespace

bool LitEnteteRtp(const uint8_t* p, int32_t n, EnteteRtp& e)
{
    if (n < TailleEnteteRtpFixe)
        return false;
    // The version is stored without being checked.
    e.version = p[0] >> 6;
    e.marqueur = (p[1] & BitMarqueur) != 0;
    e.typeCharge = p[1] & 0x7F;
    e.sequence = Lit16(p + 2);
    e.horodatage = Lit32(p + 4);
    e.ssrc = Lit32(p + 8);
    // Two contributing sources put the start at 12 + 8 = 20.
    int32_t debut = TailleEnteteRtpFixe + 4 * (p[0] & MasqueSources);
    if ((p[0] & BitExtension) != 0) {
        // 16-bit profile word, 16-bit length in 32-bit words, then the extension itself.
        if (debut + 4 > n)
            return false;
        // A length word of 3 skips 4 + 12 = 16 bytes.
        debut += 4 + 4 * Lit16(p + debut + 2);
    }
    if (debut > n)
        return false;
    int32_t fin = n;
    if ((p[0] & BitPadding) != 0) {
        // The last byte counts the padding bytes, itself included.
        const int32_t bourrage = p[n - 1];
        // Padding may fill the payload entirely, which leaves a length of 0.
        if (bourrage == 0 || bourrage > n - debut)
            return false;
        fin -= bourrage;
    }
    e.debutCharge = debut;
    e.finCharge = fin;
    return true;
}
