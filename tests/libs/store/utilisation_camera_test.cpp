// Where a camera is used, inputs that drive an alarm rule, and the removal of cameras that lost
// their channel.
#include <gtest/gtest.h>

#include "libs/store/tables/tables_parametres.h"
#include "libs/store/utilisation_camera.h"

namespace {

// Offsets in the records as stored: monitoring panes (recorder id, camera id), plan camera icons
// (camera id at +8) and their count, camera lists of cash registers and of the event points.
constexpr std::size_t VoletEnregistreur = 0, VoletCamera = 4, IconeId = 8, NbIconesCameras = 291;
// Each count is the 4-byte integer just before its list: 73 then 77, 29 then 33.
constexpr std::size_t CamerasCaisse = 77, NbCamerasCaisse = 73, CamerasPoint = 33, NbCamerasPoint = 29;

// Byte offset of pane p on screen s, both from 0: volet(4, 3) = 66 + 4236 + 96 = 4398.
std::size_t volet(std::size_t s, std::size_t p) { return 66 + s * 1059 + p * 32; }
// Icons are 36 bytes apart and start right after their count (291 + 4 = 295); the camera id of the
// 16th is at 295 + 540 + 8 = 843.
std::size_t icone(std::size_t i) { return 295 + i * 36; }

// Builds small tables by hand for the functions under test. The tables are shared by the whole
// program, so they are emptied before and after each test. The helpers append a record and raise
// its count together, which lets a test add several in a row.
class Utilisation : public ::testing::Test {
protected:
    void SetUp() override
    {
        VideTables();
        t.NbMonitorings = 1;
        t.ParametresMonitorings[0].FixeId(1);
    }
    void TearDown() override { VideTables(); }

    // Fills both halves of a pane, recorder 1 and the camera, so that a removal can be seen to
    // clear both.
    void montre(std::size_t ecran, std::size_t p, int32_t camera)
    {
        t.ParametresMonitorings[0].fixeEntierA(volet(ecran, p) + VoletEnregistreur, 1);
        t.ParametresMonitorings[0].fixeEntierA(volet(ecran, p) + VoletCamera, camera);
    }
    // The icon count follows the list given, so plan({}) adds a plan with no counted icon.
    ParametresPlan& plan(std::initializer_list<int32_t> cameras)
    {
        ParametresPlan& p = t.ParametresPlans[std::size_t(t.NbPlans++)];
        std::size_t i = 0;
        for (int32_t id : cameras)
            p.fixeEntierA(icone(i++) + IconeId, id);
        p.fixeEntierA(NbIconesCameras, int32_t(cameras.size()));
        return p;
    }
    ParametresAlarme& alarme()
    {
        ParametresAlarme& a = t.ParametresAlarmes[std::size_t(t.NbAlarmes++)];
        // The count has already been raised, so ids start at 1.
        a.FixeId(t.NbAlarmes);
        return a;
    }
    ParametresCamera& camera(int32_t id)
    {
        ParametresCamera& c = t.ParametresCameras[std::size_t(t.NbCameras++)];
        c.FixeId(id);
        return c;
    }

    TablesParametres& t = Tables();
};

TEST_F(Utilisation, DescriptionCountsEachKind)
{
    montre(0, 0, 7);
    montre(0, 5, 7); // twice on the same screen: one screen
    // The last screen and its last pane, at the far end of the searched range.
    montre(99, 15, 7);
    montre(1, 0, 8);
    plan({7});
    ParametresPlan& p = plan({});
    p.fixeEntierA(icone(15) + IconeId, 7); // the 16th icon is not examined
    // No camera count is set on these two rules, yet both must be found, at the last place of the
    // list and at the first.
    alarme().FixeIdsCameras(99, 7);
    alarme().FixeIdsCameras(0, 7);
    t.ParametresDestinataires[0].FixeIdCameraPreset(7);
    t.ParametresDestinataires[1].FixeIdCameraPreset(7); // beyond the count
    t.NbDestinataires = 1;

    // Screens 0 and 99 make two. Kinds with nothing to report are left out, so an unused camera
    // gives an empty text. So does id 0, although empty panes hold it.
    EXPECT_EQ(DecritUtilisationCamera(7), "2 ecran(s)\r\n1 plan(s)\r\n2 alarme(s)\r\n1 destinataire(s) d'alarme\r\n");
    EXPECT_EQ(DecritUtilisationCamera(8), "1 ecran(s)\r\n");
    EXPECT_EQ(DecritUtilisationCamera(9), "");
    EXPECT_EQ(DecritUtilisationCamera(0), "");
}

TEST_F(Utilisation, InputDrivesAnAlarmOnlyThroughRulesFiringOnIoAlarms)
{
    ParametresAlarme& sansEs = alarme();
    sansEs.FixeToutesEntrees(1); // never counts: the rule does not fire on I/O alarms
    ParametresAlarme& paire = alarme();
    paire.FixeSurAlarmesEs(1);
    // Inputs are stored in pairs, device at the even index and input number at the odd one; this
    // is pair 99.
    paire.FixeEntreesPeripheriques(2 * 99, 4);
    paire.FixeEntreesPeripheriques(2 * 99 + 1, 2);
    EXPECT_TRUE(EntreeUtiliseeParAlarme(4, 2));
    EXPECT_FALSE(EntreeUtiliseeParAlarme(4, 3));
    // The same two numbers the other way round must not match: their order in the pair matters.
    EXPECT_FALSE(EntreeUtiliseeParAlarme(2, 4));
    EXPECT_FALSE(EntreeUtiliseeParAlarme(9, 1));

    ParametresAlarme& toutes = alarme();
    toutes.FixeSurAlarmesEs(1);
    toutes.FixeToutesEntrees(1);
    EXPECT_TRUE(EntreeUtiliseeParAlarme(9, 1));
}

TEST_F(Utilisation, CamerasWithoutChannelLeaveEveryRecord)
{
    t.NbEnregistreurs = 1;
    t.ParametresEnregistreurs[0].FixeId(1);
    t.ParametresEnregistreurs[0].FixeNbVoies(2);
    t.ParametresEnregistreurs[0].FixeCamerasVoies(0, 3);
    t.ParametresEnregistreurs[0].FixeCamerasVoies(5, 7); // beyond the count: no channel
    camera(3);
    camera(7);
    montre(0, 1, 7);
    montre(4, 2, 7);
    montre(4, 3, 3);
    // Ids 5 and, below, 9 have no camera record. They stay where they are: what leaves is a camera
    // in the table that has no channel.
    ParametresPlan& p = plan({7, 5, 3});
    ParametresAlarme& a = alarme();
    a.FixeIdsCameras(0, 3);
    a.FixeIdsCameras(1, 7);
    a.FixeIdsCameras(2, 9);
    a.FixeNbCameras(3);
    t.NbDestinataires = 1;
    t.ParametresDestinataires[0].FixeIdCameraPreset(7);
    t.ParametresDestinataires[0].FixeNumeroPreset(4);
    t.ParametresDestinataires[0].FixeDureePreset(60);
    t.NbCaisses = 1;
    ParametresCaisse& caisse = t.ParametresCaisses[0];
    for (auto [i, id] : {std::pair{0, 3}, {1, 7}, {2, 9}})
        caisse.fixeEntierA(CamerasCaisse + 4 * std::size_t(i), id);
    caisse.fixeEntierA(NbCamerasCaisse, 3);
    t.NbRecoFaces = 1;
    // Tenth place of a list whose count is 0: the id must be cleared even beyond the count, and
    // the count must not become -1.
    t.ParametresRecoFaces[0].fixeEntierA(CamerasPoint + 4 * 9, 7);
    t.ParametresRecoFaces[0].fixeEntierA(NbCamerasPoint, 0); // not below 0

    EXPECT_TRUE(RetireCamerasSansVoie());

    const ParametresMonitoring& m = t.ParametresMonitorings[0];
    // A pane is emptied in place, recorder included, and its neighbours do not move, since a
    // pane's position is its place on the screen.
    for (auto [s, v] : {std::pair{0, 1}, {4, 2}}) {
        EXPECT_EQ(m.entierA(volet(std::size_t(s), std::size_t(v)) + VoletCamera), 0);
        EXPECT_EQ(m.entierA(volet(std::size_t(s), std::size_t(v)) + VoletEnregistreur), 0);
    }
    EXPECT_EQ(m.entierA(volet(4, 3) + VoletCamera), 3);
    // Lists close up instead: 7, 5, 3 becomes 5, 3, 0 and the count goes from 3 to 2. The alarm
    // and the cash register below follow the same rule.
    EXPECT_EQ(p.entierA(icone(0) + IconeId), 5);
    EXPECT_EQ(p.entierA(icone(1) + IconeId), 3);
    EXPECT_EQ(p.entierA(icone(2) + IconeId), 0);
    EXPECT_EQ(p.entierA(NbIconesCameras), 2);
    EXPECT_EQ(a.IdsCameras(0), 3);
    EXPECT_EQ(a.IdsCameras(1), 9);
    EXPECT_EQ(a.IdsCameras(2), 0);
    EXPECT_EQ(a.NbCameras(), 2);
    EXPECT_EQ(t.ParametresDestinataires[0].IdCameraPreset(), 0);
    EXPECT_EQ(t.ParametresDestinataires[0].NumeroPreset(), 0);
    // Camera and preset number go back to 0, but the duration goes from 60 to 5.
    EXPECT_EQ(t.ParametresDestinataires[0].DureePreset(), 5);
    EXPECT_EQ(caisse.entierA(CamerasCaisse), 3);
    EXPECT_EQ(caisse.entierA(CamerasCaisse + 4), 9);
    EXPECT_EQ(caisse.entierA(CamerasCaisse + 8), 0);
    EXPECT_EQ(caisse.entierA(NbCamerasCaisse), 2);
    EXPECT_EQ(t.ParametresRecoFaces[0].entierA(CamerasPoint + 4 * 9), 0);
    EXPECT_EQ(t.ParametresRecoFaces[0].entierA(NbCamerasPoint), 0);
    // The channel table is not changed.
    EXPECT_EQ(t.ParametresEnregistreurs[0].CamerasVoies(5), 7);
}

// With no recorder there is no channel at all, so the camera must leave its pane.
TEST_F(Utilisation, EveryCameraWithoutRecorderLeaves)
{
    camera(3);
    montre(0, 0, 3);
    RetireCamerasSansVoie();
    EXPECT_EQ(t.ParametresMonitorings[0].entierA(volet(0, 0) + VoletCamera), 0);
}

} // namespace
