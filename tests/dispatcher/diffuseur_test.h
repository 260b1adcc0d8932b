/*
 * Routes datagrams through AiguilleDatagramme with no socket and no real message bus. Route
 * empties the recorder, hands the text and sender address to the router, and returns a copy of
 * what was posted during that call, in posting order. The recorder turns each numeric id back into
 * its message through the same table the router is given. The state and the files in DONNEES last
 * from one Route call to the next within a test.
 */
#pragma once
// A bus stand-in that records what the dispatcher posts, and a routing fixture over a
// temporary program folder with its DONNEES.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dispatcher/aiguillage.h"
#include "tests/support/dispatcher/message_recu.h"
#include "tests/support/fake_clock.h"
#include "tests/support/temp_folder.h"

class DiffuseurTest : public Diffuseur {
public:
    explicit DiffuseurTest(const IdsMessages& ids) : ids_(ids) {}
    void DiffuseMessage(uint32_t id, uint32_t wParam, uint32_t lParam) override
    {
        auto message = ids_.trouve(id);
        // A failed ASSERT returns from this void method, so an unknown id fails the test and is
        // not recorded.
        ASSERT_TRUE(message) << "id " << id << " is not in the table";
        recus.push_back({*message, wParam, lParam});
    }
    std::vector<MessageRecu> recus;

private:
    // Held by reference, so the table must outlive the recorder: the fixture declares ids before
    // diffuseur.
    const IdsMessages& ids_;
};

class Aiguillage : public ::testing::Test {
protected:
    Aiguillage()
    {
        std::filesystem::create_directories(dossier.path() / "DONNEES");
        etat.DossierProgramme = dossier.path();
        etat.DossierDonnees = dossier.path() / "DONNEES";
        etat.CamerasDispatch = {{"Entree", 3}, {"Parking", 7}, {"Zero", 0}};
        etat.PlansDispatch = {{{"Parking"}, {}, 1}, {{"Entree"}, {"PORTE-2"}, 2}};
        etat.SitesDispatch = {{"NORD", "127.0.0.2"}, {"SUD", "127.0.0.3"}};
    }

    std::vector<MessageRecu> Route(const std::string& recu, const std::string& expediteur = "127.0.0.1")
    {
        diffuseur.recus.clear();
        AiguilleDatagramme(contexte, recu, expediteur);
        return diffuseur.recus;
    }
    std::string Donnees(const std::string& nom) const { return zr8::test::readFile(etat.DossierDonnees / nom); }
    bool ExisteDonnees(const std::string& nom) const { return std::filesystem::exists(etat.DossierDonnees / nom); }

    zr8::test::TempFolder dossier;
    // The journal of a name not found goes to the test's folder.
    zr8::test::ScopedEnv racine{"ZR8_ROOT", dossier.path().string()};
    EtatDispatch etat;
    // A registration that returns 0 leaves the fallback ids in place.
    IdsMessages ids = EnregistreMessages([](std::string_view, uint32_t) { return 0u; },
                                         CopieTableMessages::Dispatcheur);
    DiffuseurTest diffuseur{ids};
    zr8::test::FakeClock horloge;
    ContexteDispatch contexte{etat, diffuseur, ids, horloge, 1};
};
