// The viewer's entry run in this process (offscreen, DIRECT) on a fresh copy of the demo folder,
// as ./run-demo.sh prepares it, beside the recorder stand-in serving the demo cameras: without a
// click the 16-pane mosaic shows the 16 demo cameras and every pane decodes pictures. The machine's
// other programs are left out of the viewer's system load, which would otherwise shed the panes.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdio>
#include <string>

#include "platform/qt/fil_principal_qt.h"
#include "services/recorder/configuration_demo.h"
#include "support/charge/sources_processus_seul.h"
#include "support/ports_de_test.h"
#include "support/temp_folder.h"
#include "tools/viewer/pilote_visu.h"
#include "viewer/entree_visu.h"
#include "viewer/live/enregistreur_test.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/table_voies.h"
#include "viewer/shell/application_visu.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/base/sections_critiques.h"

namespace fs = std::filesystem;

namespace {

constexpr int Voies = 16;
// The bound of the whole start: the window, 16 connections and their first key pictures.
constexpr int AttenteMaxMs = 90000;

// The demo folder and the viewer's language table and pane pictures, as scripts/demo copies
// them, the demo configuration, and the recorder record pointed at the stand-in's `port`, its
// other ports the test's own.
bool PrepareRacine(const fs::path& racine, uint16_t port)
{
    fs::copy(fs::path(ZR8_SOURCE_DIR) / "demo", racine, fs::copy_options::recursive);
    fs::copy_file(fs::path(ZR8_SOURCE_DIR) / "viewer/base/langues.csv", racine / "langues.csv");
    if (const fs::path skins = fs::path(ZR8_TEST_BIN_DIR) / "Skins"; fs::is_directory(skins))
        fs::copy(skins, racine / "Skins", fs::copy_options::recursive);
    return EcritConfigurationDemo(racine, {}) && zr8::test::DonnePortsDeTest(racine / "DONNEES", port);
}

// What a pane shows, read under its lock.
struct EtatVoie {
    std::string camera;
    bool active = false;
    bool images = false;
};

EtatVoie LitVoie(int voie)
{
    GardeSectionUnitaire garde(voie);
    const FicheVoie& fiche = TableVoies[size_t(voie)];
    return {fiche.NomCamera, fiche.VoieActive != 0, fiche.CompteurImages > 0};
}

TEST(DemoLive, TheDemoOpensOnSixteenLivePanesWithoutAClick)
{
    live_test::Enregistreur enregistreur("127.0.0.1", 0, fs::path(::testing::TempDir()) / "demo_live_recorder.log");
    ASSERT_TRUE(enregistreur.pret());
    zr8::test::TempFolder racine;
    ASSERT_TRUE(PrepareRacine(racine.path(), enregistreur.port()));
    zr8::test::ScopedEnv racineEnv("ZR8_ROOT", racine.path().string());
    zr8::test::ScopedEnv runtimeEnv("ZR8_RUNTIME_DIR", (racine / "run").string());
    zr8::test::ScopedEnv plateformeEnv("QT_QPA_PLATFORM", "offscreen");
    zr8::test::ScopedEnv messagesEnv("ZR8_MESSAGES", "console");

    int argc = 1;
    char nom[] = "Visualisateur";
    char* argv[] = {nom, nullptr};
    ApplicationVisu application(argc, argv);
    zr8::installeExecutionFilPrincipalQt();
    zr8::test::SourcesProcessusSeul processusSeul(SourcesCpuSysteme());
    RemplaceSourcesCpuSysteme(&processusSeul);

    std::array<EtatVoie, Voies> vues{};
    int32_t mosaique = -1;
    bool fenetreVue = false;
    QTimer echeance, sonde;
    echeance.setSingleShot(true);
    // Closed as the end of the session closes it: the console answers the quit question "Non".
    const auto ferme = [&] {
        sonde.stop();
        if (auto* fenetre = dynamic_cast<TLecteurPrincipale*>(FenetreVisible()))
            fenetre->FermeSansQuestion();
    };
    QObject::connect(&echeance, &QTimer::timeout, ferme);
    SurFenetrePrete(sonde, 200, [&](QWidget*) {
        fenetreVue = true;
        mosaique = Live().MosaiqueCourante;
        bool toutes = true;
        for (int v = 0; v < Voies; ++v) {
            const EtatVoie vue = LitVoie(v);
            vues[size_t(v)].camera = vue.camera;
            vues[size_t(v)].active = vue.active;
            vues[size_t(v)].images = vues[size_t(v)].images || vue.images;
            toutes = toutes && vues[size_t(v)].images;
        }
        if (toutes)
            ferme();
    });
    echeance.start(AttenteMaxMs);
    const int fin = WinMain({"DIRECT"});
    RemplaceSourcesCpuSysteme(nullptr);

    ASSERT_TRUE(fenetreVue) << "the main window opened and its start ended";
    EXPECT_EQ(mosaique, 0) << "the 16-pane mosaic";
    for (int v = 0; v < Voies; ++v) {
        SCOPED_TRACE("pane " + std::to_string(v));
        EXPECT_EQ(vues[size_t(v)].camera, LibelleCameraDemo(v));
        EXPECT_TRUE(vues[size_t(v)].active) << "live";
        EXPECT_TRUE(vues[size_t(v)].images) << "pictures decoded";
    }
    EXPECT_EQ(fin, 0);
    if (HasFailure())
        std::printf("The stand-in's log:\n%s\n", enregistreur.journal().c_str());
}

} // namespace
