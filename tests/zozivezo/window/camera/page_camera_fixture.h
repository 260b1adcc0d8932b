/*
 * Builds camera records as raw bytes and gives each test a temporary program folder, filled tables
 * and a shown camera page. A record is random filler with known values written at fixed offsets;
 * setup copies two of them into the tables before the page loads camera 5 from there. The program
 * state, tables, host actions and clock are reached through global functions, so setup replaces
 * what an earlier test left, and teardown takes back the clock and callbacks that point into the
 * fixture.
 */
#pragma once
// The camera page over records built byte by byte, in a program folder with a model list of
// three models (one whose description is missing), two cameras and one recorder.
#include <QTableWidget>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

#include "platform/cp1252.h"
#include "tests/support/fake_clock.h"
#include "tests/support/gui_app.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "libs/store/actions_differees.h"
#include "libs/store/dossiers.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/verrous.h"
#include "zozivezo/window/camera/form_camera.h"
#include "zozivezo/window/camera_apercu.h"

namespace camera_test {

using namespace zr8;
using namespace zr8::test;
namespace fs = std::filesystem;

constexpr std::size_t TailleCamera = 15928;

// Camera 5 "CAM1": model line 0 (MJPEG), MJPEG, on nothing else random where the page writes.
inline std::string RecordCamera(int32_t id, const std::string& libelle)
{
    // Seeded with the id, so the bytes not set below repeat from run to run, while cameras 5 and 6
    // get different filler.
    std::mt19937 alea{uint32_t(id)};
    std::string r = RecordAleatoire(TailleCamera, alea);
    PoseEntier(r, 4, id);
    PoseTexte(r, 8, libelle);
    PoseOctet(r, 39, 1);
    PoseEntier(r, 40, 0);
    PoseEntier(r, 44, 0);
    PoseEntier(r, 48, 1);
    PoseTexte(r, 52, "10.0.0.5");
    PoseTexte(r, 92, "root");
    PoseTexte(r, 113, "pass");
    PoseEntier(r, 134, 80);
    PoseEntier(r, 138, 554);
    PoseEntier(r, 152, 7);
    PoseTexte(r, 156, "c:\\stockage\\" + std::string(libelle == "CAM1" ? "cam1" : "cam2"));
    for (std::size_t o : {412u, 413u, 10929u, 11268u, 11273u, 11375u, 11389u, 11398u, 11403u, 11405u, 11493u, 11494u,
                          11566u, 11687u})
        PoseOctet(r, o, 0);
    PoseOctet(r, 10928, 1);
    PoseOctet(r, 10931, 1);
    PoseTexte(r, 10672, "");
    // Slots are 21 bytes apart: P1 starts at 10932 and P16 at 10932 + 21 * 15 = 11247, so the last
    // slot ends just before byte 11268.
    for (std::size_t i = 0; i < 16; ++i)
        PoseTexte(r, 10932 + 21 * i, "P" + std::to_string(i + 1));
    for (auto [o, v] : std::vector<std::pair<std::size_t, int32_t>>{{11269, 20}, {11274, 0}, {11279, 10000},
                                                                      {11363, 22136}, {11367, 0}, {11371, 0},
                                                                      {11385, 0}, {11390, 0}, {11394, 25}, {11489, 80}})
        PoseEntier(r, o, v);
    PoseTexte(r, 11406, "");
    PoseTexte(r, 11447, "");
    PoseTexte(r, 11468, "");
    PoseTexte(r, 11688, "d:\\bis\\cam1");
    return r;
}

// The explicit length keeps NUL bytes, so a whole record can be compared with the one put in.
inline std::string Octets(const ParametresCamera& c) { return std::string(reinterpret_cast<const char*>(c.octets()), c.Taille); }

class PageCamera : public ::testing::Test {
protected:
    void SetUp() override
    {
        Etat().NomProgramme = "zozivezo";
        Etat().Dossiers = DossiersDe(racine.path());
        Etat().Reglages = ReglagesProgramme{};
        CreeSemaphores();
        fs::create_directories(racine / "DEVICES");
        fs::create_directories(Etat().Dossiers.RepDonnees);
        // Lines in reverse order of their labels: the list shows "Axis" (line 1) first.
        writeFile(racine / "DEVICES" / "modeles.lst", "Zeta MJPEG;zeta.txt\r\nAxis H264;axis.txt\r\nPerdu;absent.txt\r\n");
        writeFile(racine / "DEVICES" / "zeta.txt", "#MJPEG:HTTP\r\n#MP4:RTSP\r\n#CGI_AUDIO:1\r\n");
        writeFile(racine / "DEVICES" / "axis.txt", "#MJPEG:HTTP\r\n#H264:RTSP\r\n#PTZ:1\r\n#CHANNELS:4\r\n");
        // The clearing has to come before the records are put in, or it would wipe them.
        VideTables();
        VideFichesOuvertes();
        SupprimeActionsDifferees();
        TablesParametres& t = Tables();
        fixture = RecordCamera(5, "CAM1");
        Pose(0, fixture);
        Pose(1, RecordCamera(6, "CAM2"));
        t.NbCameras = 2;
        ParametresEnregistreur& e = t.ParametresEnregistreurs[0];
        e.FixeId(1);
        e.FixeNbVoies(8);
        // Indexes start at 0 while Voie() counts from 1: camera 5 is on channel 3, camera 6 on
        // channel 5.
        e.FixeCamerasVoies(2, 5);
        e.FixeCamerasVoies(4, 6);
        e.FixeEncodageVoleeDisponible(1);
        t.NbEnregistreurs = 1;
        t.ParametresPeripheriques[0].FixeIdCamera(5);
        t.ParametresPeripheriques[1].FixeIdCamera(6);
        t.ParametresPeripheriques[1].FixeAdresseIp("10.0.0.6");
        t.NbPeripheriques = 2;
        ConnexionProgramme().ReconnexionApercu = false;
        // These callbacks capture the fixture, so they must not outlive it; TearDown replaces them
        // with empty ones.
        ActionsHoteFiches() = ActionsHote{[this] { ++ficheValidee; }, [this] { ++timerArbre; }, {}, {}};
        setClock(&horloge);
        panelForm.resize(1200, 900);
        page = new TFormCamera(&panelForm);
        page->resize(panelForm.size());
        page->IdDonnees = 5;
        // Needs IdDonnees set first. A failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(page->AfficheDonnees());
        page->show();
    }
    void TearDown() override
    {
        // Deleted while the clock and callbacks are still in place; the page also leaves its
        // parent, so panelForm does not delete it again.
        delete page;
        setClock(nullptr);
        ActionsHoteFiches() = {};
    }
    static void Pose(int index, const std::string& octets)
    {
        std::memcpy(Tables().ParametresCameras[std::size_t(index)].octets(), octets.data(), octets.size());
    }
    // The id must be in the tables, because the search result is used as an index unchecked.
    static const ParametresCamera& Camera(int32_t id) { return Tables().ParametresCameras[std::size_t(ChercheCamera(id))]; }
    static int32_t Voie(int n) { return Tables().ParametresEnregistreurs[0].CamerasVoies(std::size_t(n - 1)); }
    std::string LignesDifferees() const { return readFile(actions_differees::FichierTravail(Etat().Dossiers.RepDonnees)); }

    // Members are built in this order: the application must exist before panelForm, and racine
    // before the two variables made from its path.
    QApplication& application = guiApp();
    TempFolder racine;
    ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    ScopedEnv runtime{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    FakeClock horloge;
    ScriptedMessages messages;
    QWidget panelForm;
    TFormCamera* page = nullptr;
    std::string fixture;
    int ficheValidee = 0;
    int timerArbre = 0;
};

} // namespace camera_test
