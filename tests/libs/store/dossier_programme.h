#pragma once
// A program folder of its own for a test: $ZR8_ROOT points to it, with its DONNEES folder, and
// the program journal "zozivezo.log" lands in it.
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "libs/store/etat_programme.h"

class DossierProgramme : public ::testing::Test {
protected:
    zr8::test::TempFolder racine;
    zr8::test::ScopedEnv env{"ZR8_ROOT", racine.path().string()};
    std::filesystem::path donnees = racine / "DONNEES";
    std::filesystem::path utilisateurs = donnees / "utilisateurs_v1.dat";

    void SetUp() override
    {
        Etat().NomProgramme = "zozivezo";
        std::filesystem::create_directory(donnees);
    }
    std::string journal() { return zr8::test::readFile(racine / "zozivezo.log"); }
};
