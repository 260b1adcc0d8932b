// Which configuration files the stand-in hands out from its own root: files of the root and
// below DONNEES only, found without regard to case; ".." and other folders refused; a missing
// file is told apart from a refused one (its length is then 0).
#include <gtest/gtest.h>

#include "services/recorder/fichiers_racine.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

TEST(FichiersRacine, OnlyTheRootAndItsDataFolder)
{
    zr8::test::TempFolder racine;
    fs::create_directories(racine / "DONNEES" / "PLANS");
    fs::create_directories(racine / "DEVICES");
    for (const char* f : {"leo.txt", "DONNEES/cameras_v1.dat", "DONNEES/PLANS/rdc.bmp", "DEVICES/x.ini"})
        zr8::test::writeFile(racine / f, "x");
    struct Cas {
        const char* chemin;
        const char* local; // nullptr: no file
        bool refuse;
    };
    const Cas cas[] = {
        {".\\leo.txt", "leo.txt", false},
        {".\\donnees\\CAMERAS_V1.DAT", "DONNEES/cameras_v1.dat", false},
        {".\\DONNEES\\PLANS\\rdc.bmp", "DONNEES/PLANS/rdc.bmp", false},
        {".\\DONNEES\\absent.dat", nullptr, false},
        {".\\DEVICES\\x.ini", nullptr, true},
        {".\\DONNEES\\..\\leo.txt", nullptr, true},
        {".\\..\\leo.txt", nullptr, true},
        {"c:\\zr8\\leo.txt", nullptr, true},
        {".\\", nullptr, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin);
        const FichierRacine f = FichierSousRacine(c.chemin, racine.path());
        EXPECT_EQ(f.refuse, c.refuse);
        ASSERT_EQ(f.local.has_value(), c.local != nullptr);
        if (f.local) {
            EXPECT_TRUE(fs::equivalent(*f.local, racine / c.local));
        }
    }
    EXPECT_TRUE(FichierSousRacine(".\\leo.txt", fs::path()).refuse) << "no root, nothing served";
}
