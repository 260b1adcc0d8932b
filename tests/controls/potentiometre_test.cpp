// The knob on Qt's offscreen platform: values, vertical drags and the needle's direction.
#include <QImage>
#include <gtest/gtest.h>

#include "controls/qj_pot.h"

#include "support/gui_app.h"
#include "support/souris.h"

using zr8::test::guiApp;
using zr8::test::pixel;

namespace {

// The members are built in the order they stand, so the application exists before fenetre and pot;
// a QWidget built without a QApplication aborts the program. The window owns pot through Qt's
// parent link, so nothing here deletes it.
class PotentiometreTest : public ::testing::Test {
protected:
    QApplication& application = guiApp(); // before any widget
    QWidget fenetre;
    TQJPot* pot = new TQJPot(&fenetre);
    int changes = 0;
    int changees = 0;

    void SetUp() override
    {
        fenetre.resize(500, 500);
        pot->OnChange = [this](QObject* s) {
            EXPECT_EQ(s, pot);
            ++changes;
        };
        pot->OnChanged = [this](QObject*) { ++changees; };
    }
    // Both heights are in the knob's own coordinates; the move goes to the window that holds it,
    // so its point is converted first. x stays at 5, which makes the drag purely vertical.
    void glisse(int de, int a, Qt::MouseButton bouton = Qt::LeftButton)
    {
        zr8::test::appuie(*pot, QPoint(5, de), bouton);
        QTest::mouseMove(zr8::test::fenetreDe(*pot), zr8::test::dansFenetre(*pot, QPoint(5, a)));
        zr8::test::relache(*pot, QPoint(5, a), bouton);
    }
};

} // namespace

TEST_F(PotentiometreTest, ValuesAfterConstructionAndClamping)
{
    EXPECT_EQ(pot->Position(), 0);
    EXPECT_EQ(pot->Mini(), 0);
    EXPECT_EQ(pot->Maxi(), 350);
    EXPECT_EQ(pot->LineColor1(), 0xC0C0C0);
    EXPECT_EQ(pot->LineColor2(), 0xFFFFFF);
    const std::pair<int, int> cas[] = {{400, 350}, {-5, 0}, {120, 120}, {120, 120}};
    int attendues = 0;
    int precedente = 0;
    for (const auto& [valeur, attendu] : cas) {
        pot->SetPosition(valeur);
        EXPECT_EQ(pot->Position(), attendu) << valeur;
        // The bool adds 1 only where the clamped value differs from the one before: 350, 0 and 120
        // count, the second 120 does not, so 3 calls are expected.
        attendues += attendu != precedente;
        precedente = attendu;
    }
    EXPECT_EQ(changes, attendues);
    // 500 is above the maximum of 350, and SetMini still keeps it.
    pot->SetMini(500);
    EXPECT_EQ(pot->Mini(), 500) << "stored without a check";
}

TEST_F(PotentiometreTest, DraggingDownIncreasesByTheRangeDividedByTheHeight)
{
    pot->resize(50, 50);
    pot->move(10, 10);
    ASSERT_TRUE(zr8::test::montre(fenetre));
    glisse(10, 12, Qt::RightButton); // 350 div 50 = 7 per pixel, any button
    EXPECT_EQ(pot->Position(), 14);
    EXPECT_EQ(changees, 1);
    // One pixel up takes off one step of 7, from 14 to 7, and this second drag brings changees to
    // 2.
    glisse(20, 19);
    EXPECT_EQ(pot->Position(), 7);
    zr8::test::clique(*pot, QPoint(5, 5));
    EXPECT_EQ(changees, 2) << "no OnChanged without a change";

    // 350 div 400 is 0 in whole numbers, so 50 pixels down add nothing.
    pot->resize(50, 400);
    glisse(10, 60);
    EXPECT_EQ(pot->Position(), 7) << "a knob taller than its range does not move";
    // With no height there is nothing to divide the range by; both the painting that grab() forces
    // and the drag must cope with that.
    pot->resize(50, 0);
    pot->grab();
    glisse(0, 0);
    EXPECT_EQ(pot->Position(), 7) << "nor one of height 0";
}

TEST_F(PotentiometreTest, TheNeedlePointsUpRightAndDown)
{
    pot->resize(100, 100);
    // Both lines get one colour so that the pixel check does not depend on which of them covers
    // the point.
    pot->SetColorLine1(0x0000FF);
    pot->SetColorLine2(0x0000FF);
    struct Cas {
        int position;
        QPoint bout;
        QPoint pres; // a needle pixel near its end
    };
    // Positions read as degrees clockwise from the top: around the centre (50, 50) the tip lies 40
    // pixels away, at (50, 10) for 0 and (90, 50) for 90.
    const Cas cas[] = {{0, {50, 10}, {51, 14}}, {90, {90, 50}, {86, 51}}, {180, {50, 90}, {51, 86}}};
    for (const Cas& c : cas) {
        pot->SetPosition(c.position);
        EXPECT_EQ(pot->BoutAiguille(), c.bout) << c.position;
        EXPECT_EQ(pixel(*pot, c.pres.x(), c.pres.y()), 0x0000FFu) << c.position;
    }
    pot->SetColorLine2(0x00FF00);
    pot->SetPosition(0);
    EXPECT_EQ(pixel(*pot, 49, 14), 0x00FF00u) << "the highlight one pixel up and left";
}

TEST_F(PotentiometreTest, ThePictureGivesTheSizeAndAnotherKnobsPictureServes)
{
    QImage image(60, 40, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    // Declared after the fixture's window, this child is destroyed first and leaves its parent's
    // list, so it is not deleted twice.
    TQJPot modele(&fenetre);
    modele.SetBouton(image);
    EXPECT_EQ(modele.size(), QSize(60, 40));
    pot->SetImage(&modele);
    EXPECT_EQ(pot->size(), QSize(60, 40));
    // A plain QWidget is no knob, so it leaves pot without a picture.
    pot->SetImage(&fenetre);
    EXPECT_EQ(pot->Image(), nullptr);
}
