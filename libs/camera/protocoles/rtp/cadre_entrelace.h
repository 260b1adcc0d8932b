#pragma once
// Framing of RTP packets interleaved in the RTSP connection: '$', the channel, the packet's
// length (16 bits, big-endian), then the packet itself.
#include <cstdint>

constexpr uint8_t MarqueEntrelace = '$';
constexpr int32_t TailleEnteteEntrelace = 4;

struct CadreEntrelace {
    uint8_t canal = 0;
    int32_t longueur = 0; // of the RTP packet that follows the 4-byte header

    int32_t Taille() const { return TailleEnteteEntrelace + longueur; }
};

enum class EtatCadre {
    Complet,   // a whole packet is held
    Incomplet, // the packet goes on in the next read
    Invalide   // no '$' here, or a length too short for an RTP header
};

// Looks at the bytes from pos of d[0, n).
EtatCadre LitCadre(const uint8_t* d, int32_t n, int32_t pos, CadreEntrelace& cadre);

// The channels a packet may come on when the reader resynchronises.
struct CanauxConnus {
    bool tous = true;  // any channel (before the first packet, or for kinds that take all)
    uint8_t paire = 0; // else the RTP channel and its RTCP companion: canal / 2 == paire

    bool Connu(uint8_t canal) const { return tous || canal / 2 == paire; }
};

// The first position from `depuis` where a packet of a known channel can start: '$', a known
// channel, a length of at least an RTP header, and RTP version 2. When none is found: the
// position of a '$' too close to the end to be judged (its bytes are kept for the next read),
// or n.
int32_t ChercheSynchro(const uint8_t* d, int32_t n, int32_t depuis, CanauxConnus canaux);

// First position of the 4 bytes CR LF CR LF in d[0, n), or -1.
int32_t ChercheLigneVide(const uint8_t* d, int32_t n);
