// The recorder page's rules without widgets: the cameras a lower channel count drops, the
// reduction, and the multi-site file name.
#include <gtest/gtest.h>

#include "tables_enregistreur.h"
#include "zozivezo/pages/recorder/regles_enregistreur.h"

namespace {

using namespace zr8::test;

// The tables are shared by the whole program, so they are emptied before each test and again after
// it, and no record leaks into the next one.
class Reduction : public ::testing::Test {
protected:
    void SetUp() override { VideTables(); }
    void TearDown() override { VideTables(); }
};

TEST_F(Reduction, ListsTheCamerasOfTheFreedChannelsUpToTwentyLabels)
{
    std::vector<int32_t> voies(30, 0);
    for (int32_t k = 5; k < 30; ++k) {
        voies[std::size_t(k)] = 100 + k;
        AjouteCamera(100 + k);
    }
    voies[2] = 999; // a channel naming no camera is not counted
    EnregistreurAvec(voies, 30);
    // Lowering the count to 2 frees indices 2 to 29. Index 2 names camera 999, which is not in the
    // table, so only the 25 cameras at indices 5 to 29 remain.
    const CamerasVoiesLiberees r = CamerasSurVoiesLiberees(Tables().ParametresEnregistreurs[0], 2);
    EXPECT_EQ(r.nombre, 25);
    std::string attendu;
    // The text stops after CAM105 to CAM124 and ends with "(...)", while `nombre` still gives the
    // full 25.
    for (int32_t k = 5; k < 25; ++k)
        attendu += "CAM" + std::to_string(100 + k) + "\r\n";
    EXPECT_EQ(r.liste, attendu + "(...)\r\n");
    // With a count equal to or above the current 30, no channel is freed and the result is empty.
    EXPECT_EQ(CamerasSurVoiesLiberees(Tables().ParametresEnregistreurs[0], 30).nombre, 0);
    EXPECT_EQ(CamerasSurVoiesLiberees(Tables().ParametresEnregistreurs[0], 40).liste, "");
}

TEST_F(Reduction, FreesTheChannelsAboveTheNewCountAndRemovesTheirCameras)
{
    AjouteCamera(1);
    AjouteCamera(9);
    std::vector<int32_t> voies(16, 0);
    voies[0] = 1;
    voies[8] = 9;
    // Id 77 belongs to no camera, yet its channel must be cleared like the others.
    voies[15] = 77;
    EnregistreurAvec(voies, 16);
    UtiliseCamera(9, 2);
    ChangeNombreVoies(Tables().ParametresEnregistreurs[0], 8);
    EXPECT_EQ(Tables().ParametresEnregistreurs[0].entierA(EnrNbVoies), 8);
    EXPECT_EQ(CameraVoie(0), 1);
    for (std::size_t c = 8; c < 16; ++c)
        EXPECT_EQ(CameraVoie(c), 0) << c;
    EXPECT_EQ(CameraVolet(0), 0);
    EXPECT_EQ(CameraVolet(1), 0);
    EXPECT_EQ(Tables().ParametresPlans[0].entierA(PlanNbIcones), 0);
}

TEST_F(Reduction, ARaisedCountFreesNothing)
{
    AjouteCamera(9);
    std::vector<int32_t> voies(16, 0);
    voies[8] = 9;
    EnregistreurAvec(voies, 8); // camera 9 sits past the count, on no channel
    UtiliseCamera(9, 1);
    // Index 8 comes back into use with the id it already held. Camera 9 must keep both that slot
    // and its screen, because removal is only for channels that a lower count frees.
    ChangeNombreVoies(Tables().ParametresEnregistreurs[0], 120);
    EXPECT_EQ(CameraVoie(8), 9);
    EXPECT_EQ(CameraVolet(0), 9);
}

TEST(FichierCsv, AppendsTheExtensionUnlessTheNameEndsWithIt)
{
    const std::string long250(250, 'a');
    // The cases fix the rule: ".csv" counts in any letter case, but only at the very end and with
    // something before it. So "a.Csv" is kept, while "a.cs" becomes "a.cs.csv" and a name ending
    // in ".csvzz" still gets the extension.
    struct Cas {
        std::string choisi, attendu;
    } cas[] = {
        {"c:\\zr8\\general", "c:\\zr8\\general.csv"},
        {"x.CSV", "x.CSV"},
        {"a.csv", "a.csv"},
        {".csv", ".csv.csv"}, // nothing before the extension
        {"a.cs", "a.cs.csv"},
        {"a.Csv", "a.Csv"},
        {long250, long250 + ".csv"}, // never cut: the page refuses what its record cannot hold
        {std::string(196, 'a') + ".csvzz", std::string(196, 'a') + ".csvzz.csv"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(NomFichierCsv(c.choisi), c.attendu) << c.choisi;
}

} // namespace
