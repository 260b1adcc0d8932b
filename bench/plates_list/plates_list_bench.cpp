/*
 * Measures how long the main form takes to fill its plate list, next to a floor that reads the
 * same file and fills a bare sorted list widget. Both benchmarks use one fixture, which writes the
 * plate file and points a session at its folder.
 */
#include <QLabel>
#include <QListWidget>
#include <benchmark/benchmark.h>
#include <random>

#include "platform/fichier_octets.h"
#include "platform/qt/texte_qt.h"
#include "plates/rp_principale.h"
#include "support/gui_app.h"
#include "support/temp_folder.h"
#include "libs/store/fichier_plaques.h"

namespace {

constexpr int NbPlaques = 5000;

// A data folder holding 5,000 plates of mixed case in random order.
struct Banc {
    zr8::test::TempFolder racine;
    SessionPlaques session;
    Banc()
    {
        zr8::test::guiApp();
        session.RepProgramme = racine.path();
        session.TexteDonnees = "DONNEES";
        session.RepDonnees = racine.path();
        std::mt19937 alea(7);
        std::string octets;
        for (int i = 0; i < NbPlaques; ++i) {
            ParametresPlaque p;
            p.FixeId(i + 1);
            std::string texte;
            for (int k = 0; k < 9; ++k)
                texte += char((alea() % 2 ? 'A' : 'a') + alea() % 26);
            p.FixePlaque(texte);
            p.FixeNumeroWiegand(uint32_t(1000 + i));
            // Records are appended raw and back to back, so record i starts at i * Taille.
            octets.append(reinterpret_cast<const char*>(p.octets()), ParametresPlaque::Taille);
        }
        zr8::test::writeFile(racine.path() / NomFichierPlaques, octets);
    }
};

Banc& banc()
{
    static Banc b;
    return b;
}

void ChargeListePlaques(benchmark::State& state)
{
    // The argument is evaluated before the form's constructor runs, so guiApp() has been called
    // and the plate file written by then.
    TRP_Principale f(banc().session);
    for (auto _ : state) {
        f.ChargeListePlaques();
        benchmark::DoNotOptimize(f.Liste->count());
    }
    state.counters["plaques"] = f.Liste->count();
}
BENCHMARK(ChargeListePlaques)->Unit(benchmark::kMillisecond);

// The floor: the file read whole, its texts taken, and a sorted list widget filled with them.
void LectureEtListeTriee(benchmark::State& state)
{
    QListWidget liste;
    // Enabled before the items are added, so the cost of ordering them is part of the measurement.
    liste.setSortingEnabled(true);
    for (auto _ : state) {
        liste.clear();
        const auto octets = zr8::readFileBytes(banc().racine.path() / NomFichierPlaques);
        QStringList textes;
        // The bound ignores an incomplete record at the end. Each text starts 8 bytes into its
        // record, stops at the first zero byte and is cut to 20 bytes.
        for (std::size_t i = 0; i + ParametresPlaque::Taille <= octets->size(); i += ParametresPlaque::Taille)
            textes.push_back(zr8::versQString(std::string_view(octets->data() + i + 8).substr(0, 20)));
        liste.addItems(textes);
        benchmark::DoNotOptimize(liste.count());
    }
}
BENCHMARK(LectureEtListeTriee)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
