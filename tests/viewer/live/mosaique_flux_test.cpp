// A mosaic change while the 17 live transport threads stream the demo's 16 cameras from the
// recorder stand-in: every pane is idle before any name changes, the panes that leave the
// mosaic ask for nothing more, and the four panes of the new mosaic ask for their new cameras
// once each.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "services/recorder/configuration_demo.h"
#include "consommateur_flux.h"
#include "enregistreur_test.h"
#include "support/attente.h"
#include "support/loopback_port.h"
#include "transport_fixture.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/shell/arbre/choix_mosaique.h"

namespace live_test {
namespace {

using zr8::test::waitUntil;

// The real clock; the main thread's waits first call a hook.
class HorlogeGuettee final : public zr8::Clock {
public:
    int64_t nowMs() override { return reel_.nowMs(); }
    void sleepMs(int64_t ms) override
    {
        if (std::this_thread::get_id() == principal_ && crochet)
            crochet(ms);
        reel_.sleepMs(ms);
    }
    std::function<void(int64_t)> crochet;

private:
    zr8::SystemClock reel_;
    std::thread::id principal_ = std::this_thread::get_id();
};

// The demo cameras in the camera table, keys 1..16, as the database fills it.
void TableDemo(uint16_t port)
{
    NombreCameras = 16;
    for (int k = 1; k <= 16; ++k) {
        FicheCamera& c = TableCameras[static_cast<std::size_t>(k - 1)];
        c = FicheCamera{};
        std::snprintf(c.NomCamera, sizeof c.NomCamera, "%s", LibelleCameraDemo(k - 1).c_str());
        std::snprintf(c.AdresseEnregistreur, sizeof c.AdresseEnregistreur, "127.0.0.1");
        c.PortEnregistreur = port;
        c.NumeroCamera = k;
        c.CleCamera = k;
        c.CodecDirect = k == 2 ? 1 : k == 3 ? 0 : 2;
        c.FluxJpeg = k == 2;
    }
}

std::string Flux(int camera)
{
    return "live stream of " + LibelleCameraDemo(camera - 1) + "\n";
}

class MosaiqueFlux : public TransportTest {};

TEST_F(MosaiqueFlux, PanesGoIdleBeforeTheirNamesChangeAndLeavingPanesAskForNothing)
{
    ASSERT_FALSE(RacineDemo().empty());
    Enregistreur enregistreur("127.0.0.1", zr8::test::freeLoopbackPort(), dossier / "enregistreur.log");
    ASSERT_TRUE(enregistreur.pret());
    Visu().PortServeur = enregistreur.port();
    Lecteur().ModeLive = 1;
    TableDemo(enregistreur.port());
    HorlogeGuettee horloge;
    zr8::setClock(&horloge);
    std::vector<std::unique_ptr<TH_TransportClient>> threads;
    for (int n = 0; n < NombreVoies; ++n)
        threads.push_back(std::make_unique<TH_TransportClient>(false, n));
    {
        Consommateur consommateur(threads);
        for (int i = 0; i < 16; ++i)
            Live().MemoireMosaique[static_cast<std::size_t>(i)] = i + 1;
        ChoisitMosaique(0, 1, 0);
        ASSERT_TRUE(enregistreur.attend("live stream of ", 16));

        // The four-pane mosaic of the cameras 13 to 16; at the main thread's first wait every pane is idle
        // and still has its old camera.
        for (int i = 0; i < 4; ++i)
            Live().MemoireMosaique[static_cast<std::size_t>(i)] = 13 + i;
        int attentes = 0;
        bool inactivesAvantNoms = false;
        horloge.crochet = [&](int64_t) {
            if (attentes++ > 0)
                return;
            inactivesAvantNoms = true;
            for (int n = 0; n < 16; ++n)
                Lit(n, [&](const FicheVoie& v) {
                    if (v.VoieActive || v.NomCamera != LibelleCameraDemo(n))
                        inactivesAvantNoms = false;
                    return 0;
                });
        };
        ChoisitMosaique(2, 1, 0);
        horloge.crochet = nullptr;
        EXPECT_TRUE(inactivesAvantNoms);
        EXPECT_TRUE(waitUntil([&] {
            for (int camera = 13; camera <= 16; ++camera)
                if (enregistreur.compte(Flux(camera)) < 2)
                    return false;
            return true;
        })) << enregistreur.journal();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        for (int camera = 1; camera <= 16; ++camera)
            EXPECT_EQ(enregistreur.compte(Flux(camera)), camera <= 12 ? 1 : 2) << LibelleCameraDemo(camera - 1);
        EXPECT_EQ(enregistreur.compte("unknown camera"), 0);
    }
    for (auto& t : threads)
        t->Terminate();
    for (auto& t : threads)
        EXPECT_TRUE(t->WaitFor(10000));
    zr8::setClock(nullptr);
    NombreCameras = 0;
    Live().MemoireMosaique.fill(-1);
    Lecteur().ModeLive = 0;
}

} // namespace
} // namespace live_test
