#pragma once
// A DONNEES folder for camera-database builds, the build's context and its result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fichiers_bdd.h"
#include "support/temp_folder.h"
#include "viewer/panes/bdd/base_cameras.h"
#include "viewer/panes/table_cameras.h"

// A record of the record library from bytes built by the tests.
template <class R>
R EnRecord(const std::string& octets)
{
    R r;
    std::memcpy(r.octets(), octets.data(), std::min(octets.size(), R::Taille));
    return r;
}

class BddFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        donnees = dossier.path() / "DONNEES";
        std::filesystem::create_directories(donnees / "PLANS");
        contexte.Donnees = donnees;
        contexte.Plans = donnees / "PLANS";
        contexte.ResoudHote = [](const std::string& hote) { return hote == "zr8.test" ? std::string("127.0.0.5") : hote; };
    }
    void Ecrit(const std::string& nom, const std::vector<std::string>& records)
    {
        zr8::test::EcritRecords(donnees / nom, records);
    }
    void Construit() { ConstruitBdd(contexte, resultat); }
    // The labels of the camera table in order.
    static std::vector<std::string> NomsCameras()
    {
        std::vector<std::string> noms;
        for (int32_t i = 0; i < NombreCameras; ++i)
            noms.emplace_back(TableCameras[i].NomCamera);
        return noms;
    }
    // The node captions of branch `b`'s children.
    std::vector<std::string> Enfants(std::size_t b) const
    {
        std::vector<std::string> noms;
        for (const NoeudArbre& n : resultat.Branches.at(b).Enfants)
            noms.push_back(n.Legende);
        return noms;
    }

    zr8::test::TempFolder dossier;
    std::filesystem::path donnees;
    ContexteBdd contexte;
    ResultatBdd resultat;
};
