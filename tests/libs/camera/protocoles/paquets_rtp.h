#pragma once
// Hand-made RTP packets and interleaved frames for the reader tests.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace zr8::test {

using Octets = std::vector<uint8_t>;

struct OptionsRtp {
    uint16_t sequence = 0;
    bool marqueur = false;
    int sources = 0;          // contributing sources (CSRC count)
    int motsExtension = -1;   // header extension of that many 32-bit words; -1: none
    int bourrage = 0;         // padding bytes (the last one counts them)
};

// An RTP packet (version 2, payload type 96) around the payload.
inline Octets PaquetRtp(const Octets& charge, const OptionsRtp& o = {})
{
    Octets p = {static_cast<uint8_t>(0x80 | (o.bourrage > 0 ? 0x20 : 0) | (o.motsExtension >= 0 ? 0x10 : 0) | o.sources),
                static_cast<uint8_t>((o.marqueur ? 0x80 : 0) | 96),
                static_cast<uint8_t>(o.sequence >> 8), static_cast<uint8_t>(o.sequence),
                0, 0, 0x10, 0, 0xCA, 0xFE, 0xBA, 0xBE};
    for (int i = 0; i < o.sources; ++i)
        p.insert(p.end(), {0xC5, 0xC5, 0xC5, static_cast<uint8_t>(i)});
    if (o.motsExtension >= 0) {
        p.insert(p.end(), {0xBE, 0xDE, 0, static_cast<uint8_t>(o.motsExtension)});
        p.insert(p.end(), static_cast<std::size_t>(4 * o.motsExtension), 0xEE);
    }
    p.insert(p.end(), charge.begin(), charge.end());
    for (int i = 1; i < o.bourrage; ++i)
        p.push_back(0);
    if (o.bourrage > 0)
        p.push_back(static_cast<uint8_t>(o.bourrage));
    return p;
}

// '$', the channel and the 16-bit length in front of the packet.
inline Octets Entrelace(uint8_t canal, const Octets& paquet)
{
    Octets t = {'$', canal, static_cast<uint8_t>(paquet.size() >> 8), static_cast<uint8_t>(paquet.size())};
    t.insert(t.end(), paquet.begin(), paquet.end());
    return t;
}

inline Octets Trame(uint8_t canal, const Octets& charge, const OptionsRtp& o = {})
{
    return Entrelace(canal, PaquetRtp(charge, o));
}

inline Octets Texte(std::string_view s)
{
    return Octets(s.begin(), s.end());
}

inline Octets Suite(std::initializer_list<Octets> parties)
{
    Octets tout;
    for (const Octets& p : parties)
        tout.insert(tout.end(), p.begin(), p.end());
    return tout;
}

// A payload of n bytes counting up from `premier`.
inline Octets Charge(std::size_t n, uint8_t premier = 1)
{
    Octets c(n);
    for (std::size_t i = 0; i < n; ++i)
        c[i] = static_cast<uint8_t>(premier + i);
    return c;
}

} // namespace zr8::test
