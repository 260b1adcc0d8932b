/*
 * Builds, for each test, the process-wide state that the search dialog and the opening of a result
 * work on. The constructor creates the run folder and the locks, resets the reader and viewer
 * globals, fills the camera and pane tables, ties the opening links, and makes the playback
 * controller last. An opened result comes back through those links: the date lands in the
 * fixture's own view, and the mosaic code goes on to the mosaic choice. The destructor lets the
 * controller go first, then clears the links and globals, and closes the locks at the end.
 */
#pragma once
// What the search dialog's widget tests share: a site of ten cameras (CAM1 MJPEG, the others
// H.264) in the data folder and the viewer's camera table, the pane table and locks in their
// start state, playback controls without timers or widgets, and scripted message boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>
#include <memory>
#include <new>

#include "tests/support/recherche/parametres_fixture.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "support/gui_app.h"
#include "support/scripted_messages.h"
#include "support/vue_magneto_inerte.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/recordings/controle_magneto.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/search/ouverture_resultat.h"
#include "viewer/shell/arbre/choix_mosaique.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

namespace recherche_test {
using zr8::test::MinuteurInerte;
using zr8::test::VueMagnetoInerte;

class EnvironnementRecherche : public ::testing::Test {
protected:
    EnvironnementRecherche()
    {
        zr8::ensurePrivateFolder(dossier / "run");
        CreeSemaphores();
        Lecteur().Reinitialise();
        Lecteur().ModeLive = 0;
        Visu() = EtatVisualisateur{};
        Visu().Mots.EnregistreurLocal = 1;
        Visu().Dossiers.DossierDonnees = dossier / "DONNEES";
        // CAM1 alone is given a codec here; the others keep the defaults of Camera. The loop keeps
        // ids and cameras in step, 1 to 10.
        std::vector<Camera> cameras{{1, "CAM1", true, 1}};
        std::vector<int32_t> ids{1};
        for (int i = 2; i <= 10; ++i) {
            cameras.push_back({i, "CAM" + std::to_string(i)});
            ids.push_back(i);
        }
        Site(dossier / "DONNEES", cameras, RecordEnregistreur(ids, 10, 6000));
        // Destroying and rebuilding each pane in place gives every member its initial value,
        // whatever the previous test left, and does not need the type to be assignable.
        for (FicheVoie& v : TableVoies) {
            v.~FicheVoie();
            new (&v) FicheVoie();
        }
        // Must come before the loop, since CameraTable writes at this index: CAM1 lands in entry 0
        // and CAM10 in entry 9.
        NombreCameras = 0;
        for (const Camera& c : cameras)
            CameraTable(c.nom, c.codec);
        // A position away from the fixture day, so that a test can tell an opening that moved it
        // from one that did not.
        FixePositionMagneto({.DateMagneto = "01-01-2026", .Heure = 3, .Minute = 4, .Seconde = 5});
        // The link captures this fixture, so it must not outlive it; the destructor replaces the
        // links with empty ones.
        LiensOuvertureResultat().FixeDateMagneto = [this](std::chrono::year_month_day d) { vue.date = d; };
        // The main window's mosaic choice, as the viewer ties it to the opening.
        LiensOuvertureResultat().ChoisitMosaique = [](int code) { ChoisitMosaique(code, 0, 0); };
        controle = std::make_unique<ControleMagneto>(
            vue, [](int, bool, std::function<void()>) { return std::make_unique<MinuteurInerte>(); }, horlogeTimer,
            zr8::clock());
    }
    ~EnvironnementRecherche() override
    {
        // Released while the links, the viewer state and the locks still exist.
        controle.reset();
        LiensOuvertureResultat() = {};
        NombreCameras = 0;
        Visu() = EtatVisualisateur{};
        FermeSemaphores();
    }
    static void CameraTable(const std::string& nom, int32_t codec)
    {
        // The entry is cleared before it is filled, so nothing of an earlier test's camera
        // remains; snprintf cuts a long name and still ends it with a zero.
        FicheCamera& c = TableCameras[static_cast<std::size_t>(NombreCameras++)];
        c = FicheCamera{};
        std::snprintf(c.NomCamera, sizeof c.NomCamera, "%s", nom.c_str());
        std::snprintf(c.AdresseEnregistreur, sizeof c.AdresseEnregistreur, "127.0.0.1");
        std::snprintf(c.RacineEnregistrement, sizeof c.RacineEnregistrement, "c:\\rec\\%s", nom.c_str());
        c.CodecEnregistre = codec;
    }

    QApplication& application = zr8::test::guiApp();
    // Declared before the two environment variables built from its path. Members are destroyed in
    // reverse order, so the folder also outlives both.
    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (dossier / "run").string()};
    zr8::test::ScopedEnv lecteurs{"ZR8_DRIVES", (dossier / "drives").string()};
    zr8::test::ScriptedMessages messages;
    VueMagnetoInerte vue;
    MinuteurInerte horlogeTimer;
    std::unique_ptr<ControleMagneto> controle;
};

} // namespace recherche_test
