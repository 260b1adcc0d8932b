// The camera assignment against the recorder stand-in: the 17 transport threads run while the
// main thread keeps putting other cameras into their panes; every stream request the stand-in
// receives names a whole camera.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "services/recorder/configuration_demo.h"
#include "enregistreur_test.h"
#include "transport_fixture.h"
#include "viewer/shell/arbre/affecte_camera.h"
#include "viewer/panes/liens_arbre.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/verrou_voie.h"

namespace live_test {
namespace {

class AffectationEnregistreur : public TransportTest {
protected:
    void SetUp() override { ASSERT_FALSE(RacineDemo().empty()) << "the demo root with ffmpeg's media"; }
    void TearDown() override { zr8::setClock(nullptr); }
    HorlogeTest horloge;
};

// Names of different lengths, so that a name torn by a concurrent write shows ("CAM7" over
// "ESCALIER" read half-way gives "CAM7LIER").
TEST_F(AffectationEnregistreur, StreamRequestsNameOnlyWholeCamerasWhileCamerasChange)
{
    Enregistreur enregistreur("127.0.0.1", 0, dossier / "enregistreur.log");
    ASSERT_TRUE(enregistreur.pret());
    zr8::setClock(&horloge);
    Lecteur().ModeLive = 1;
    Liens() = {};
    NombreCameras = 16;
    std::set<std::string> noms;
    for (int n = 0; n < 16; ++n) {
        FicheCamera camera;
        std::snprintf(camera.NomCamera, sizeof camera.NomCamera, "%s", LibelleCameraDemo(n).c_str());
        std::snprintf(camera.AdresseEnregistreur, sizeof camera.AdresseEnregistreur, "127.0.0.1");
        camera.PortEnregistreur = enregistreur.port();
        camera.CodecDirect = 2;
        TableCameras[static_cast<std::size_t>(n)] = camera;
        noms.insert(camera.NomCamera);
    }
    std::vector<std::unique_ptr<TH_TransportClient>> threads;
    for (int voie = 0; voie < NombreVoies; ++voie)
        threads.push_back(std::make_unique<TH_TransportClient>(false, voie, horloge));
    // Each round idles the panes (their threads drop the stream), then assigns every pane twice
    // in a row: the second write meets the threads that connect with the first camera's name.
    Visu().PortServeur = enregistreur.port();
    for (int tour = 0; tour < 6; ++tour) {
        for (int voie = 0; voie < NombreVoies; ++voie)
            SousVerrouVoie(voie, [](FicheVoie& v) { v.VoieActive = 0; });
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        for (int fois = 0; fois < 2; ++fois)
            for (int voie = 0; voie < NombreVoies; ++voie)
                AffecteCameraVoie(voie, (voie + tour * 5 + fois * 3) % 16);
        enregistreur.attend("request XNC;", NombreVoies * (tour + 1));
    }
    threads.clear();
    EXPECT_GE(enregistreur.compte("request XNC;"), NombreVoies) << enregistreur.journal().substr(0, 3000);
    EXPECT_EQ(enregistreur.compte("unknown camera"), 0);
    std::istringstream journal(enregistreur.journal());
    const std::regex requete("request XNC;([^;]*);");
    std::string ligne;
    int lues = 0;
    while (std::getline(journal, ligne)) {
        std::smatch m;
        if (!std::regex_search(ligne, m, requete))
            continue;
        ++lues;
        EXPECT_TRUE(noms.count(m[1].str())) << ligne;
    }
    EXPECT_GE(lues, NombreVoies);
}

} // namespace
} // namespace live_test
