// AjouteImage (counting, camera lock, bounded append) against a plain copy of the same bytes,
// for network-sized and large chunks of H.264 and MJPEG streams.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "support/temp_folder.h"
#include "zozivezo/acquisition/ajoute_image.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "libs/store/verrous.h"

namespace {

// A stream chunk of the family: a start code about every 1,400 bytes, pseudo-random payload
// (compressed data, where every byte value comes up).
std::vector<uint8_t> Chunk(int32_t famille, std::size_t taille)
{
    std::vector<uint8_t> octets(taille);
    uint32_t graine = 12345;
    // The fixed seed gives the same bytes on every run, so both benchmarks copy identical data for
    // a given family and size.
    for (std::size_t i = 0; i < taille; ++i) {
        graine = graine * 1664525u + 1013904223u;
        // The top byte is kept because the low bits of such a generator, wrapping at 32 bits,
        // repeat after short periods.
        octets[i] = static_cast<uint8_t>(graine >> 24);
    }
    // The bound keeps the four-byte marker inside the chunk: 1536 bytes get markers at 0 and 1400,
    // 65536 bytes get 47.
    for (std::size_t i = 0; i + 4 < taille; i += 1400) {
        if (famille == FamilleH264) {
            octets[i] = 0;
            octets[i + 1] = 0;
            octets[i + 2] = 1;
            // 0x41 makes the unit a non-IDR slice (type 1 in the low five bits).
            octets[i + 3] = 0x41;
        } else {
            // FF D8 is the JPEG start-of-image marker.
            octets[i] = 0xFF;
            octets[i + 1] = 0xD8;
        }
    }
    return octets;
}

// Member order matters: the folder and ZR8_ROOT are in place before the constructor body runs, and
// objet is destroyed before both.
struct Banc {
    explicit Banc(int32_t famille)
    {
        CreeSemaphores();
        ParametresAcquisition record;
        record.IndexModele = -1;
        record.ModeReglage = 1;
        record.FamilleFlux = famille;
        objet = std::make_unique<TH_RecupVideo>(true, &record, 1);
    }
    zr8::test::TempFolder racine;
    zr8::test::ScopedEnv env{"ZR8_ROOT", racine.path().string()};
    std::unique_ptr<TH_RecupVideo> objet;
};

void AjouteImageBench(benchmark::State& state)
{
    const auto famille = static_cast<int32_t>(state.range(0));
    const auto chunk = Chunk(famille, static_cast<std::size_t>(state.range(1)));
    Banc banc(famille);
    TH_RecupVideo& o = *banc.objet;
    for (auto _ : state) {
        AjouteImage(&o, chunk.data(), static_cast<int>(chunk.size()));
        // Tested after the append, so the next chunk always finds the buffer with room for it.
        if (o.LongueurEntree + static_cast<int32_t>(chunk.size()) >= o.CapaciteTampon)
            o.LongueurEntree = 0; // what the fan-out does
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * state.range(1));
}

void MemcpyBench(benchmark::State& state)
{
    const auto chunk = Chunk(static_cast<int32_t>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    std::vector<uint8_t> tampon(CapaciteTamponReglage);
    std::size_t longueur = 0;
    for (auto _ : state) {
        // Wrapping before the copy keeps the write inside tampon, while successive copies still
        // move through it.
        if (longueur + chunk.size() >= tampon.size())
            longueur = 0;
        std::memcpy(tampon.data() + longueur, chunk.data(), chunk.size());
        longueur += chunk.size();
        benchmark::DoNotOptimize(tampon.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * state.range(1));
}

// The order of each pair must match range(0), the family, and range(1), the bytes, in both
// benchmarks.
void Tailles(benchmark::internal::Benchmark* b)
{
    for (int famille : {FamilleH264, FamilleMjpeg})
        for (int taille : {1536, 65536})
            b->Args({famille, taille});
    b->ArgNames({"famille", "octets"});
}

BENCHMARK(AjouteImageBench)->Apply(Tailles);
BENCHMARK(MemcpyBench)->Apply(Tailles);

} // namespace

BENCHMARK_MAIN();
