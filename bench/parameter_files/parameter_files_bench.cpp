/*
 * Times the loading, saving and sorting of the parameter tables next to plain baselines: raw reads
 * and writes of the same byte counts, and a bubble sort of whole records. A folder of generated
 * files is built on first use and shared by the load, save and raw read benchmarks. Loads fill the
 * global tables, saves write these tables back into the same folder, and the plate sort overwrites
 * the global plate table. Throughput is computed from the total size of the generated files.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>
#include <vector>

#include "support/temp_folder.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/chargeurs.h"
#include "libs/store/tables/sauveurs.h"
#include "libs/store/tables/tris.h"

namespace fs = std::filesystem;

namespace {

struct Fichier {
    const char* nom;
    // Bytes in one record, not in the file: the file holds taille * nb bytes, so the cameras take
    // 15928 * 120 = 1,911,360.
    std::size_t taille;
    int nb;
};

// A full configuration: 120 cameras, 5,000 plates, 100 records in every other table.
const Fichier Configuration[] = {
    {"enregistreurs_v1.dat", 7805, 1},  {"cameras_v1.dat", 15928, 120},      {"plans_v1.dat", 5871, 100},
    {"transmetteurs_v1.dat", 5674, 1},  {"alarmes_v1.dat", 7331, 100},       {"utilisateurs_v1.dat", 7873, 100},
    {"feries_v1.dat", 22, 20},          {"destinataires_v1.dat", 5368, 100}, {"peripheriques_v2.dat", 27803, 100},
    {"monitorings_v1.dat", 110931, 1},  {"caisses_v1.dat", 5116, 100},       {"plaques_v1.dat", 573, 5000},
    {"acces_v1.dat", 5072, 100},        {"mesures_v1.dat", 5072, 100},       {"recofaces_v1.dat", 5072, 100},
    {"telecommandes_v1.dat", 11117, 100},
};

using Fonction = bool (*)(const fs::path&);
// Loads the sixteen files, in the order of FichierParametres.
void chargeTout(const fs::path& donnees)
{
    // Telecommandes is the inclusive upper bound, so an enumerator added after it is not loaded
    // until this bound moves.
    for (int f = 0; f <= int(FichierParametres::Telecommandes); ++f)
        benchmark::DoNotOptimize(ChargeurDe(FichierParametres(f))(donnees));
}
const Fonction Sauveurs[] = {
    SauveParametresEnregistreurs, SauveParametresCameras,       SauveParametresPlans,
    SauveParametresTransmetteurs, SauveParametresAlarmes,       SauveParametresUtilisateurs,
    SauveParametresFeries,        SauveParametresDestinataires, SauveParametresPeripheriques,
    SauveParametresMonitorings,   SauveParametresCaisses,       SauveParametresPlaques,
    SauveParametresAcces,         SauveParametresMesures,       SauveParametresRecoFaces,
    SauveParametresTelecommandes};

void poseEntier(std::string& r, std::size_t offset, int32_t v)
{
    // Lowest byte first, whatever the host's order: 258 is stored as 02 01 00 00. The conversion
    // to unsigned keeps the shift free of sign extension.
    for (int i = 0; i < 4; ++i)
        r[offset + i] = char(uint8_t(uint32_t(v) >> (8 * i)));
}

// Random records in key order with positive ids, so that a load keeps every record in place.
std::string contenu(const Fichier& f, std::mt19937& alea)
{
    std::string tout;
    for (int k = 0; k < f.nb; ++k) {
        std::string r(f.taille, '\0');
        // The whole record is filled first, because the ids and the key written below must replace
        // random bytes and not be replaced by them.
        for (char& c : r)
            c = char(alea());
        // Only the 22-byte records fail this test; they stay fully random, with no id and no key.
        if (f.taille > 22) {
            poseEntier(r, 0, k + 1);
            poseEntier(r, 4, k + 1);
            // Starting at 10000 gives every key five digits, so text order matches numeric order:
            // K10000 to K14999 for the plates. Without the offset, K10 would sort before K2.
            const std::string cle = "K" + std::to_string(10000 + k);
            // The extra byte copies the terminating zero, which cuts the text off from the random
            // bytes behind it.
            std::memcpy(r.data() + 8, cle.c_str(), cle.size() + 1);
            // Must follow the integer written at +4, whose low byte it replaces; the other way
            // round, the integer would erase the letter.
            std::memcpy(r.data() + 4, cle.c_str(), 1); // plans: label at +4
        }
        tout += r;
    }
    return tout;
}

struct Dossier {
    zr8::test::TempFolder racine;
    std::size_t octets = 0;
    Dossier()
    {
        // The fixed seed makes the files identical from one run to the next.
        std::mt19937 alea(1);
        fs::create_directories(racine / "DONNEES");
        for (const Fichier& f : Configuration) {
            std::string c = contenu(f, alea);
            // This sum is both the byte count behind the reported throughput and the size of the
            // raw read and write buffers.
            octets += c.size();
            zr8::test::writeFile(racine / "DONNEES" / f.nom, c);
        }
        Etat().NomProgramme = "bench";
    }
    fs::path donnees() const { return racine / "DONNEES"; }
};

Dossier& dossier()
{
    // Built on the first call and kept until the process exits. Callers fetch the path before
    // their timed loop, so generating the files is not measured.
    static Dossier d;
    return d;
}

void BM_ChargeConfiguration(benchmark::State& state)
{
    const fs::path donnees = dossier().donnees();
    for (auto _ : state)
        chargeTout(donnees);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(dossier().octets));
}

void BM_SauveConfiguration(benchmark::State& state)
{
    const fs::path donnees = dossier().donnees();
    // Untimed load, so that the full configuration is saved even when this benchmark is run alone
    // or after others have changed the tables.
    chargeTout(donnees);
    for (auto _ : state)
        for (Fonction sauve : Sauveurs)
            benchmark::DoNotOptimize(sauve(donnees));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(dossier().octets));
}

// One plain read of each file into one buffer of the whole configuration.
void BM_LectureSimple(benchmark::State& state)
{
    const fs::path donnees = dossier().donnees();
    // Allocated once outside the loop, so only opening, reading and closing are timed.
    std::vector<char> tampon(dossier().octets);
    for (auto _ : state) {
        std::size_t position = 0;
        for (const Fichier& f : Configuration) {
            int fd = ::open((donnees / f.nom).c_str(), O_RDONLY);
            // The requested sizes add up to dossier().octets, so the last file ends exactly at the
            // end of the buffer.
            ssize_t n = ::read(fd, tampon.data() + position, f.taille * f.nb);
            ::close(fd);
            position += std::size_t(n);
        }
        benchmark::DoNotOptimize(tampon.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(dossier().octets));
}

// One plain write of each file in place (truncating it), with or without flushing to disk.
void BM_EcritureSimple(benchmark::State& state)
{
    const bool surDisque = state.range(0) != 0;
    const fs::path donnees = dossier().donnees();
    std::vector<char> tampon(dossier().octets, 'x');
    // A separate folder, so that the filler bytes never replace the configuration that the other
    // benchmarks read.
    zr8::test::TempFolder autre;
    for (auto _ : state) {
        std::size_t position = 0;
        for (const Fichier& f : Configuration) {
            int fd = ::open((autre / f.nom).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ssize_t n = ::write(fd, tampon.data() + position, f.taille * f.nb);
            // Without the flush, a write may end in the system's page cache; with it, the time
            // includes waiting for the storage device.
            if (surDisque)
                ::fsync(fd);
            ::close(fd);
            position += std::size_t(n);
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(dossier().octets));
}

// 5,000 plates, each iteration starting from the same order: 0 reversed, 1 random.
std::vector<ParametresPlaque> plaquesEnDesordre(bool aleatoire)
{
    std::vector<ParametresPlaque> p(CapacitePlaques);
    std::mt19937 alea(3);
    for (int i = 0; i < CapacitePlaques; ++i) {
        // Random bytes go in before the setters run, since filling afterwards would wipe the id
        // and the plate.
        for (std::size_t o = 0; o < ParametresPlaque::Taille; ++o)
            p[i].octets()[o] = uint8_t(alea());
        p[i].FixeId(i + 1);
        // The reversed texts run from AB-99999 down to AB-95000, all of one length, so they are
        // strictly descending. The random ones are not padded and may repeat.
        p[i].FixePlaque(aleatoire ? "AB-" + std::to_string(alea() % 100000) : "AB-" + std::to_string(99999 - i));
    }
    return p;
}

void BM_TriePlaques(benchmark::State& state)
{
    const std::vector<ParametresPlaque> depart = plaquesEnDesordre(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        // The sort works in place on the global table, so the starting order is restored each
        // time; otherwise the second iteration would sort sorted data. The pause keeps this copy
        // out of the result.
        std::copy(depart.begin(), depart.end(), Tables().ParametresPlaques.begin());
        Tables().NbPlaques = CapacitePlaques;
        state.ResumeTiming();
        TriePlaques();
    }
}

// The bubble sort of whole records, as a reference for the sort above.
void BM_TriePlaquesABulles(benchmark::State& state)
{
    const std::vector<ParametresPlaque> depart = plaquesEnDesordre(state.range(0) != 0);
    std::vector<ParametresPlaque> t;
    for (auto _ : state) {
        state.PauseTiming();
        t = depart;
        state.ResumeTiming();
        ParametresPlaque brouillon;
        // Passes repeat until one makes no exchange. The strict comparison leaves equal plates
        // alone; exchanging equals would keep the loop from ending.
        for (bool echange = true; echange;) {
            echange = false;
            for (std::size_t i = 0; i + 1 < t.size(); ++i)
                if (t[i].vue(ParametresPlaque::ChampPlaque) > t[i + 1].vue(ParametresPlaque::ChampPlaque)) {
                    // Each exchange copies three whole records, which is the cost this reference
                    // is meant to show.
                    brouillon = t[i];
                    t[i] = t[i + 1];
                    t[i + 1] = brouillon;
                    echange = true;
                }
        }
        benchmark::DoNotOptimize(t.data());
    }
}

} // namespace

BENCHMARK(BM_ChargeConfiguration)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LectureSimple)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SauveConfiguration)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EcritureSimple)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TriePlaques)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
// Held to one iteration because the work is quadratic: 5,000 reversed plates need 5000 * 4999 / 2
// = 12,497,500 exchanges.
BENCHMARK(BM_TriePlaquesABulles)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
