// The fixture writer's protected minutes and OMC tickets read back by the player film export:
// the film of a protected hour, with the password, is the film of the same hour written open,
// and ffprobe reads its body; the OMC records become ticket lines.
#include <gtest/gtest.h>

#include "tests/support/recorder/media_test.h"
#include "services/recorder/fixtures_minutes.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"
#include "viewer/export/film_lecteur.h"
#include "libs/recordings/protection_minutes.h"

namespace fs = std::filesystem;
namespace ch = std::chrono;
using zr8::test::readFile;

namespace {

TEST(FixtureProtegee, ProtectedHourExportsAsTheOpenOne)
{
    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (dossier / "run").string()};
    zr8::test::ScopedEnv disques{"ZR8_DRIVES", (dossier / "drives").string()};
    zr8::test::ScriptedMessages boites;
    ASSERT_TRUE(recorder_test::FaitMedia(dossier / "media", "CAM1", ".264"));
    std::string erreur;
    std::vector<CameraFilm> cameras(2);
    // The two hours differ in root folder and password alone; media, minutes and OMC records are
    // the same, which is what makes the byte comparison of the films meaningful.
    for (const char* nom : {"open", "protected"}) {
        DescriptionFixture d;
        d.racine = std::string("c:\\rec\\") + nom;
        d.flux = dossier / "media/CAM1.264";
        d.date = "14-12-2026";
        d.heure = 10;
        // Two minutes, a full one and one of 2000 ms, which is why the export below runs from
        // 10:00 to 10:01, end minute included.
        d.minutes = *LitMinutesFixture("F,P2000");
        d.annexes = {"omc"};
        d.motDePasse = nom == std::string("open") ? "" : "secret";
        ASSERT_TRUE(EcritFixture(d, dossier / "drives", erreur)) << erreur;
    }
    const fs::path mdp = dossier / "drives/c/rec/protected/14-12-2026/10/14-12-2026-10-00.mdp";
    EXPECT_EQ(fs::file_size(mdp), TailleFichierProtection);
    EXPECT_FALSE(fs::exists(dossier / "drives/c/rec/open/14-12-2026/10/14-12-2026-10-00.mdp"));

    ContexteExport contexte;
    contexte.DossierDonnees = dossier.path();
    contexte.Acces.ModeLocal = true;
    contexte.Acces.MotDePasse = "secret";
    // Names the film after the camera, so the two exports and their side files do not overwrite
    // each other. contexte is captured by reference: a password changed later applies to the next
    // call.
    const auto film = [&](const char* nom) {
        CameraFilm camera;
        camera.RacineEnregistrement = std::string("c:\\rec\\") + nom;
        camera.CodecExport = 2;
        camera.CaisseOmcLiee = 1;
        DemandeFilm demande{&camera, {ch::year{2026} / 12 / 14, 10, 0, 0, 10, 1, 0}, false, true,
                            (dossier / (std::string(nom) + ".264")).string()};
        EXPECT_EQ(ExportFilmLecteur(demande, contexte), 0);
        return readFile(demande.Chemin);
    };
    // The open hour is exported with the password set too, which must make no difference to it.
    const std::string ouvert = film("open");
    EXPECT_EQ(film("protected"), ouvert);
    // 1550 pictures fit 25 a second: 1500 for the full minute and 50 for the 2000 ms.
    EXPECT_EQ(recorder_test::Sonde(dossier / "open.264", "h264"), "160,96,1550");
    // The first ticket sits at half of each minute, 30000 of 60000 and 1000 of 2000; the latter
    // becomes 60000 + 1000 = 61000.
    EXPECT_EQ(readFile(dossier / "open.msr"), "30000;1;PAIN 1.20;\r\n31000;13;TOTAL 1.20;\r\n"
                                              "61000;1;PAIN 1.20;\r\n62000;13;TOTAL 1.20;\r\n")
        << "the second minute's tickets 60,000 ms after the first's";
    contexte.Acces.MotDePasse = "autre";
    // The export still returns 0 with the wrong password, as the check inside the lambda requires;
    // only the content tells.
    EXPECT_NE(film("protected"), ouvert) << "a wrong password leaves the bytes shifted";
}

} // namespace
