// The plan table's numbering: which plan records take a place, in which order, up to 16.
#include <gtest/gtest.h>

#include "tests/support/dispatcher/fichiers_parametres.h"
#include "libs/store/plans/numerotation_plans.h"

namespace {

using namespace zr8::test;

// The viewer admits active cameras, and here not camera 4 (no right for the user).
bool Admise(const ParametresCamera& camera)
{
    return camera.Active() != 0 && camera.Id() != 4;
}

class NumerotationPlans : public ::testing::Test {
protected:
    std::vector<int32_t> Numeros(const std::vector<std::string>& plans, bool avecPeripheriques = true)
    {
        const auto lus = Records<ParametresPlan>(plans);
        return NumerotePlans({lus, cameras, avecPeripheriques ? &peripheriques : nullptr}, Admise);
    }

    std::vector<ParametresCamera> cameras = Records<ParametresCamera>(
        {RecordCamera(1, "ENTREE"), RecordCamera(2, "COUR", false), RecordCamera(4, "RESERVE")});
    std::vector<ParametresPeripherique> peripheriques = Records<ParametresPeripherique>({RecordPeripherique(9, "PORTE")});
};

TEST_F(NumerotationPlans, PlansThatShowSomethingTakeThePlacesInFileOrder)
{
    std::string iconeHorsCompte = RecordPlan(12, {});
    PoseEntier(iconeHorsCompte, 295 + 8, 1); // an icon slot past the count shows nothing
    std::string comptesNegatifs = RecordPlan(13, {1}, {{9, 1}}, {{9, 1}}, -1);
    for (std::size_t offset : {291, 871, 1531, 2111})
        PoseEntier(comptesNegatifs, offset, -3);

    const std::vector<std::string> plans = {
        RecordPlan(1, {2}),              // inactive camera only
        RecordPlan(2, {4}),              // camera the user may not see
        RecordPlan(3, {5}),              // camera that does not exist
        RecordPlan(4, {5, 1}),           // the second icon is enough
        RecordPlan(5, {}, {{8, 1}}),     // input of a missing device
        RecordPlan(6, {}, {{9, 5}}),     // input of an existing device
        RecordPlan(7, {}, {}, {{9, 3}}), // output of an existing device
        RecordPlan(8, {}, {}, {{8, 3}}), // output of a missing device
        RecordPlan(9, {}, {}, {}, 2),    // buttons only
        RecordPlan(10, {}),              // nothing at all
        iconeHorsCompte,
        comptesNegatifs,
    };
    EXPECT_EQ(Numeros(plans), (std::vector<int32_t>{0, 0, 0, 1, 0, 2, 3, 0, 4, 0, 0, 0}));
    // Without the device file outputs, inputs and buttons count for nothing; cameras still do.
    EXPECT_EQ(Numeros(plans, false), (std::vector<int32_t>{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(NumerotationPlans, TheTableKeepsSixteenPlans)
{
    std::vector<std::string> plans;
    std::vector<int32_t> attendus;
    for (int32_t i = 1; i <= 20; ++i) {
        plans.push_back(RecordPlan(i, {}, {{9, i}}));
        attendus.push_back(i <= 16 ? i : 0);
        plans.push_back(RecordPlan(100 + i, {2}));
        attendus.push_back(0);
    }
    EXPECT_EQ(Numeros(plans), attendus);
    EXPECT_TRUE(Numeros({}).empty());
}

} // namespace
