#pragma once
// The preview pipeline's objects as the settings window finds them (slot 0, the edited-camera
// object, the analysis and display threads), a camera table, a clock that records the main
// thread's waits, a scripted pinger and a window that counts its cursor and grey pictures.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/clock.h"
#include "platform/ping.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/analysis/th_affichage_reglage.h"
#include "zozivezo/analysis/th_analyse.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "zozivezo/window/camera_apercu.h"

// Sleeps of the main thread are recorded and handed to a hook; other threads sleep for real.
class HorlogeEnregistreuse final : public zr8::Clock {
public:
    int64_t nowMs() override { return maintenant_; }
    void sleepMs(int64_t ms) override;
    std::function<void(int64_t)> SurAttente;
    int NombreAttentes(int64_t ms) const;

private:
    std::thread::id principal_ = std::this_thread::get_id();
    std::atomic<int64_t> maintenant_{1000000};
    std::vector<int64_t> attentes_;
};

class PingeurScripte final : public zr8::Pingeur {
public:
    zr8::ResultatPing Ping(const std::string& adresse, int delaiMs) override;
    zr8::ResultatPing Resultat{true, {}};
    std::vector<std::string> Adresses;
    int DernierDelai = -1;
};

class VueComptee final : public VueApercu {
public:
    void Sablier(bool actif) override { sablier = actif; }
    void EffaceApercu() override { ++gris; }
    bool sablier = false;
    int gris = 0;
};

class BancApercu : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a camera record reachable on the address.
    ParametresCamera& AjouteCamera(int32_t id, const std::string& libelle, const std::string& adresse);
    std::string Journal() const;

    zr8::test::TempFolder racine;
    std::unique_ptr<zr8::test::ScopedEnv> env;
    HorlogeEnregistreuse horloge;
    PingeurScripte pingeur;
    VueComptee vue;
    std::unique_ptr<TH_RecupVideo> apercu;
    std::unique_ptr<TH_RecupVideo> edite;
    std::unique_ptr<TH_analyse> analyse;
    std::unique_ptr<TH_AffichageReglage> affichage;
    std::unique_ptr<ConnexionApercu> connexion;
};
