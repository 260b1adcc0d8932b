// The hour change of a playing pane: its channel plays 10:59, then the minute advance of the
// playback controls moves it to 11:00 while the hour bar asks a recorder stand-in that answers
// each playback query 100 ms late (24 queries). The channel, let go by the advance, opens the
// minute of the position it reads: 11:00, never 10:00 under the label 11:00.
#include "canal_magneto_fixture.h"
#include "support/vue_magneto_inerte.h"

#include "viewer/panes/table_cameras.h"
#include "viewer/recordings/barre_heures.h"
#include "viewer/recordings/controle_magneto.h"

using namespace magneto_test;
using zr8::test::MinuteurInerte;
using zr8::test::VueMagnetoInerte;

namespace {

constexpr int AttenteMsChangementHeure = 60000;

// Writes `minutes` of CAM1 from hh:mm on.
void MinutesCam1(const fs::path& disques, int heure, int premiere, const std::string& minutes)
{
    DescriptionFixture d;
    d.racine = "c:\\rec\\CAM1";
    d.flux = DossierMedia() / "H264.264";
    d.date = Date;
    d.heure = heure;
    d.premiereMinute = premiere;
    d.minutes = *LitMinutesFixture(minutes);
    std::string erreur;
    ASSERT_TRUE(EcritFixture(d, disques, erreur)) << erreur;
}

TEST_F(CanalMagnetoTest, TheNextHourIsWrittenBeforeThePaneIsLetGo)
{
    MinutesCam1(disques(), 10, 0, "P4000");
    MinutesCam1(disques(), 10, 59, "P4000");
    MinutesCam1(disques(), 11, 0, "P4000");
    const auto serveur = EnregistreurCam1(100);
    ASSERT_TRUE(serveur);

    Visu().Mots.EnregistreurLocal = 0;
    NombreCameras = 1;
    FicheCamera& camera = TableCameras[0];
    camera = FicheCamera{};
    std::snprintf(camera.NomCamera, sizeof camera.NomCamera, "CAM1");
    std::snprintf(camera.AdresseEnregistreur, sizeof camera.AdresseEnregistreur, "127.0.0.1");
    std::snprintf(camera.RacineEnregistrement, sizeof camera.RacineEnregistrement, "c:\\rec\\CAM1");
    camera.PortEnregistreur = serveur->Port();
    camera.CodecEnregistre = 2;
    Voie(0, "CAM1", 2);
    Lit(0, [&](FicheVoie& f) {
        std::snprintf(f.NomCamera, sizeof f.NomCamera, "CAM1");
        return f.PortEnregistreur = serveur->Port();
    });
    NombreVoiesMosaique = 1;
    ModifiePositionMagneto([](PositionLecture& q) { q.Minute = 59; });

    VueMagnetoInerte vue;
    MinuteurInerte horlogeTimer;
    FabriqueMinuteurs minuteurs = [](int, bool, std::function<void()>) { return std::make_unique<MinuteurInerte>(); };
    LiensMagneto liens;
    liens.ColoreBarreHeures = [] { ColoreBarreHeures(); };
    // The markers are asked after the hour is set whatever the order; 60 late answers more
    // would only make the test longer.
    liens.ColoreMarqueursMinutes = [](int) {};
    ControleMagneto controle(vue, minuteurs, horlogeTimer, zr8::clock(), liens);
    controle.DemarreLecture();
    Demarre(0);

    // The display timer's advance once the pane has played 10:59.
    ASSERT_TRUE(zr8::test::waitUntil([] { return Terminee(0); }, AttenteMsChangementHeure));
    controle.AvanceMinuteLecture();
    const PositionLecture position = PositionMagneto();
    EXPECT_EQ(position.Heure * 100 + position.Minute, 1100);
    EXPECT_GE(Occurrences(zr8::test::readFile(dossier / "recorder.log"), "control "), 1u) << "the hour bar asked";
    ASSERT_TRUE(zr8::test::waitUntil([] { return Terminee(0); }, AttenteMsChangementHeure));
    canaux.clear();

    const std::string trace = Trace(0);
    EXPECT_NE(trace.find("14-12-2026-10-59."), std::string::npos) << trace;
    EXPECT_NE(trace.find("14-12-2026-11-00."), std::string::npos) << "11:00 played after 10:59";
    EXPECT_EQ(trace.find("14-12-2026-10-00."), std::string::npos) << "10:00 played under 11:00";
    NombreCameras = 0;
}

} // namespace
