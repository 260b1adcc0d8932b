#pragma once
// A program folder with an empty DONNEES folder, fresh tables, no load checks, and the
// program's journal and trace read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixtures.h"
#include "tests/support/temp_folder.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/controles_chargement.h"
#include "libs/store/tables/tables_parametres.h"

class DossierParametres : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(donnees);
        VideTables();
        ControlesChargement() = {};
        Etat().NomProgramme = "zozivezo";
        Etat().Dossiers = {};
        Etat().MemoMessagesCible = nullptr;
        Etat().ModeDebug = 1;
    }
    void TearDown() override
    {
        Etat().ModeDebug = 0;
        ControlesChargement() = {};
        VideTables();
    }

    void ecrit(const std::string& nom, const std::string& octets) { zr8::test::writeFile(donnees / nom, octets); }
    std::string lit(const std::string& nom) const { return zr8::test::readFile(donnees / nom); }
    // Journal lines: the texts alone.
    std::vector<std::string> journal() const { return fixtures::lignesSansHorodatage(racine / "zozivezo.log"); }
    // Trace lines: "text(title)".
    std::vector<std::string> trace() const { return fixtures::lignesSansHorodatage(racine / "zozivezo.txt"); }

    zr8::test::TempFolder racine;
    zr8::test::ScopedEnv env{"ZR8_ROOT", racine.path().string()};
    std::filesystem::path donnees = racine / "DONNEES";
};
