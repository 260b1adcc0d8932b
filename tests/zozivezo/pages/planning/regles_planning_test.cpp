// The device list, the input a stored link loads as, and the check before a save.
#include <gtest/gtest.h>

#include "fixture_camera.h"
#include "platform/cp1252.h"
#include "zozivezo/pages/planning/regles_planning.h"

namespace {

using namespace zr8::test;

// Covers the first NbPeripheriques rows, not the whole array. The count is read at each call, so a
// table changed by a test is seen at once.
std::span<const ParametresPeripherique> peripheriques()
{
    return {Tables().ParametresPeripheriques.data(), std::size_t(Tables().NbPeripheriques)};
}

class ReglesPlanning : public ::testing::Test {
protected:
    // Tables() is shared by the tests, so its content is emptied before the two known devices are
    // put in: number 5 with 8 inputs and number 6 with 16.
    void SetUp() override
    {
        VideTables();
        PosePeripheriques();
    }
};

TEST_F(ReglesPlanning, TheDeviceListHasTheNoneLineThenOneLinePerInputPaddedToAHundred)
{
    const auto items = ItemsPeripheriques(peripheriques(), "Aucun", "Entree");
    ASSERT_EQ(items.size(), 1u + 8 + 16);
    // A line is a label padded to 100 characters, then a space and the device id and input behind
    // tabs. "Aucun" has 5 letters, hence 95 spaces; the none line carries device 0, input 1.
    EXPECT_EQ(items[0], std::string("Aucun") + std::string(95, ' ') + " \t0\t1");
    EXPECT_EQ(items[1].substr(0, 32), "ES8                 , Entree   1");
    EXPECT_EQ(items[1].substr(100), " \t5\t1");
    EXPECT_EQ(items[24].substr(100), " \t6\t16");
    EXPECT_EQ(ChercheEntreePeripherique(items, 6, 12), 9 + 11);
    EXPECT_EQ(ChercheEntreePeripherique(items, 6, 17), 0) << "no such input: the none line";
    EXPECT_EQ(ChercheEntreePeripherique(items, 9, 1), 0);
}

TEST_F(ReglesPlanning, AStoredInputIsKeptWithinTheDevicesInputsElseTakenAsOne)
{
    struct Cas {
        int32_t id, entree, attendu;
    };
    // Inputs count from one. Both 0 and 17 fall outside device 6, 12 is too high for device 5, and
    // devices 9 and 0 are not in the table: these give 1.
    const Cas cas[] = {{6, 12, 12}, {6, 16, 16}, {6, 17, 1}, {6, 0, 1}, {5, 12, 1}, {5, 8, 8}, {9, 3, 1}, {0, 4, 1}};
    for (const Cas& c : cas)
        EXPECT_EQ(EntreeChargee(peripheriques(), c.id, c.entree), c.attendu) << c.id << "/" << c.entree;
}

TEST_F(ReglesPlanning, ADeviceCountBeyondItsRowsListsOnlyItsRows)
{
    // A count of 1000 is cut to 136 lines and a negative one adds none, which leaves those lines
    // and the none line.
    Tables().ParametresPeripheriques[0].FixeNbEntrees(1000);
    Tables().ParametresPeripheriques[1].FixeNbEntrees(-3);
    EXPECT_EQ(ItemsPeripheriques(peripheriques(), "Aucun", "Entree").size(), 1u + 136);
}

TEST_F(ReglesPlanning, TheCheckRefusesExternalAlarmsWithoutDeviceAndADuplicatePrefix)
{
    PoseCamera(0, CameraAleatoire(1, 10, "CAM1", 1));
    std::string deux = CameraAleatoire(2, 11, "CAM2", 1);
    PoseTexte(deux, OffPrefixe, zr8::ansi("ÉTÉ"));
    PoseCamera(1, deux); // FTP alarm off: not a duplicate
    std::string trois = CameraAleatoire(3, 12, "CAM3", 1);
    PoseTexte(trois, OffPrefixe, zr8::ansi("ÉTÉ"));
    PoseOctet(trois, OffAlarmeFtp, 1);
    PoseCamera(2, trois);
    // CAM4 repeats CAM3's prefix and FTP alarm in the next slot, so order decides which is named.
    PoseCamera(3, trois.replace(8, 5, std::string("CAM4\0", 5)));
    const std::span<const ParametresCamera> cameras{Tables().ParametresCameras.data(), 4};

    SaisiePlanning s;
    s.AlarmesPlanifiees = true;
    s.AlarmeExterne = true;
    EXPECT_TRUE(VerifieSaisiePlanning(cameras, 0, s).PeripheriqueManquant);
    s.IdPeripherique = 5;
    EXPECT_FALSE(VerifieSaisiePlanning(cameras, 0, s).Refuse());
    s.AlarmesPlanifiees = false;
    s.IdPeripherique = 0;
    EXPECT_FALSE(VerifieSaisiePlanning(cameras, 0, s).Refuse()) << "no alarm quarter, no device needed";

    s.AlarmeFtp = true;
    s.PrefixeFtp = zr8::ansi("été");
    const ControlePlanning c = VerifieSaisiePlanning(cameras, 0, s);
    ASSERT_TRUE(c.Doublon.has_value());
    EXPECT_EQ(*c.Doublon, "CAM3") << "the first camera with the FTP alarm and that prefix, accents folded";
    // Checked from slot 2, the search must skip CAM3 itself, although CAM4 still shares its
    // prefix.
    EXPECT_FALSE(VerifieSaisiePlanning(cameras, 2, {false, false, 0, true, zr8::ansi("ÉTÉ")}).Doublon == "CAM3")
        << "a camera is no duplicate of itself";
    s.AlarmeFtp = false;
    EXPECT_FALSE(VerifieSaisiePlanning(cameras, 0, s).Refuse()) << "the prefix counts only with the FTP alarm";
}

} // namespace
