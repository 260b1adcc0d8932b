// The motion page's rules without widgets: the record's regions against the working copy, the
// global save, the vertex of a click and the "(*)" marks; the selection bytes of each page.
#include <cstring>
#include <gtest/gtest.h>

#include "tests/support/octets_enregistrement.h"
#include "zozivezo/pages/analyse/pousse_analyse.h"
#include "zozivezo/pages/analyse/regions_sensor.h"

namespace {

using namespace zr8::test;

// Byte offsets in the camera record. Four 4-byte counts fill 9542 to 9557; the vertices follow at
// 9558 and take 4 regions * 40 integers * 4 bytes = 640, ending at 10197. Byte 10198 belongs to
// neither, and the four flags start at 10199.
constexpr std::size_t OffNb = 9542, OffSommets = 9558, OffFlags = 10199;

// A camera whose region bytes are all set: counts 5, every coordinate k * 100 + slot.
ParametresCamera CameraRemplie()
{
    std::string r = RecordVide(ParametresCamera::Taille);
    for (std::size_t k = 0; k < 4; ++k) {
        PoseEntier(r, OffNb + 4 * k, 5);
        PoseOctet(r, OffFlags + k, 1);
        // A region has 40 slots, that is 20 vertices stored as x then y. Vertex 7 of region 2
        // therefore uses slots 14 and 15, holding 214 and 215.
        for (std::size_t s = 0; s < 40; ++s)
            PoseEntier(r, OffSommets + 4 * (40 * k + s), int32_t(k * 100 + s));
    }
    ParametresCamera c;
    // The bytes are copied in raw, so the layout is checked independently of the record's own
    // setters.
    std::memcpy(c.octets(), r.data(), r.size());
    return c;
}

// The length is given explicitly, so zero bytes inside the record do not cut the string.
std::string Octets(const ParametresCamera& c) { return {reinterpret_cast<const char*>(c.octets()), c.Taille}; }

TEST(RegionsSensor, TheWorkingCopyReadsTheRecordByRegionWithXBeforeY)
{
    const ParametresCamera c = CameraRemplie();
    DonneesRegions d;
    ChargeRegions(d, c);
    EXPECT_EQ(d.NbPointsRegions[3], 5);
    EXPECT_EQ(d.PointsRegions[2][7].x, 214);
    EXPECT_EQ(d.PointsRegions[2][7].y, 215);
    EXPECT_FALSE(RegionsModifiees(d, c));
}

// Vertex 19 lies beyond the count of 5 and still makes the copy differ: the comparison covers
// every slot, not only those in use. The last part changes a count alone.
TEST(RegionsSensor, AVertexDiffersWhenItsXOrItsYDiffers)
{
    const ParametresCamera c = CameraRemplie();
    for (int axe : {0, 1}) {
        DonneesRegions d;
        ChargeRegions(d, c);
        (axe == 0 ? d.PointsRegions[3][19].x : d.PointsRegions[3][19].y) += 1;
        EXPECT_TRUE(RegionsModifiees(d, c)) << axe;
    }
    DonneesRegions d;
    ChargeRegions(d, c);
    d.NbPointsRegions[0] = 4;
    EXPECT_TRUE(RegionsModifiees(d, c));
}

// The working copy still holds full regions, yet saving with false ignores them. Comparing byte by
// byte also catches a write that spills over, for instance into byte 10198 between the vertices
// and the flags.
TEST(RegionsSensor, TheGlobalSaveZeroesCountsVerticesAndFlagsAndNothingElse)
{
    ParametresCamera c = CameraRemplie();
    DonneesRegions d;
    ChargeRegions(d, c);
    const std::string avant = Octets(c);
    EcritRegions(d, false, c);
    const std::string apres = Octets(c);
    for (std::size_t o = 0; o < avant.size(); ++o) {
        const bool zone = (o >= OffNb && o < OffSommets + 640) || (o >= OffFlags && o < OffFlags + 4);
        if (zone)
            ASSERT_EQ(apres[o], 0) << o;
        else
            ASSERT_EQ(apres[o], avant[o]) << o;
    }
}

// Slot 4 of region 0, the x of its vertex 2, held 4 and becomes 0 although the count is 2. The
// flags are left as they were, so region 3 stays active with no vertex.
TEST(RegionsSensor, ThePerRegionSaveCopiesEverySlotAndCountAndKeepsTheFlags)
{
    ParametresCamera c = CameraRemplie();
    DonneesRegions d;
    d.NbPointsRegions = {2, 0, 1, 0};
    d.PointsRegions[0][0] = {10, 20};
    d.PointsRegions[0][1] = {30, 40};
    d.PointsRegions[2][0] = {50, 60};
    EcritRegions(d, true, c);
    EXPECT_EQ(c.NbPointsRegions(0), 2);
    EXPECT_EQ(c.NbPointsRegions(1), 0);
    EXPECT_EQ(c.PointRegionY(0, 1), 40);
    EXPECT_EQ(c.PointRegionX(0, 2), 0) << "slots past the count are written as the copy holds them";
    EXPECT_EQ(c.PointRegionX(2, 0), 50);
    EXPECT_EQ(c.RegionsActives(3), 1);
    EXPECT_FALSE(RegionsModifiees(d, c));
}

// The percentage is rounded down: 316 * 100 / 317 gives 99 and 158 * 100 / 317 gives 49, so the
// last pixel never reaches 100. A zero width or height returns nothing instead of dividing by
// zero.
TEST(RegionsSensor, ClickVerticesAreIntegerPercentsAndAnEmptyPictureGivesNone)
{
    struct Cas { int x, y, l, h; std::optional<std::pair<int, int>> sommet; };
    const Cas cas[] = {{0, 0, 317, 241, {{0, 0}}},    {316, 240, 317, 241, {{99, 99}}},
                       {158, 120, 317, 241, {{49, 49}}}, {10, 10, 0, 241, std::nullopt},
                       {10, 10, 317, 0, std::nullopt}};
    for (const Cas& c : cas) {
        const std::optional<PointZone> p = SommetClic(c.x, c.y, c.l, c.h);
        ASSERT_EQ(p.has_value(), c.sommet.has_value()) << c.x << "," << c.y;
        if (p) {
            EXPECT_EQ(p->x, c.sommet->first);
            EXPECT_EQ(p->y, c.sommet->second);
        }
    }
}

// The text is cut at the first mark, then the mark is appended if wanted. The space before it
// survives the cut, hence "Seuil " without the mark, while "Threshold" gets it with no space.
// Anything after the first mark is lost, as "B" shows.
TEST(RegionsSensor, TheMarkIsCutThenAppendedOnce)
{
    EXPECT_EQ(AjouteRenvoi("Seuil (*)", true), "Seuil (*)");
    EXPECT_EQ(AjouteRenvoi(AjouteRenvoi("Seuil (*)", true), true), "Seuil (*)");
    EXPECT_EQ(AjouteRenvoi("Seuil (*)", false), "Seuil ");
    EXPECT_EQ(AjouteRenvoi("Threshold", true), "Threshold(*)");
    EXPECT_EQ(AjouteRenvoi("A (*) B (*)", false), "A ");
}

// Each page raises its own byte and zeroes the other three.
TEST(PousseAnalyse, SelectionBytesAndConvertedPositions)
{
    using A = std::array<uint8_t, 4>;
    EXPECT_EQ(OctetsSelection(PageAnalyse::Circulation), (A{1, 0, 0, 0}));
    EXPECT_EQ(OctetsSelection(PageAnalyse::Objets), (A{0, 1, 0, 0}));
    EXPECT_EQ(OctetsSelection(PageAnalyse::Mouvement), (A{0, 0, 1, 0}));
    EXPECT_EQ(OctetsSelection(PageAnalyse::Tracking), (A{0, 0, 0, 1}));
    EXPECT_EQ(PositionEntiere(42.9), 42);
    EXPECT_EQ(SensibiliteEnvoyee(100), 0);
    // The position is truncated before the subtraction: 0.5 becomes 0 and gives 100, whereas
    // subtracting first would give 99.5.
    EXPECT_EQ(SensibiliteEnvoyee(0.5), 100);
    EXPECT_EQ(SensibiliteEnvoyee(120), -20) << "never clamped";
}

} // namespace
