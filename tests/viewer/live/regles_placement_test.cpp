// The placement rules without widgets: the armed item a release places, the fields a cleared or
// idle pane loses, the positions of plan controls, the pane under a screen point, and the
// clock's input-event queue and pulse end.
#include <gtest/gtest.h>

#include <cstring>

#include "viewer/live/regles_placement.h"
#include "viewer/panes/table_voies.h"
#include "viewer/shell/timer_horloge.h"

namespace {

void Remplit(FicheVoie& v)
{
    std::strcpy(v.NomCamera, "CAM1");
    std::strcpy(v.NomSite, "SITE");
    std::strcpy(v.AdresseCamera, "10.0.0.9");
    v.PtzAutorise = v.AlarmeMaintenue = v.SonAutorise = v.PlanningDefini = v.LecturePlaques = 1;
    v.EnregistrementEnCours = v.EnregistrementLance = v.VoieActive = 1;
    v.MesuresLiees = v.RecoFacesLiees = v.CodeCaisseOmc = 3;
    v.LiensCaisses.NombreCaisses = v.LiensAcces.NombreAcces = 2;
    v.CleCamera = 101;
    v.CleGlobale = 7;
    v.NumeroCamera = 4;
}

} // namespace

TEST(ChoisitElementArme, FirstArmedWinsAndAnIndexPastItsTableArmsNothing)
{
    struct Cas {
        int32_t plan, camera, icone;
        GenreArme genre;
        int32_t index;
    } cas[] = {
        {-1, -1, -1, GenreArme::Aucun, -1},
        {1, 2, 3, GenreArme::Plan, 1},     // all three armed: the plan
        {-1, 2, 3, GenreArme::Camera, 2},
        {-1, -1, 3, GenreArme::Icone, 3},
        {4, 2, 3, GenreArme::Aucun, -1},   // plan past the 4 plans: no fall-back to the camera
        {-1, 9, 3, GenreArme::Aucun, -1},  // camera past the 9 cameras
        {-1, -1, 5, GenreArme::Aucun, -1}, // icon past the 5 icons shown
        {-1, -5, 3, GenreArme::Aucun, -1}, // a negative index other than -1 is armed and out of range
    };
    for (const Cas& c : cas) {
        const ElementArme e = ChoisitElementArme(c.plan, c.camera, c.icone, 4, 9, 5);
        EXPECT_EQ(e.Genre, c.genre) << c.plan << ' ' << c.camera << ' ' << c.icone;
        EXPECT_EQ(e.Index, c.index) << c.plan << ' ' << c.camera << ' ' << c.icone;
    }
}

TEST(VideCameraVoie, ClearsTheCameraLinksAndKeysButLeavesTheSlotAndNumberToTheCaller)
{
    FicheVoie v;
    Remplit(v);
    VideCameraVoie(v);
    EXPECT_STREQ(v.NomCamera, "");
    EXPECT_STREQ(v.NomSite, "");
    EXPECT_STREQ(v.AdresseCamera, "");
    for (uint8_t octet : {v.PtzAutorise, v.AlarmeMaintenue, v.SonAutorise, v.PlanningDefini, v.LecturePlaques,
                          v.EnregistrementEnCours, v.EnregistrementLance, v.VoieActive})
        EXPECT_EQ(octet, 0);
    for (int32_t n : {v.MesuresLiees, v.RecoFacesLiees, v.CodeCaisseOmc, v.LiensCaisses.NombreCaisses,
                      v.LiensAcces.NombreAcces})
        EXPECT_EQ(n, 0);
    EXPECT_EQ(v.CleCamera, -1);
    EXPECT_EQ(v.CleGlobale, -1);
    EXPECT_EQ(v.NumeroCamera, 4);
}

TEST(NettoieVoieInoccupee, LiveEmptiesTheCameraPlaybackKeepsTheNamesAndLinks)
{
    FicheVoie live;
    Remplit(live);
    NettoieVoieInoccupee(live, true);
    EXPECT_STREQ(live.NomCamera, "");
    EXPECT_EQ(live.LiensCaisses.NombreCaisses, 0);
    EXPECT_EQ(live.SonAutorise, 0);
    EXPECT_EQ(live.PtzAutorise, 0);
    EXPECT_EQ(live.CleCamera, 101);

    FicheVoie lecture;
    Remplit(lecture);
    NettoieVoieInoccupee(lecture, false);
    EXPECT_STREQ(lecture.NomCamera, "CAM1");
    EXPECT_STREQ(lecture.NomSite, "SITE");
    EXPECT_EQ(lecture.LiensCaisses.NombreCaisses, 2);
    EXPECT_EQ(lecture.SonAutorise, 1);
    EXPECT_EQ(lecture.PtzAutorise, 0);
    EXPECT_EQ(lecture.AlarmeMaintenue, 0);

    EXPECT_TRUE(VoieInoccupee(false, 1));
    EXPECT_TRUE(VoieInoccupee(true, 0));
    EXPECT_FALSE(VoieInoccupee(true, 1));
}

TEST(PositionsPlan, PercentPositionsAndCentredLabelsInIntegerArithmetic)
{
    const RectanglePlan image{7, 20, 333, 250};
    const PointPlan p = PositionPourcent(50, 33, image);
    EXPECT_EQ(p.X, 50 * 333 / 100 + 7); // 166 + 7
    EXPECT_EQ(p.Y, 33 * 250 / 100 + 20); // 82 + 20
    const PointPlan coin = PositionPourcent(100, 100, image);
    EXPECT_EQ(coin.X, 340);
    EXPECT_EQ(coin.Y, 270);
}

// A label goes beside its control, centred on its height; where the picture's edge, another
// control or a line of the picture is in the way, to the left, then under, then above; where every
// side is taken, the side that covers the least.
TEST(PositionsPlan, ALabelGoesBesideItsControlWhereItCoversNothing)
{
    const RectanglePlan image{0, 0, 400, 300};
    const RectanglePlan controle{100, 40, 17, 12};
    struct {
        const char* cas;
        RectanglePlan controle;
        std::vector<RectanglePlan> occupes;
        PointPlan attendu;
        std::function<int64_t(const RectanglePlan&)> gene = {};
    } cas[] = {
        {"free: right, centred", controle, {}, {120, 40 + 6 - 7}},
        {"camera on the right: left", controle, {{125, 35, 20, 20}}, {100 - 3 - 80, 39}},
        {"both sides taken: under", controle, {{125, 35, 20, 20}, {60, 35, 20, 20}}, {100 + 8 - 40, 55}},
        {"at the picture's right edge: left", {390, 40, 10, 12}, {}, {390 - 3 - 80, 39}},
        {"all four taken: the least covered", controle,
         {{120, 39, 80, 14}, {20, 39, 77, 14}, {68, 55, 80, 14}, {68, 31, 10, 2}}, {68, 40 - 3 - 14}},
        {"a wall of the picture on the right: left", controle, {}, {100 - 3 - 80, 39},
         [](const RectanglePlan& r) { return r.Left > 100 ? int64_t(60) : 0; }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const PointPlan p = PositionLibelle(c.controle, 80, 14, image, c.occupes, c.gene);
        EXPECT_EQ(p.X, c.attendu.X);
        EXPECT_EQ(p.Y, c.attendu.Y);
    }
}

TEST(VoieSousPoint, StrictBoundsFirstVisibleInOrder)
{
    const std::vector<RectanglePlan> r = {{0, 100, 200, 150}, {200, 100, 200, 150}, {0, 100, 400, 300}};
    EXPECT_EQ(VoieSousPoint(r, {true, true, true}, 250, 150), 1);
    EXPECT_EQ(VoieSousPoint(r, {true, true, true}, 200, 150), 2); // on the shared edge: neither of the first two
    EXPECT_EQ(VoieSousPoint(r, {true, true, true}, 50, 100), -1);  // on the top edge
    EXPECT_EQ(VoieSousPoint(r, {false, true, true}, 50, 150), 2);  // hidden first panel passed over
    EXPECT_EQ(VoieSousPoint(r, {true, true, true}, 50, 500), -1);
    EXPECT_EQ(VoieSousPoint({}, {}, 5, 5), -1);
}

TEST(ConsommeEtat, TakesTheFirstMatchingEventAndLeavesOthersQueued)
{
    std::vector<EtatEntreeSortie> file = {{7, 1, 1}, {3, 2, 0}, {3, 2, 1}, {3, 5, 1}};
    EXPECT_EQ(ConsommeEtat(file, 3, 2), 0);
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(file[1].Etat, 1); // the later event of the same input moved up
    EXPECT_FALSE(ConsommeEtat(file, 9, 1).has_value());
    EXPECT_EQ(file.size(), 3u);
}

TEST(ImpulsionTerminee, OnlyARunningPulseOlderThanItsDuration)
{
    EXPECT_FALSE(ImpulsionTerminee(1, 100, 5, 105));
    EXPECT_TRUE(ImpulsionTerminee(1, 100, 5, 106));
    EXPECT_FALSE(ImpulsionTerminee(0, 100, 5, 200));
    EXPECT_STREQ(ImageDefautVoie(true, true), "defaut.jpg");
    EXPECT_STREQ(ImageDefautVoie(false, true), "dejaconnect.jpg");
    EXPECT_STREQ(ImageDefautVoie(false, false), "noconnect.jpg");
}
