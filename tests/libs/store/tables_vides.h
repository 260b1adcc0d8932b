#pragma once
// Empty tables in a program folder of their own (the program INI lives there).
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"

class TablesVides : public ::testing::Test {
protected:
    void SetUp() override
    {
        VideTables();
        Etat().NomProgramme = "zozivezo";
    }
    void TearDown() override { VideTables(); }

    // Recorder 1 with its channel count, camera ids on the first channels and its storage root.
    ParametresEnregistreur& enregistreur(
        int32_t nbVoies, std::initializer_list<int32_t> cameras, const std::string& racineStockage = "d:\\stock")
    {
        t.NbEnregistreurs = 1;
        ParametresEnregistreur& e = t.ParametresEnregistreurs[0];
        e.FixeId(1);
        e.FixeNbVoies(nbVoies);
        e.FixeRepertoireStockage(racineStockage);
        e.FixeNbJoursStockageDefaut(12);
        std::size_t c = 0;
        for (int32_t id : cameras)
            e.FixeCamerasVoies(c++, id);
        return e;
    }
    ParametresCamera& camera(int32_t id, const std::string& libelle)
    {
        ParametresCamera& c = t.ParametresCameras[std::size_t(t.NbCameras++)];
        c.FixeId(id);
        c.FixeLibelle(libelle);
        return c;
    }

    zr8::test::TempFolder racine;
    zr8::test::ScopedEnv env{"ZR8_ROOT", racine.path().string()};
    TablesParametres& t = Tables();
};
