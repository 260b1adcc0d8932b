// Check program (not a test): the live set of panes 0..15 (transport and decode threads, the
// DirectX option off) against the stand-in serving the demo root on the real clock, the overlay
// played by dropping the pictures handed over. Every second it prints each pane's pictures;
// halfway it kills the stand-in and starts it again ten seconds later on the same port, so the
// streams stop and come back. Usage: zr8_verif_decodage_live [seconds, default 120]
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "enregistreur_test.h"
#include "support/loopback_port.h"
#include "support/temp_folder.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/table_voies.h"
#include "viewer/live/decode/th_decode_client.h"
#include "viewer/live/decode/th_transport_client.h"
#include "viewer/live/decode/transports_voies.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

using namespace live_test;

namespace {

constexpr int Voies = 16;

// Takes each pane's pictures (as the overlay threads do) and returns the count since last time.
std::array<int32_t, Voies> Releve()
{
    std::array<int32_t, Voies> images{};
    for (int n = 0; n < Voies; ++n) {
        GardeSectionUnitaire garde(n);
        images[static_cast<std::size_t>(n)] = TableVoies[static_cast<std::size_t>(n)].CompteurImages;
        TableVoies[static_cast<std::size_t>(n)].CompteurImages = 0;
    }
    return images;
}

} // namespace

int main(int argc, char** argv)
{
    const int secondes = argc > 1 ? std::atoi(argv[1]) : 120;
    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv racine("ZR8_ROOT", dossier.path().string());
    zr8::test::ScopedEnv runtime("ZR8_RUNTIME_DIR", (dossier / "run").string());
    CreeSemaphores();
    const uint16_t port = zr8::test::freeLoopbackPort();
    auto enregistreur = std::make_unique<Enregistreur>("127.0.0.1", port, dossier / "enregistreur.log");
    if (RacineDemo().empty() || !enregistreur->pret()) {
        std::fprintf(stderr, "the stand-in did not start\n");
        return 1;
    }
    Visu().PortServeur = port;
    Lecteur().AdresseServeur = "127.0.0.1";
    Lecteur().ModeLive = 1;
    FenetrePrete = 1;
    CopieCamerasDemo(port);

    std::vector<std::unique_ptr<TH_TransportClient>> transports;
    std::vector<std::unique_ptr<TH_DecodeClient>> decodeurs;
    for (int n = 0; n < NombreVoies; ++n) {
        transports.push_back(std::make_unique<TH_TransportClient>(false, n));
        PublieTransportVoie(n, transports.back().get());
        decodeurs.push_back(std::make_unique<TH_DecodeClient>(false, n));
    }
    std::atomic<bool> fin{false};
    std::thread overlay([&] {
        while (!fin) {
            for (FicheVoie& voie : TableVoies)
                voie.Remise.Efface();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    std::printf("second");
    for (int n = 0; n < Voies; ++n)
        std::printf(" %3d", n);
    std::printf("  (pane 1 JPEG, 2 MPEG-4, the others H.264)\n");
    Releve();
    for (int s = 1; s <= secondes; ++s) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        if (s == secondes / 2) {
            enregistreur->tue();
            std::printf("-- stand-in killed\n");
        }
        if (s == secondes / 2 + 10) {
            enregistreur = std::make_unique<Enregistreur>("127.0.0.1", port, dossier / "enregistreur2.log");
            std::printf("-- stand-in started again\n");
        }
        const auto images = Releve();
        std::printf("%6d", s);
        for (int32_t i : images)
            std::printf(" %3d", i);
        std::printf("\n");
        std::fflush(stdout);
    }
    fin = true;
    overlay.join();
    for (auto& d : decodeurs)
        d->Terminate();
    for (auto& t : transports)
        t->Terminate();
    decodeurs.clear();
    for (int n = 0; n < NombreVoies; ++n)
        PublieTransportVoie(n, nullptr);
    transports.clear();
    FermeSemaphores();
    return 0;
}
