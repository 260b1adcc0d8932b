// A deleted camera leaves every table that refers to it; nothing else changes.
#include <gtest/gtest.h>
#include <random>

#include "octets_tables.h"
#include "libs/store/suppressions/retrait_objets.h"
#include "libs/store/tables/tables_parametres.h"

using namespace zr8::test;

namespace {

// The number 7 is also planted below as a plan number, so a removal that looked at the number
// alone would take out too much.
constexpr int32_t C = 7; // the deleted camera
// A second camera id placed beside the deleted one in most lists; it has to come through
// unchanged, though it may move up a slot.
constexpr int32_t Autre = 9;

// Tables() keeps its contents between calls, so the tables are emptied before each test and again
// after it; otherwise records left by one test would be seen by the next.
class ReferencesCamera : public ::testing::Test {
protected:
    // The fixed seed gives each test the same sequence, so a failing offset can be reproduced.
    std::mt19937 alea{42};
    TablesParametres& t = Tables();
    void SetUp() override { VideTables(); }
    void TearDown() override { VideTables(); }

    // A record of random bytes whose list area is cleared.
    std::string aleatoire(std::size_t taille, std::size_t debut, std::size_t fin)
    {
        // Random bytes around the list make a stray write visible, which a zeroed record would
        // hide if the write were a zero. The list itself, the half-open range from debut to fin,
        // starts empty so that its unused entries are known.
        std::string r = RecordAleatoire(taille, alea);
        std::fill(r.begin() + long(debut), r.begin() + long(fin), '\0');
        return r;
    }
};

// For each table a record is built, copied, and the copy edited by hand into the expected result.
// One call then has to bring every table to its copy, compared byte by byte.
TEST_F(ReferencesCamera, EveryReferenceGoesEveryOtherByteStays)
{
    // Recorder channels 3 and 119.
    std::string enr = RecordVide(7805);
    PoseEntier(enr, 4, 1);
    PoseEntier(enr, 83, Autre);
    PoseEntier(enr, 83 + 3 * 4, C);
    PoseEntier(enr, 83 + 119 * 4, C);
    Pose(t.ParametresEnregistreurs[0], enr);
    t.NbEnregistreurs = 1;
    std::string enrAttendu = enr;
    // A channel is zeroed where it stands and the others do not close up: the slots at 83 + 12 =
    // 95 and 83 + 476 = 559 become 0, and the other camera stays in channel 0.
    PoseEntier(enrAttendu, 83 + 3 * 4, 0);
    PoseEntier(enrAttendu, 83 + 119 * 4, 0);

    // Screen 2, pane 5 shows the camera, pane 6 another one.
    std::string mon = RecordVide(110931);
    PoseEntier(mon, 4, 1);
    PoseEntier(mon, 8, 3);
    // Screens are 1059 bytes long from offset 31, so screen 2 starts at 2149. Its panes are 32
    // bytes long from +35, which puts pane 5 at 2149 + 35 + 160 = 2344.
    const std::size_t ecran2 = 31 + 2 * 1059;
    PoseEntier(mon, ecran2 + 35 + 5 * 32, 1);
    PoseEntier(mon, ecran2 + 35 + 5 * 32 + 4, C);
    PoseEntier(mon, ecran2 + 35 + 5 * 32 + 8, 4);
    PoseEntier(mon, ecran2 + 35 + 6 * 32, 1);
    PoseEntier(mon, ecran2 + 35 + 6 * 32 + 4, Autre);
    Pose(t.ParametresMonitorings[0], mon);
    t.NbMonitorings = 1;
    std::string monAttendu = mon;
    // Only the first two integers of the pane go to 0; the 4 written at +8 stays, and so does pane
    // 6.
    PoseEntier(monAttendu, ecran2 + 35 + 5 * 32, 0);
    PoseEntier(monAttendu, ecran2 + 35 + 5 * 32 + 4, 0);

    // A plan: the camera in its 16th icon slot; buttons to the camera (kind 2) and to plan 7
    // (kind 1, kept).
    std::string plan = aleatoire(5871, 291, 295 + 16 * 36);
    // The button list is a second area to clear: its count at 2111 and 50 entries of 53 bytes.
    std::fill(plan.begin() + 2111, plan.begin() + 2115 + 50 * 53, '\0');
    PoseEntier(plan, 0, 1);
    PoseEntier(plan, 291, 16);
    PoseEntier(plan, 295 + 8, Autre);
    PoseEntier(plan, 295 + 15 * 36, 55);
    PoseEntier(plan, 295 + 15 * 36 + 8, C);
    PoseEntier(plan, 2111, 3);
    PoseEntier(plan, 2115 + 8, C);
    PoseOctet(plan, 2115 + 12, 2);
    // Same number as the deleted camera but kind 1, so this button must survive; only the kind
    // byte at +12 tells them apart.
    PoseEntier(plan, 2115 + 53 + 8, C);
    PoseOctet(plan, 2115 + 53 + 12, 1);
    PoseEntier(plan, 2115 + 106 + 8, Autre);
    PoseOctet(plan, 2115 + 106 + 12, 2);
    Pose(t.ParametresPlans[0], plan);
    t.NbPlans = 1;
    std::string planAttendu = plan;
    // The removed icon was the last of 16, so nothing moves up: the count drops and its 36 bytes
    // are cleared, including the 55 at their start.
    PoseEntier(planAttendu, 291, 15);
    std::fill(planAttendu.begin() + 295 + 15 * 36, planAttendu.begin() + 295 + 16 * 36, '\0');
    PoseEntier(planAttendu, 2111, 2);
    // Buttons two and three move up by one entry of 53 bytes. They are taken from the untouched
    // plan, and the third place is cleared afterwards.
    planAttendu.replace(2115, 106, plan.substr(2115 + 53, 106));
    std::fill(planAttendu.begin() + 2115 + 106, planAttendu.begin() + 2115 + 159, '\0');

    // A user's rights rows: another camera, this one, a third.
    std::string util = aleatoire(7873, 73, 73 + 100 * 28);
    PoseEntier(util, 4, 1);
    PoseEntier(util, 73, Autre);
    PoseEntier(util, 73 + 28, C);
    PoseOctet(util, 73 + 28 + 4, 1);
    PoseEntier(util, 73 + 56, 3);
    PoseOctet(util, 73 + 56 + 5, 1);
    Pose(t.ParametresUtilisateurs[0], util);
    t.NbUtilisateurs = 1;
    std::string utilAttendu = util;
    // The third row moves from 129 to 101 with its right at +5, and its old place is cleared. This
    // list has no count to lower.
    utilAttendu.replace(73 + 28, 28, util.substr(73 + 56, 28));
    std::fill(utilAttendu.begin() + 73 + 56, utilAttendu.begin() + 73 + 84, '\0');

    // An alarm rule with the camera in entries 2, 3, 4 and 5, and last.
    std::string alarme = aleatoire(7331, 719, 719 + 400);
    PoseEntier(alarme, 4, 1);
    // Four copies in a row catch a loop that steps on after moving entries up, since it would skip
    // every second one. The count goes from 7 to 2.
    PoseListe(alarme, 719, 4, {1, C, C, C, C, Autre, C}, 2011);
    Pose(t.ParametresAlarmes[0], alarme);
    t.NbAlarmes = 1;
    std::string alarmeAttendue = alarme;
    std::fill(alarmeAttendue.begin() + 719, alarmeAttendue.begin() + 719 + 400, '\0');
    PoseListe(alarmeAttendue, 719, 4, {1, Autre}, 2011);

    // Recipients: one with the camera's preset, one with another camera's.
    std::string dest = RecordVide(5368);
    PoseEntier(dest, 4, 1);
    PoseEntier(dest, 356, C);
    PoseEntier(dest, 360, 4);
    PoseEntier(dest, 364, 30);
    Pose(t.ParametresDestinataires[0], dest);
    std::string dest2 = dest;
    PoseEntier(dest2, 4, 2);
    PoseEntier(dest2, 356, Autre);
    Pose(t.ParametresDestinataires[1], dest2);
    t.NbDestinataires = 2;
    std::string destAttendu = dest;
    // Clearing the preset also puts the value at 364 from 30 to 5, not to 0. The second recipient
    // names another camera and keeps its 30.
    PoseEntier(destAttendu, 356, 0);
    PoseEntier(destAttendu, 360, 0);
    PoseEntier(destAttendu, 364, 5);

    // Camera lists of a plate, a register and the three event points.
    std::string plaque = RecordVide(573);
    // With both entries removed the count is 0 too, so the expected plate is simply an empty
    // record.
    PoseListe(plaque, 33, 4, {C, C}, 29);
    Pose(t.ParametresPlaques[0], plaque);
    t.NbPlaques = 1;
    std::string caisse = RecordVide(5116);
    PoseListe(caisse, 77, 4, {Autre, C}, 73);
    Pose(t.ParametresCaisses[0], caisse);
    t.NbCaisses = 1;
    std::string point = RecordVide(5072);
    PoseListe(point, 33, 4, {C, Autre}, 29);
    // The same bytes serve three tables, whose camera lists share the offsets 29 and 33.
    Pose(t.ParametresControlesAcces[0], point);
    Pose(t.ParametresMesures[0], point);
    Pose(t.ParametresRecoFaces[0], point);
    t.NbAcces = t.NbMesures = t.NbRecoFaces = 1;

    RetireReferencesCamera(C);

    EXPECT_TRUE(MemesOctets(t.ParametresEnregistreurs[0], enrAttendu));
    EXPECT_TRUE(MemesOctets(t.ParametresMonitorings[0], monAttendu));
    EXPECT_TRUE(MemesOctets(t.ParametresPlans[0], planAttendu));
    EXPECT_TRUE(MemesOctets(t.ParametresUtilisateurs[0], utilAttendu));
    EXPECT_TRUE(MemesOctets(t.ParametresAlarmes[0], alarmeAttendue));
    EXPECT_TRUE(MemesOctets(t.ParametresDestinataires[0], destAttendu));
    EXPECT_TRUE(MemesOctets(t.ParametresDestinataires[1], dest2));
    EXPECT_TRUE(MemesOctets(t.ParametresPlaques[0], RecordVide(573)));
    std::string caisseAttendue = RecordVide(5116);
    PoseListe(caisseAttendue, 77, 4, {Autre}, 73);
    EXPECT_TRUE(MemesOctets(t.ParametresCaisses[0], caisseAttendue));
    std::string pointAttendu = RecordVide(5072);
    PoseListe(pointAttendu, 33, 4, {Autre}, 29);
    EXPECT_TRUE(MemesOctets(t.ParametresControlesAcces[0], pointAttendu));
    EXPECT_TRUE(MemesOctets(t.ParametresMesures[0], pointAttendu));
    EXPECT_TRUE(MemesOctets(t.ParametresRecoFaces[0], pointAttendu));
}

TEST_F(ReferencesCamera, RecordsBeyondTheCountAndIdZeroAreLeft)
{
    std::string plaque = RecordVide(573);
    PoseListe(plaque, 33, 4, {C}, 29);
    Pose(t.ParametresPlaques[0], plaque);
    // The same plate is put in slot 1 while the count says 1, so only slot 0 may be cleaned.
    Pose(t.ParametresPlaques[1], plaque);
    t.NbPlaques = 1;
    RetireReferencesCamera(C);
    EXPECT_TRUE(MemesOctets(t.ParametresPlaques[0], RecordVide(573)));
    EXPECT_TRUE(MemesOctets(t.ParametresPlaques[1], plaque));

    std::string autre = RecordVide(573);
    PoseListe(autre, 33, 4, {5}, 29);
    Pose(t.ParametresPlaques[0], autre);
    // Unused entries hold 0, so a search for id 0 would match them and move or count down a list
    // that names no such camera.
    RetireReferencesCamera(0);
    EXPECT_TRUE(MemesOctets(t.ParametresPlaques[0], autre)) << "the empty entries do not name a camera 0";
}

} // namespace
