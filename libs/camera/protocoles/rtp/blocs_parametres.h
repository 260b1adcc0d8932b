#pragma once
// The cached H.264 parameter sets of a camera, ready to be put in front of an IDR picture:
// BlocSps is 00 00 00 01 and the SPS; BlocPps is 00 00 00 01, the PPS, then 00 00 00 01 and
// the NAL header byte of the IDR slice that follows (0x25 when the PPS header is 0x28, else 0x65).
#include <array>
#include <atomic>
#include <cstdint>

using OctetsBloc = std::array<uint8_t, 256>;

// A block and its length (0: none), as the acquisition object keeps them.
struct BlocH264 {
    OctetsBloc& octets;
    std::atomic<int32_t>& longueur;

    // The block's bytes that are in use (a length outside the array counts as none).
    int32_t Longueur() const;
};

struct BlocsH264 {
    BlocH264 sps;
    BlocH264 pps;
};

// Blocks with storage of their own, for a stream read without an acquisition object.
struct BlocsH264Propres {
    OctetsBloc sps{};
    std::atomic<int32_t> longueurSps{0};
    OctetsBloc pps{};
    std::atomic<int32_t> longueurPps{0};

    BlocsH264 Vue() { return {{sps, longueurSps}, {pps, longueurPps}}; }
};

// Longest parameter sets taken from the stream.
constexpr int32_t MaxOctetsSpsFlux = 200;
constexpr int32_t MaxOctetsPpsFlux = 100;
// Bytes of BlocPps after the PPS itself: the IDR slice's start code and NAL header.
constexpr int32_t FinBlocPps = 5;

// Stores the SPS nal[0, n) (cut to what the block holds).
void StockeSps(BlocH264& bloc, const uint8_t* nal, int32_t n);
// Stores the PPS nal[0, n) followed by the start of the IDR slice.
void StockePps(BlocH264& bloc, const uint8_t* nal, int32_t n);
