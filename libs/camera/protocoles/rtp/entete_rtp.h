#pragma once
// The header of an RTP packet (RFC 3550): the fixed 12 bytes, the contributing sources, the
// header extension and the padding, so that the payload is found where the sender put it.
#include <cstdint>

struct EnteteRtp {
    uint8_t version = 0;
    bool marqueur = false;
    uint8_t typeCharge = 0;
    uint16_t sequence = 0;
    uint32_t horodatage = 0;
    uint32_t ssrc = 0;
    int32_t debutCharge = 0; // offset of the payload's first byte in the packet
    int32_t finCharge = 0;   // offset past the payload's last byte (the padding left out)

    int32_t LongueurCharge() const { return finCharge - debutCharge; }
};

constexpr int32_t TailleEnteteRtpFixe = 12;

// Reads the header of the packet p[0, n). False when the fixed header, the contributing
// sources, the extension or the padding do not fit in the packet: such a packet is dropped.
bool LitEnteteRtp(const uint8_t* p, int32_t n, EnteteRtp& entete);
