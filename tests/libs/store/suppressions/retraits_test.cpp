// Removal of records with the clean-up of the other tables.
#include <gtest/gtest.h>

#include "octets_tables.h"
#include "libs/store/suppressions/retrait_objets.h"
#include "libs/store/tables/tables_parametres.h"

using namespace zr8::test;

namespace {

// The removals tested here take the index of a record, while the references to clean hold its id.
// The records are numbered so that the two differ, which exposes a mix-up.
class Retraits : public ::testing::Test {
protected:
    TablesParametres& t = Tables();
    void SetUp() override { VideTables(); }
    void TearDown() override { VideTables(); }
};

TEST_F(Retraits, CameraRecordLeavesItsTableAndItsReferences)
{
    // The table is filled to its 120 places so that the move up reaches the very last slot. Index
    // i holds id i + 1.
    for (int i = 0; i < 120; ++i) {
        t.ParametresCameras[std::size_t(i)].FixeId(i + 1);
        t.ParametresCameras[std::size_t(i)].FixeLibelle("CAM" + std::to_string(i + 1));
    }
    t.NbCameras = 120;
    // The rule names id 6, the camera at index 5.
    t.ParametresAlarmes[0].FixeIdsCameras(0, 6);
    t.ParametresAlarmes[0].FixeNbCameras(1);
    t.NbAlarmes = 1;
    RetireCamera(5);
    EXPECT_EQ(t.NbCameras, 119);
    // Index 5 now holds the former index 6, id 7. Id 120 ends at 118, and slot 119 is cleared so
    // that no copy of the last camera remains.
    EXPECT_EQ(t.ParametresCameras[5].Id(), 7);
    EXPECT_EQ(t.ParametresCameras[118].Id(), 120);
    EXPECT_TRUE(MemesOctets(t.ParametresCameras[119], RecordVide(15928)));
    EXPECT_EQ(t.ParametresAlarmes[0].NbCameras(), 0);

    RetireCamera(119); // beyond the count: nothing
    EXPECT_EQ(t.NbCameras, 119);
}

// A device goes in two steps: the first cleans cameras, plans and rules and clears the record, the
// second frees the recipients and lowers the count. The state is checked after each.
TEST_F(Retraits, DeviceResetsItsCamerasPlansRulesThenRecipients)
{
    constexpr int32_t D = 4;
    t.ParametresPeripheriques[0].FixeId(3);
    t.ParametresPeripheriques[1].FixeId(D);
    t.NbPeripheriques = 2;
    std::string cam = RecordVide(15928);
    PoseEntier(cam, 4, 1);
    PoseTexte(cam, 8, "ENTREE");
    PoseEntier(cam, 10525, D);
    PoseTexte(cam, 10529, "192.168.1.9");
    // Both bytes start away from the value 1 they are expected to be reset to, so a missing reset
    // shows.
    PoseOctet(cam, 10570, 5);
    PoseOctet(cam, 10571, 0);
    Pose(t.ParametresCameras[0], cam);
    t.NbCameras = 1;
    std::string plan = RecordVide(5871);
    // Command icons are 41 bytes apart and state icons 36, each with the device id at +8. The
    // device is both first and last in the command list, so one entry has to move up and two have
    // to go.
    PoseListe(plan, 875 + 8, 41, {D, 3, D}, 871);
    PoseListe(plan, 1535 + 8, 36, {D}, 1531);
    Pose(t.ParametresPlans[0], plan);
    t.NbPlans = 1;
    std::string alarme = RecordVide(7331);
    PoseListe(alarme, 1120, 8, {D, 3, D}, 2015); // (device, input) pairs
    Pose(t.ParametresAlarmes[0], alarme);
    t.NbAlarmes = 1;
    std::string dest = RecordVide(5368);
    PoseEntier(dest, 340, D);
    PoseEntier(dest, 344, 2);
    PoseEntier(dest, 348, 1);
    PoseEntier(dest, 352, 9);
    PoseEntier(dest, 356, 1);
    Pose(t.ParametresDestinataires[0], dest);
    t.NbDestinataires = 1;

    // This is the index 1, not the id 4.
    RetirePeripherique(1);
    EXPECT_EQ(t.NbPeripheriques, 2) << "the count drops with the recipients' step";
    std::string camAttendue = cam;
    PoseEntier(camAttendue, 10525, 0);
    PoseOctet(camAttendue, 10529, 0); // the text emptied, its old bytes after the NUL kept
    PoseOctet(camAttendue, 10570, 1);
    PoseOctet(camAttendue, 10571, 1);
    EXPECT_TRUE(MemesOctets(t.ParametresCameras[0], camAttendue));
    std::string planAttendu = RecordVide(5871);
    PoseListe(planAttendu, 875 + 8, 41, {3}, 871);
    PoseEntier(planAttendu, 1531, 0);
    EXPECT_TRUE(MemesOctets(t.ParametresPlans[0], planAttendu));
    std::string alarmeAttendue = RecordVide(7331);
    PoseListe(alarmeAttendue, 1120, 8, {3}, 2015);
    EXPECT_TRUE(MemesOctets(t.ParametresAlarmes[0], alarmeAttendue));
    // The slot is already empty here although the count still includes it.
    EXPECT_TRUE(MemesOctets(t.ParametresPeripheriques[1], RecordVide(27803)));

    // The second step takes the id, because the record that held it was cleared by the first.
    LibereSortiesPeripherique(D);
    EXPECT_EQ(t.NbPeripheriques, 1);
    std::string destAttendu = RecordVide(5368);
    // The output fields at 340, 344 and 348 fall to 0, while the value at 352 goes from 9 to 2 and
    // the one at 356 is kept.
    PoseEntier(destAttendu, 352, 2);
    PoseEntier(destAttendu, 356, 1);
    EXPECT_TRUE(MemesOctets(t.ParametresDestinataires[0], destAttendu));
}

// Removing a plan has three effects to check: later plans move up, buttons leading to it leave the
// other plans, and panes showing it are set to 0.
TEST_F(Retraits, PlanClearsItsLinksFromOtherPlansAndPanes)
{
    for (int i = 0; i < 3; ++i)
        t.ParametresPlans[std::size_t(i)].FixeId(i + 1);
    t.NbPlans = 3;
    // Plan 3 has buttons to plan 2 (kind 1), to camera 2 (kind 2) and to plan 1.
    std::string plan3 = RecordVide(5871);
    PoseEntier(plan3, 0, 3);
    PoseEntier(plan3, 2111, 3);
    // The first two buttons both carry the number 2; only the one of kind 1 leads to the removed
    // plan.
    PoseEntier(plan3, 2115 + 8, 2);
    PoseOctet(plan3, 2115 + 12, 1);
    PoseEntier(plan3, 2115 + 53 + 8, 2);
    PoseOctet(plan3, 2115 + 53 + 12, 2);
    PoseEntier(plan3, 2115 + 106 + 8, 1);
    PoseOctet(plan3, 2115 + 106 + 12, 1);
    Pose(t.ParametresPlans[2], plan3);
    ParametresMonitoring& m = t.ParametresMonitorings[0];
    m.FixeId(1);
    m.Ecran(0).Volets().fixeEntier(3, VueEcran::VoletPlan, 2);
    // The last pane of the last screen checks that the loops run to their ends.
    m.Ecran(99).Volets().fixeEntier(15, VueEcran::VoletPlan, 2);
    m.Ecran(1).Volets().fixeEntier(0, VueEcran::VoletPlan, 1);
    t.NbMonitorings = 1;

    // Index 1 is plan 2. Plan 3 takes its slot, so its shortened button list is read from index 1
    // below.
    RetirePlan(1);
    EXPECT_EQ(t.NbPlans, 2);
    EXPECT_EQ(t.ParametresPlans[1].Id(), 3);
    EXPECT_TRUE(MemesOctets(t.ParametresPlans[2], RecordVide(5871)));
    std::string attendu = RecordVide(5871);
    PoseEntier(attendu, 0, 3);
    PoseEntier(attendu, 2111, 2);
    PoseEntier(attendu, 2115 + 8, 2);
    PoseOctet(attendu, 2115 + 12, 2);
    PoseEntier(attendu, 2115 + 53 + 8, 1);
    PoseOctet(attendu, 2115 + 53 + 12, 1);
    EXPECT_TRUE(MemesOctets(t.ParametresPlans[1], attendu));
    EXPECT_EQ(m.Ecran(0).Volets().entier(3, VueEcran::VoletPlan), 0);
    EXPECT_EQ(m.Ecran(99).Volets().entier(15, VueEcran::VoletPlan), 0);
    EXPECT_EQ(m.Ecran(1).Volets().entier(0, VueEcran::VoletPlan), 1);
}

TEST_F(Retraits, RecipientLeavesTheRulesLists)
{
    t.ParametresDestinataires[0].FixeId(5);
    t.ParametresDestinataires[1].FixeId(6);
    t.NbDestinataires = 2;
    std::string alarme = RecordVide(7331);
    // The id to remove stands twice in a row, so the second copy moves into the place just cleared
    // and has to be looked at again.
    PoseListe(alarme, 1931, 4, {5, 5, 6}, 2019);
    Pose(t.ParametresAlarmes[0], alarme);
    t.NbAlarmes = 1;
    RetireDestinataire(0);
    EXPECT_EQ(t.NbDestinataires, 1);
    EXPECT_EQ(t.ParametresDestinataires[0].Id(), 6);
    std::string attendu = RecordVide(7331);
    PoseListe(attendu, 1931, 4, {6}, 2019);
    EXPECT_TRUE(MemesOctets(t.ParametresAlarmes[0], attendu));
}

TEST_F(Retraits, ScreenMovesTheLaterOnesUpAndFreesItsRecipients)
{
    ParametresMonitoring& m = t.ParametresMonitorings[0];
    m.FixeId(1);
    // All 100 screens are used, with id s + 10, so screen 2 has id 12 and the last one id 109.
    for (std::size_t s = 0; s < 100; ++s) {
        m.Ecran(s).FixeId(int32_t(s) + 10);
        m.Ecran(s).FixeLibelle("ECRAN " + std::to_string(s));
    }
    m.FixeNbEcrans(100);
    t.NbMonitorings = 1;
    t.ParametresDestinataires[0].FixeIdEcran(12);
    t.ParametresDestinataires[1].FixeIdEcran(13);
    t.NbDestinataires = 2;
    RetireEcran(0, 2);
    EXPECT_EQ(m.NbEcrans(), 99);
    EXPECT_EQ(m.Ecran(2).Id(), 13);
    EXPECT_EQ(m.Ecran(98).Id(), 109);
    EXPECT_EQ(m.Ecran(99).Id(), 0);
    EXPECT_EQ(m.Ecran(99).Libelle(), "");
    // Recipients refer to a screen by id: 12 is gone and becomes 0, while 13 stays right although
    // that screen moved to index 2.
    EXPECT_EQ(t.ParametresDestinataires[0].IdEcran(), 0);
    EXPECT_EQ(t.ParametresDestinataires[1].IdEcran(), 13);
}

TEST_F(Retraits, AnotherAdministrator)
{
    t.ParametresUtilisateurs[0].FixeDroitAdministrer(1);
    t.ParametresUtilisateurs[2].FixeDroitAdministrer(1);
    t.NbUtilisateurs = 2;
    // User 0 is an administrator other than user 1. Asked about user 0, only user 1 is left within
    // the count of 2, and he has no such right.
    EXPECT_TRUE(AutreAdministrateur(1));
    EXPECT_FALSE(AutreAdministrateur(0)) << "the third user is beyond the count";
}

} // namespace
