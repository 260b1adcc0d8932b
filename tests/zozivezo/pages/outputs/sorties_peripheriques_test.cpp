// The dialogs' list items and the page's copy of the output rows, without widgets.
#include <cstring>
#include <gtest/gtest.h>
#include <random>

#include "fixture_sorties.h"
#include "tests/support/octets_enregistrement.h"
#include "zozivezo/pages/outputs/sorties_peripheriques.h"

namespace {

using namespace zr8::test;

TEST(ItemsSorties, OneItemPerOutputOfEveryDeviceInTableOrder)
{
    // The tables are global to the program, so they are emptied before and after. The first device
    // has no output and adds no item: 4 outputs and 1 make the 5 expected.
    VideTables();
    PosePeripheriqueES(0, 7, "SANS", 3, 0);
    PosePeripheriqueES(1, 5, "PORTE", 2, 4);
    PosePeripheriqueES(2, 9, "GARAGE", 0, 1);
    const auto sorties = ItemsEntreesSorties(false, "Sortie");
    ASSERT_EQ(sorties.size(), 5u);
    const std::string texte = "PORTE               , Sortie   1";
    // The text is padded to 100 characters, and the device id and output number follow it between
    // tabs, where IdItem and NumeroItem find them again.
    EXPECT_EQ(sorties[0], texte + std::string(100 - texte.size(), ' ') + " \t5\t1");
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(IdItem(sorties[std::size_t(n - 1)]), 5);
        EXPECT_EQ(NumeroItem(sorties[std::size_t(n - 1)]), n);
    }
    EXPECT_EQ(IdItem(sorties[4]), 9);
    const auto entrees = ItemsEntreesSorties(true, "Entrée");
    EXPECT_EQ(entrees.size(), 5u) << "3 inputs of SANS, 2 of PORTE";
    EXPECT_EQ(IdItem(entrees[0]), 7);
    EXPECT_EQ(IndexItem(sorties, 5, 3), 2);
    EXPECT_EQ(IndexItem(sorties, 9, 1), 4);
    // The result is 0 and not -1, so a caller cannot tell a missing pair from the first item by
    // the index alone.
    EXPECT_EQ(IndexItem(sorties, 9, 2), 0) << "a pair not in the list: the first item";
    PosePeripheriqueES(3, 11, "ABIME", -4, 2000000000);
    EXPECT_EQ(ItemsEntreesSorties(false, "Sortie").size(), 5u + 136) << "a damaged count lists 136 at most";
    EXPECT_EQ(ItemsEntreesSorties(true, "Entrée").size(), 5u) << "a negative count lists nothing";
    VideTables();
}

// A row naming a deleted device, or a free row, before used rows is dropped and the later rows
// move up whole, bytes beside the fields included; the freed rows at the end are zero bytes.
TEST(LignesSorties, PackingDropsDeadRowsAndKeepsTheOtherBytes)
{
    VideTables();
    PosePeripheriqueES(0, 5, "PORTE", 0, 8);
    std::mt19937 alea(3);
    std::string octets = RecordAleatoire(ParametresTelecommande::Taille, alea);
    // Rows are 41 bytes long from byte 705, so row 3 starts at 705 + 123 = 828. The device id lies
    // 8 bytes into a row and the output number 12.
    const auto ligne = [](int i) { return std::size_t(705 + 41 * i); };
    // Row 1 names a device missing from the table and row 2 is free, which leaves rows 0, 3 and 4
    // to keep.
    const int32_t ids[] = {5, 44, 0, 5, 5};
    // The rows after the fifth get the id 0, or their random bytes would pass for used rows.
    for (int i = 0; i < 132; ++i)
        PoseEntier(octets, ligne(i) + 8, i < 5 ? ids[i] : 0);
    // Each output number is its row index plus 1, so after the packing the numbers 1, 4 and 5 tell
    // which rows were kept.
    for (int i = 0; i < 5; ++i)
        PoseEntier(octets, ligne(i) + 12, i + 1);
    ParametresTelecommande r;
    std::memcpy(r.octets(), octets.data(), octets.size());
    LignesSorties l;
    l.Charge(r);
    EXPECT_FALSE(l.Differe(r));
    EXPECT_EQ(l.Tasse([](int32_t id) { return id == 5; }), 3);
    // The packing changes the copy only; the record keeps its old rows until Ecrit.
    EXPECT_TRUE(l.Differe(r));
    EXPECT_EQ(l.Ligne(0).NumeroSortie, 1);
    EXPECT_EQ(l.Ligne(1).NumeroSortie, 4);
    EXPECT_EQ(l.Ligne(2).NumeroSortie, 5);
    EXPECT_EQ(l.Ligne(3).IdPeripherique, 0);
    // The search covers the first 3 rows and gives the index of the match; the optional last
    // argument is a row to skip. Output 2 is no longer found because its row was dropped.
    EXPECT_EQ(l.Doublon(3, 5, 4), 1);
    EXPECT_EQ(l.Doublon(3, 5, 4, 1), -1) << "the row itself is no duplicate";
    EXPECT_EQ(l.Doublon(3, 5, 2), -1);
    l.Ecrit(r, 3);
    const std::string apres(reinterpret_cast<const char*>(r.octets()), r.Taille);
    EXPECT_EQ(LitEntier(apres, 701), 3);
    EXPECT_EQ(apres.substr(ligne(0), 41), octets.substr(ligne(0), 41));
    EXPECT_EQ(apres.substr(ligne(1), 41), octets.substr(ligne(3), 41)) << "a whole row moves up";
    // Two rows were dropped, so the 127 rows from 5 to 131 now stand at 3 to 129, and rows 130 and
    // 131, 82 bytes, are the ones cleared.
    EXPECT_EQ(apres.substr(ligne(3), 41 * 127), octets.substr(ligne(5), 41 * 127)) << "the free rows move up";
    EXPECT_EQ(apres.substr(ligne(130), 82), std::string(82, '\0')) << "the freed rows";
    EXPECT_EQ(apres.substr(ligne(132)), octets.substr(ligne(132))) << "the tail";
    EXPECT_EQ(apres.substr(0, 701), octets.substr(0, 701));
    VideTables();
}

} // namespace
