// TFormListePlans over plans built byte by byte: table order, one plan taken into entry 0 of
// SelectionCameras as (0, 0, plan id), its width.
#include <gtest/gtest.h>

#include "selecteurs_test.h"
#include "zozivezo/pages/form_liste_plans.h"

namespace {

using namespace zr8;
using namespace zr8::test;

// The names run against alphabetical order and the ids 4, 8, 6 are not ascending, so a sorted list
// could not pass for table order. The slot with id 0 lies inside the count of 4.
class FormListePlansTest : public SelecteurTest {
protected:
    void SetUp() override
    {
        SelecteurTest::SetUp();
        PosePlan(0, 4, "Rez-de-chaussee");
        PosePlan(1, 0, "Sans id");
        PosePlan(2, 8, "Etage");
        PosePlan(3, 6, "Atelier");
        Tables().NbPlans = 4;
    }
};

TEST_F(FormListePlansTest, ListsThePlansInTableOrderAndTakesOne)
{
    TFormListePlans f(nullptr);
    EXPECT_EQ(Lignes(*f.ListBoxPlans), (QStringList{"Rez-de-chaussee", "Etage", "Atelier"}));
    f.PositionGauche = 40;
    ASSERT_TRUE(montre(f));
    EXPECT_EQ(f.width(), 240);
    EXPECT_FALSE(f.ListBoxPlans->SelectionMultiple());
    // Row 1 is Etage, plan 8, because the slot without an id takes up no row.
    CliqueLigne(*f.ListBoxPlans, 1);
    cliqueCentre(*f.ButtonOk);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(EntreeCameras(0), std::make_tuple(0, 0, 8));
    EXPECT_EQ(EntreeCameras(1), std::make_tuple(0, 0, 0));
}

TEST_F(FormListePlansTest, OkWithoutAPlanClosesWithTheBlockCleared)
{
    // The block is filled before the picker exists, so the zeros at the end come from the picker.
    // Unlike the camera picker, this one closes on an empty choice and shows no message.
    std::memset(SelectionCameras().octets(), 0x33, 512);
    TFormListePlans f(nullptr);
    ASSERT_TRUE(montre(f));
    cliqueCentre(*f.ButtonOk);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(OctetsSelectionCameras(), std::string(512, '\0'));
    EXPECT_FALSE(FicheDeClasse(ClasseFiche::TFormListePlans).Ouverte);
}

} // namespace
