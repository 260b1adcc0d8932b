#pragma once
// What the transport tests share: a clock the test moves (sleeps are recorded and last 1 ms of
// real time), and a fixture with the viewer's locks, traces on in a fresh program folder, the
// pane table and the shared values back to their start state.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "support/temp_folder.h"
#include "viewer/panes/table_voies.h"
#include "viewer/live/decode/th_transport_client.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/base/etape_thread.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/base/trace_visu.h"

namespace live_test {

class HorlogeTest final : public zr8::Clock {
public:
    int64_t nowMs() override { return now_.load(); }
    void sleepMs(int64_t ms) override
    {
        std::function<void(int64_t)> crochet;
        {
            std::lock_guard<std::mutex> garde(verrou_);
            if (ms >= 100)
                attentes_.push_back(ms);
            crochet = crochet_;
        }
        if (crochet)
            crochet(ms);
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        else
            std::this_thread::yield();
    }
    void avance(int64_t ms) { now_ += ms; }
    // The waits of 100 ms or more, in order.
    std::vector<int64_t> attentes()
    {
        std::lock_guard<std::mutex> garde(verrou_);
        return attentes_;
    }
    // Called on every sleep, on the sleeping thread.
    void crochet(std::function<void(int64_t)> f)
    {
        std::lock_guard<std::mutex> garde(verrou_);
        crochet_ = std::move(f);
    }

private:
    std::atomic<int64_t> now_{1000000000};
    std::mutex verrou_;
    std::vector<int64_t> attentes_;
    std::function<void(int64_t)> crochet_;
};

class TransportTest : public ::testing::Test {
protected:
    TransportTest()
        : racine_("ZR8_ROOT", dossier.path().string()), runtime_("ZR8_RUNTIME_DIR", (dossier / "run").string())
    {
        CreeSemaphores();
        FinApplication = 0;
        Visu().Mots.ModeDebug = 1;
        Visu().Mots.ModeMultiSites = 0;
        Visu().PortServeur = 0;
        Lecteur().AdresseServeur = "127.0.0.1";
        Lecteur().LiaisonLente = 0;
        NombreVoiesMosaique = 16;
        for (FicheVoie& v : TableVoies) {
            v.~FicheVoie();
            new (&v) FicheVoie();
        }
    }
    ~TransportTest() override
    {
        Visu().Mots.ModeDebug = 0;
        Visu().Mots.ModeMultiSites = 0;
        Lecteur().AdresseServeur.clear();
        FermeSemaphores();
    }

    // Changes pane `n` under its lock.
    template <class F> static void Voie(int n, F change)
    {
        GardeSectionUnitaire garde(n);
        change(TableVoies[static_cast<std::size_t>(n)]);
    }
    // Reads pane `n` under its lock.
    template <class F> static auto Lit(int n, F lecture)
    {
        GardeSectionUnitaire garde(n);
        return lecture(TableVoies[static_cast<std::size_t>(n)]);
    }
    static void Camera(int n, const char* nom, const std::string& adresse, int32_t port, int32_t codec = 2)
    {
        Voie(n, [&](FicheVoie& v) {
            std::snprintf(v.NomCamera, sizeof v.NomCamera, "%s", nom);
            std::snprintf(v.AdresseEnregistreur, sizeof v.AdresseEnregistreur, "%s", adresse.c_str());
            v.PortEnregistreur = port;
            v.CodecDirect = codec;
            v.VoieActive = 1;
        });
    }
    static int32_t Remplissage(TH_TransportClient& t)
    {
        GardeSectionUnitaire garde(t.Voie);
        return t.Remplissage;
    }
    std::string Trace(int voie) { return zr8::test::readFile(FichierTrace(voie, TH_TransportClient::UniteTrace)); }

    zr8::test::TempFolder dossier;

private:
    zr8::test::ScopedEnv racine_, runtime_;
};

// Ends the running transport threads of a test on the real clock, then puts the locks, the
// server address and the pane table back to their start state.
inline void ArreteTransports(std::vector<std::unique_ptr<TH_TransportClient>>& threads)
{
    for (auto& t : threads)
        t->Terminate();
    for (auto& t : threads)
        EXPECT_TRUE(t->WaitFor(10000));
    threads.clear();
    FermeSemaphores();
    Lecteur().AdresseServeur.clear();
    for (FicheVoie& v : TableVoies) {
        v.~FicheVoie();
        new (&v) FicheVoie();
    }
}

} // namespace live_test
