#pragma once
// What the slow-link playback tests share: a clock that runs 20 times faster than real time
// (its time passes also between sleeps, so that the threads' silence tests see real waits), a
// scripted recorder on 127.0.0.1 that answers each request of a connection with chunks written
// a moment apart, and the viewer's locks and pane table in their start state.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "support/temp_folder.h"
#include "viewer/panes/table_voies.h"
#include "viewer/recordings/th_magneto_adsl_reduit.h"
#include "viewer/recordings/th_recup_magneto_adsl.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

namespace lente_test {

class HorlogeRapide final : public zr8::Clock {
public:
    static constexpr int64_t Facteur = 20;
    int64_t nowMs() override
    {
        const auto reel = std::chrono::steady_clock::now() - debut_;
        return 1000000 + std::chrono::duration_cast<std::chrono::milliseconds>(reel).count() * Facteur;
    }
    void sleepMs(int64_t ms) override
    {
        std::this_thread::sleep_for(std::chrono::microseconds(ms > 0 ? ms * 1000 / Facteur : 1));
    }

private:
    std::chrono::steady_clock::time_point debut_ = std::chrono::steady_clock::now();
};

// A chunk of a reply and the real pause before it.
struct Morceau {
    std::string octets;
    int pauseMs = 5;
};
// Answers request n (from 0, over all connections) with its chunks; none: silence.
using Script = std::function<std::vector<Morceau>(int n, const std::string& requete)>;

class RecorderScripte {
public:
    explicit RecorderScripte(Script script);
    ~RecorderScripte();
    uint16_t port() const { return port_; }
    std::vector<std::string> requetes() const;

private:
    void sert(int client);
    Script script_;
    int ecoute_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> arret_{false};
    mutable std::mutex verrou_;
    std::vector<std::string> requetes_;
    std::thread fil_;
};

class LectureLenteTest : public ::testing::Test {
protected:
    LectureLenteTest()
    {
        CreeSemaphores();
        FinApplication = 0;
        Visu().Mots.ModeDirectX = 0;
        Visu().Mots.ModeMultiSites = 1;
        Visu().Mots.ModeDebug = 1;
        Lecteur().ModeLive = 0;
        Lecteur().LiaisonLente = 1;
        for (FicheVoie& v : TableVoies) {
            v.~FicheVoie();
            new (&v) FicheVoie();
        }
        FixePositionMagneto({.DateMagneto = "14-12-2026", .Heure = 10, .Minute = 0, .Seconde = 0});
    }
    ~LectureLenteTest() override
    {
        Visu().Mots = MotsCommande{};
        Lecteur().LiaisonLente = 0;
        FermeSemaphores();
    }
    template <class F> static auto Lit(int voie, F f)
    {
        GardeSectionUnitaire garde(voie);
        return f(TableVoies[static_cast<std::size_t>(voie)]);
    }
    // Pane `voie` plays camera `camera` of the recorder on 127.0.0.1:port.
    static void Voie(int voie, const char* camera, uint16_t port, int32_t codec = 1)
    {
        Lit(voie, [&](FicheVoie& f) {
            std::snprintf(f.AdresseEnregistreur, sizeof f.AdresseEnregistreur, "127.0.0.1");
            std::snprintf(f.NomCamera, sizeof f.NomCamera, "%s", camera);
            f.PortEnregistreur = port;
            f.CodecEnregistre = codec;
            f.EmplacementAffichage = voie;
            f.LectureActive = 1;
            return 0;
        });
    }
    zr8::test::TempFolder dossierTest;
    zr8::test::ScopedEnv racine{"ZR8_ROOT", dossierTest.path().string()};
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (dossierTest.path() / "run").string()};
    HorlogeRapide horloge;
};

} // namespace lente_test
