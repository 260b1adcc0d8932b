// Packets per second through the interleaved reader and the H.264 depacketiser on a recorded
// 8 Mbit/s capture, against a bare memcpy of the same payload bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

#include "capture_bench.h"
#include "libs/camera/rtsp/consommation_entrelacee.h"

using namespace zr8::bench;

namespace {

constexpr int32_t TailleLecture = 1500; // what the session reads at a time
// Used for both the receive buffer and the output buffer. One read of 1,500 bytes still fits
// behind a carry of up to 522,788 bytes.
constexpr int32_t CapaciteReception = 524288;

void CompteEnPaquets(benchmark::State& state)
{
    // Both totals cover all iterations, since one iteration handles the whole capture once. That
    // keeps packets per second comparable between the benchmarks.
    state.SetItemsProcessed(state.iterations() * int64_t(Capture().paquets.size()));
    state.SetBytesProcessed(state.iterations() * Capture().octetsCharge);
}

// The whole capture in reads of 1,500 bytes, as the RTSP session hands it over.
void Lecteur(benchmark::State& state, bool h264)
{
    const Octets& capture = Capture().entrelacee;
    std::vector<uint8_t> reception(CapaciteReception);
    // Both buffers are allocated before the timed loop, so their cost stays out of the figures.
    std::vector<uint8_t> lecture(CapaciteReception);
    ReglesEntrelacees regles;
    regles.h264Dahua = h264;
    BlocsH264Propres blocs;
    for (auto _ : state) {
        // Fresh states for each pass: the capture restarts at its first byte, and state left from
        // its end would not match that.
        EtatEntrelace etat;
        EtatH264 h264Etat;
        SortieLecture sortie(lecture.data(), CapaciteReception);
        LecteurEntrelace l{regles, etat, h264Etat, blocs.Vue(), sortie, [] { return false; }};
        // Bytes of an unfinished unit left at the front of the reception buffer by the previous
        // call; the next read is appended right behind them.
        int32_t tenus = 0;
        for (std::size_t pos = 0; pos < capture.size();) {
            // The last read is whatever remains: a capture of 4,000 bytes gives reads of 1,500,
            // 1,500 and 1,000.
            const int32_t n = int32_t(std::min<std::size_t>(TailleLecture, capture.size() - pos));
            std::memcpy(reception.data() + tenus, capture.data() + pos, std::size_t(n));
            pos += std::size_t(n);
            // Emptied before each call, so the output only has to hold what one read yields.
            sortie.Vide();
            tenus = ConsommeEntrelace(l, reception.data(), tenus + n).reste;
            benchmark::DoNotOptimize(sortie.Longueur());
        }
    }
    CompteEnPaquets(state);
}

void BM_LecteurEntrelaceH264(benchmark::State& state) { Lecteur(state, true); }
void BM_LecteurEntrelaceCopie(benchmark::State& state) { Lecteur(state, false); }

// The UDP reader's work per datagram: header and depacketisation.
void BM_DepaquetageUdp(benchmark::State& state)
{
    const auto& paquets = Capture().paquets;
    std::vector<uint8_t> lecture(CapaciteReception);
    BlocsH264Propres blocs;
    for (auto _ : state) {
        EtatH264 etat;
        ContexteH264 c{LecteurRtp::Udp, false, blocs.Vue(), etat};
        SortieLecture sortie(lecture.data(), CapaciteReception);
        for (const Octets& p : paquets) {
            EnteteRtp entete;
            if (LitEnteteRtp(p.data(), int32_t(p.size()), entete))
                DepaquetiseH264(c, p.data() + entete.debutCharge, entete.LongueurCharge(), entete, sortie);
            // Emptied past the half, 262,144 bytes, so the next packet finds at least that much
            // room.
            if (sortie.Longueur() > CapaciteReception / 2)
                sortie.Vide();
        }
        benchmark::DoNotOptimize(sortie.Longueur());
    }
    CompteEnPaquets(state);
}

// The floor: each packet's payload copied once, nothing parsed.
void BM_MemcpyCharges(benchmark::State& state)
{
    const auto& paquets = Capture().paquets;
    std::vector<uint8_t> lecture(CapaciteReception);
    for (auto _ : state) {
        std::size_t longueur = 0;
        for (const Octets& p : paquets) {
            // 12 bytes is the fixed RTP header. The subtraction is unsigned, so each packet must
            // be at least that long.
            const std::size_t n = p.size() - 12;
            // Wraps to the start of the buffer before a copy that would run past its end.
            if (longueur + n > lecture.size())
                longueur = 0;
            std::memcpy(lecture.data() + longueur, p.data() + 12, n);
            longueur += n;
        }
        benchmark::DoNotOptimize(lecture.data());
        // Makes the copied bytes count as observed, so the compiler cannot drop the copies.
        benchmark::ClobberMemory();
    }
    CompteEnPaquets(state);
}

} // namespace

BENCHMARK(BM_LecteurEntrelaceH264)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LecteurEntrelaceCopie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DepaquetageUdp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyCharges)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
