// A plan output's command word queued on the pane records reaches the recorder stand-in through
// an idle transport thread: a NETIO output goes through the first pane that shows no plan.
#include <gtest/gtest.h>

#include <memory>

#include "enregistreur_test.h"
#include "transport_fixture.h"
#include "viewer/live/commande_sortie.h"

namespace live_test {
namespace {

class SortieEnregistreur : public TransportTest {
protected:
    void SetUp() override { ASSERT_FALSE(RacineDemo().empty()) << "the demo root"; }

    HorlogeTest horloge;
};

TEST_F(SortieEnregistreur, ANetioOutputWordReachesTheStandIn)
{
    Enregistreur enregistreur("127.0.0.1", 0, dossier / "enregistreur.log");
    ASSERT_TRUE(enregistreur.pret());
    Visu().PortServeur = enregistreur.port();
    NombreVoiesMosaique = 4;
    Voie(0, [](FicheVoie& v) { v.AffichePlan = 1; });
    std::vector<std::unique_ptr<TH_TransportClient>> threads;
    for (int voie = 0; voie < NombreVoies; ++voie)
        threads.push_back(std::make_unique<TH_TransportClient>(false, voie, horloge));

    CommandeSortieVoies("NETIO-DEMO", 1, 1, 0, 0);
    EXPECT_TRUE(enregistreur.attend("command CMD_NETIO;NETIO-DEMO;1;1;1;"));
    EXPECT_EQ(TableVoies[0].DemandeNetio, 0) << "not through the plan pane";
    EXPECT_EQ(enregistreur.compte("command CMD_NETIO;"), 1);
}

} // namespace
} // namespace live_test
