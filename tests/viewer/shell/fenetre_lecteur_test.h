#pragma once
// The main window of a test, on Qt's offscreen platform, in a temporary program folder with the
// shipped language table, the viewer's locks, a bus endpoint, a recorder port and a reload port
// of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "platform/bus/bus.h"
#include "platform/folders.h"
#include "support/gui_app.h"
#include "support/loopback_port.h"
#include "support/temp_folder.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/base/apparence.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/fichiers_demarrage.h"
#include "viewer/base/langues.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/base/sections_critiques.h"

class FenetreLecteurTest : public ::testing::Test {
protected:
    FenetreLecteurTest()
        : racineEnv_("ZR8_ROOT", racine.path().string()), runtimeEnv_("ZR8_RUNTIME_DIR", (racine / "run").string())
    {
        namespace fs = std::filesystem;
        zr8::test::guiApp();
        zr8::ensurePrivateFolder(racine / "run");
        Visu() = EtatVisualisateur{};
        Visu().Dossiers = ConstruitDossiers(racine.path());
        // The recorder and the window's reload listener on ports of the test's own, not the
        // usual ones: panes that start connect to no user's recorder.
        Visu().PortServeur = zr8::test::freeLoopbackPort();
        Visu().PortConfiguration = zr8::test::freeLoopbackUdpPort();
        fs::create_directories(racine / "DONNEES");
        Lecteur().Reinitialise();
        Droits() = DroitsVisu{};
        LookVisu() = Apparence{};
        FinApplication = 0;
        CreeSemaphores();
        fs::copy_file(fs::path(ZR8_SOURCE_DIR) / "viewer/base/langues.csv", racine / "langues.csv");
        ChargeLangues(0, racine.path());
        zr8::bus::Options options;
        options.folder = racine / "run" / "bus";
        bus = std::make_unique<zr8::bus::Bus>(TableSecoursBus(CopieTableMessages::Visualisateur), options);
        Visu().Messages = EnregistreMessages(*bus);
        bus->openEndpoint();
    }
    ~FenetreLecteurTest() override
    {
        fenetre.reset();
        bus->closeEndpoint();
        FermeSemaphores();
        Lecteur().Reinitialise();
        Droits() = DroitsVisu{};
    }

    TLecteurPrincipale& Fenetre(OptionsLecteur options = {})
    {
        options.Bus = bus.get();
        fenetre = std::make_unique<TLecteurPrincipale>(options);
        return *fenetre;
    }

    // The cameras CAM1..CAM<nombre> (number k, key 100 + k, recorder 127.0.0.1).
    static void Cameras(int nombre)
    {
        NombreCameras = nombre;
        for (int k = 1; k <= nombre; ++k) {
            FicheCamera& c = TableCameras[static_cast<std::size_t>(k - 1)];
            c = FicheCamera{};
            std::snprintf(c.NomCamera, sizeof c.NomCamera, "CAM%d", k);
            std::snprintf(c.AdresseEnregistreur, sizeof c.AdresseEnregistreur, "127.0.0.1");
            c.NumeroCamera = k;
            c.CleCamera = 100 + k;
        }
    }

    zr8::test::TempFolder racine;
    std::unique_ptr<zr8::bus::Bus> bus;
    std::unique_ptr<TLecteurPrincipale> fenetre;

private:
    zr8::test::ScopedEnv racineEnv_, runtimeEnv_;
};
