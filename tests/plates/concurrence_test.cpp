// Two writers of plaques_v1.dat in two processes: the plates editor adding plates here while
// the settings program's save (a helper process) writes the changes of its table round after
// round. A watcher reads the file all along: it must always exist and hold whole records, the
// store's three plates all of one round and the editor's plates in the order they were added,
// and the store's rounds must never go back (an editor change made on a file read before a save
// and written after it would bring an old round back). At the end no plate of either is lost.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/fichier_octets.h"
#include "platform/process.h"
#include "plates/edition_plaque.h"
#include "plates/fixture_plaques.h"

using namespace zr8::test;

namespace {

struct Constat {
    int manquants = 0;
    int tronques = 0;
    int melanges = 0;
    int reculs = 0;
    int lectures = 0;
    int dernierTour = 0;
};

// The store's round of a file's content and whether the content is well formed: store records
// "S<r>-1..3" of one round, editor records "E<n>" with increasing n. -1 when it is not.
int tourDe(const std::string& octets)
{
    int tour = 0;
    int dernierEditeur = -1;
    std::size_t stores = 0;
    for (std::size_t i = 0; i < octets.size(); i += 573) {
        const std::string plaque = TextePlaque(octets.substr(i, 573));
        if (plaque.size() > 1 && plaque[0] == 'S') {
            const int r = std::atoi(plaque.c_str() + 1);
            if ((tour != 0 && r != tour) || plaque != "S" + std::to_string(r) + "-" + std::to_string(stores + 1))
                return -1;
            tour = r;
            ++stores;
        } else if (plaque.size() > 1 && plaque[0] == 'E') {
            const int n = std::atoi(plaque.c_str() + 1);
            if (n <= dernierEditeur)
                return -1;
            dernierEditeur = n;
        } else {
            return -1;
        }
    }
    return stores == 0 || stores == 3 ? tour : -1;
}

ParametresPlaque plaqueEditeur(int n)
{
    ParametresPlaque p;
    p.FixePlaque("E" + std::to_string(n));
    return p;
}

TEST(ConcurrencePlaques, EditorAndStoreReplaceTheFileWholeAndInTurn)
{
    DossiersPlaques d;
    d.EcritPlaques({});
    constexpr int Tours = 200;
    std::atomic<bool> fini{false};
    Constat c;
    std::thread guetteur([&] {
        while (!fini) {
            const auto octets = zr8::readFileBytes(d.Plaques());
            ++c.lectures;
            if (!octets) {
                ++c.manquants;
                continue;
            }
            if (octets->size() % 573 != 0) {
                ++c.tronques;
                continue;
            }
            const int tour = tourDe(*octets);
            if (tour < 0)
                ++c.melanges;
            else if (tour < c.dernierTour)
                ++c.reculs;
            else
                c.dernierTour = tour;
        }
    });
    zr8::ChildProgram sauveur(std::filesystem::path(ZR8_TEST_BIN_DIR) / "zr8_test_sauveur_plaques",
                              {d.Donnees().string(), std::to_string(Tours)});
    ASSERT_TRUE(sauveur.started());
    int ecrites = 0;
    for (int n = 0; n < Tours; ++n)
        ecrites += EnregistrePlaque(d.Donnees(), plaqueEditeur(n), std::nullopt).etat == IssueEnregistrementPlaque::Etat::Ecrit;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (sauveur.running() && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool termine = !sauveur.running();
    if (!termine)
        sauveur.terminate();
    fini = true;
    guetteur.join();

    EXPECT_TRUE(termine);
    EXPECT_EQ(ecrites, Tours);
    EXPECT_GT(c.lectures, 0);
    EXPECT_EQ(c.manquants, 0);
    EXPECT_EQ(c.tronques, 0);
    EXPECT_EQ(c.melanges, 0);
    EXPECT_EQ(c.reculs, 0);
    // The store's last round and every plate the editor added are in the final file.
    EXPECT_EQ(tourDe(d.Contenu()), Tours);
    EXPECT_EQ(d.RecordsPlaques().size(), std::size_t(Tours + 3));
}

} // namespace
