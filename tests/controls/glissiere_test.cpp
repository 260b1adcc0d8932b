// The slider on Qt's offscreen platform: values, snapping, drags, kinds and the thumb's place.
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

#include "controls/qj_slide.h"

#include "support/gui_app.h"
#include "support/souris.h"

using zr8::test::guiApp;
using zr8::test::pixel;

namespace {

constexpr uint32_t Rouge = 0x0000FF; // 0x00BBGGRR

// A red thumb whose bottom-left pixel is magenta, the transparent colour.
QImage curseur(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // QImage counts rows from the top, so the last row is the bottom one: (0, 11) for a 12 x 12
    // thumb.
    image.setPixelColor(0, hauteur - 1, Qt::magenta);
    return image;
}

// Each test gets a fresh window holding one slider, with one counter for each callback. The window
// owns the slider through Qt's parent link, so nothing here deletes it.
class GlissiereTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so this one must stay above fenetre
    // and glissiere: a QWidget built before the QApplication aborts the program.
    QApplication& application = guiApp(); // before any widget
    QWidget fenetre;
    TQJSlide* glissiere = new TQJSlide(&fenetre);
    int changes = 0;
    int changees = 0;

    void SetUp() override
    {
        fenetre.resize(300, 300);
        glissiere->OnChange = [this](QObject* s) {
            EXPECT_EQ(s, glissiere);
            ++changes;
        };
        glissiere->OnChanged = [this](QObject*) { ++changees; };
    }
    // A shown horizontal slider of the given width with a 12 x 12 thumb.
    void horizontale(int largeur)
    {
        glissiere->SetThumb(curseur(12, 12));
        glissiere->SetKind(sbHorizontal);
        // The size comes after the kind, because changing the kind swaps width and height; the
        // other way round the slider would not end at largeur x 12.
        glissiere->resize(largeur, 12);
        glissiere->move(20, 20);
        ASSERT_TRUE(zr8::test::montre(fenetre));
    }
    // Presses at one point, moves once and releases at the other. Both points are in the slider's
    // own coordinates; the move is sent to the window, hence the conversion. The slider gets the
    // whole distance in a single move.
    void glisse(QPoint de, QPoint a, Qt::MouseButton bouton = Qt::LeftButton)
    {
        zr8::test::appuie(*glissiere, de, bouton);
        QTest::mouseMove(zr8::test::fenetreDe(*glissiere), zr8::test::dansFenetre(*glissiere, a));
        zr8::test::relache(*glissiere, a, bouton);
    }
};

} // namespace

TEST_F(GlissiereTest, ValuesAfterConstruction)
{
    EXPECT_EQ(glissiere->size(), QSize(50, 100));
    EXPECT_EQ(glissiere->Kind(), sbVertical);
    EXPECT_EQ(glissiere->Min(), 0);
    EXPECT_EQ(glissiere->Max(), 100);
    EXPECT_EQ(glissiere->Step(), 1);
    EXPECT_EQ(glissiere->Position(), 0);
    EXPECT_EQ(glissiere->DrawState(), 0);
    fenetre.setEnabled(false);
    // Built as the child of a disabled window, the slider is disabled from the start without any
    // call on it.
    TQJSlide desactivee(&fenetre);
    EXPECT_EQ(desactivee.DrawState(), dsDisabled);
    fenetre.setEnabled(true);
    EXPECT_EQ(desactivee.DrawState(), 0) << "dsDisabled follows the enabled state";
}

TEST_F(GlissiereTest, PositionIsClampedThenSnappedToTheStep)
{
    struct Cas {
        double min, max, pas, valeur, attendu;
        // OnChange compares the clamped value with the current position before snapping. With the
        // position at 8 and a step of 4, setting 9 raises it although the position ends at 8
        // again, while setting 8 does not. The cases therefore depend on the one before and must
        // keep their order.
        int changes; // OnChange raised by this setting
    };
    // Halves round to the even multiple: 10 / 4 = 2.5 gives 2 and so 8, which also stays within
    // Max, and 6 / 4 = 1.5 gives 2 and so 8. A step of 0 leaves 3.3 unsnapped.
    const Cas cas[] = {
        {1, 100, 1, 150, 100, 1}, {1, 100, 1, 0.4, 1, 1},  {1, 100, 1, 42.6, 43, 1},
        {1, 100, 1, 43, 43, 0},   {0, 10, 4, 10, 8, 1},     {0, 10, 4, 9, 8, 1},
        {0, 10, 4, 8, 8, 0},      {0, 10, 0, 3.3, 3.3, 1},  {0, 10, 4, 6, 8, 1},
    };
    for (const Cas& c : cas) {
        // Each Min is below the Max left by the case before; a larger one would be cut to that
        // Max.
        glissiere->SetMin(c.min);
        glissiere->SetMax(c.max);
        glissiere->SetStep(c.pas);
        const int avant = changes;
        glissiere->SetPosition(c.valeur);
        EXPECT_DOUBLE_EQ(glissiere->Position(), c.attendu) << c.valeur;
        EXPECT_EQ(changes - avant, c.changes) << c.valeur;
    }
    // A step of 0 gives 0 instead of dividing by it, whereas SetPosition above keeps its value
    // with the same step.
    EXPECT_EQ(TCustomSlide::RoundToStep(0, 7), 0);
    EXPECT_EQ(TCustomSlide::RoundToStep(4, 14), 16) << "3.5 rounds to 4";
    EXPECT_EQ(TCustomSlide::RoundToStep(0.5, 1.3), 1.5);
}

TEST_F(GlissiereTest, MinAndMaxKeepTheirOrderAndLeaveThePosition)
{
    glissiere->SetPosition(50);
    glissiere->SetMin(20);
    glissiere->SetMax(10);
    EXPECT_EQ(glissiere->Max(), 20) << "Max below Min becomes Min";
    glissiere->SetMin(30);
    EXPECT_EQ(glissiere->Min(), 20) << "Min above Max becomes Max";
    // The range is now 20 to 20 and the position stays outside it: only SetPosition clamps, so the
    // single change counted is the first call's.
    EXPECT_EQ(glissiere->Position(), 50);
    EXPECT_EQ(changes, 1);
}

TEST_F(GlissiereTest, DraggingTheThumbRightIncreasesAndReleaseRaisesOnChangedOnce)
{
    horizontale(160);
    glissiere->SetPosition(50);
    changes = 0;
    const QPoint centre(80, 6); // 5 + Round(0.5 x 150)
    // The distance is measured against the full width: 16 of 160 pixels is a tenth of the range,
    // so 50 becomes 60. Against the 150 pixels the thumb's centre travels it would be 10.67, and
    // 61 once snapped.
    glisse(centre, centre + QPoint(16, 0));
    EXPECT_EQ(glissiere->Position(), 60);
    EXPECT_EQ(changees, 1);
    EXPECT_EQ(glissiere->DrawState() & dsFocused, 0);

    zr8::test::clique(*glissiere, QPoint(96, 6));
    EXPECT_EQ(changees, 1) << "a press and release without a move changes nothing";
    glisse(QPoint(96, 6), QPoint(60, 6), Qt::RightButton);
    EXPECT_EQ(glissiere->Position(), 60) << "a right press does not drag";
    EXPECT_EQ(changees, 1);
}

TEST_F(GlissiereTest, DraggingAVerticalThumbUpIncreases)
{
    glissiere->SetThumb(curseur(12, 12));
    glissiere->move(20, 20);
    ASSERT_TRUE(zr8::test::montre(fenetre));
    glissiere->SetPosition(50);
    const QPoint centre(6, 50); // Height - 5 - Round(0.5 x 90)
    // Rows grow downwards, so going up means subtracting: 10 of the 100 pixels of height add 10.
    glisse(centre, centre - QPoint(0, 10));
    EXPECT_EQ(glissiere->Position(), 60);
    // The thumb's centre is now at 100 - 5 - 54 = 41, yet the press is at 50 again. The drag
    // counts the distance moved, 30 pixels down from 60, and does not jump to the pointer.
    glisse(centre, centre + QPoint(0, 30));
    EXPECT_EQ(glissiere->Position(), 30);
    EXPECT_EQ(changees, 2);
}

TEST_F(GlissiereTest, HoveringTheThumbAreaSetsDsHot)
{
    horizontale(160);
    zr8::test::survole(*glissiere, QPoint(5, 6)); // the thumb area at Min
    EXPECT_TRUE(glissiere->DrawState() & dsHot);
    zr8::test::survole(*glissiere, QPoint(100, 6));
    EXPECT_FALSE(glissiere->DrawState() & dsHot);
    zr8::test::survole(*glissiere, QPoint(5, 6));
    QTest::mouseMove(fenetre.windowHandle(), QPoint(250, 250));
    EXPECT_FALSE(glissiere->DrawState() & dsHot) << "leaving the control";
}

TEST_F(GlissiereTest, ChangingKindSwapsTheSizeAndTakesTheThumbsHeight)
{
    glissiere->SetThumb(curseur(20, 12));
    glissiere->resize(50, 100);
    // grab() paints at once, so the kind changes on a slider that has already been drawn.
    glissiere->grab();
    glissiere->SetKind(sbHorizontal);
    // The swap alone would give a height taken from the old width; the thumb's 12 replaces it, and
    // the length of 100 is kept.
    EXPECT_EQ(glissiere->size(), QSize(100, 12));

    TQJSlide chargee(&fenetre);
    chargee.SetThumb(curseur(20, 12));
    chargee.resize(50, 100);
    // Loading must be set before the kind, since it is what holds back the swap of the sizes.
    chargee.SetLoading(true);
    chargee.SetKind(sbHorizontal);
    EXPECT_EQ(chargee.Kind(), sbHorizontal);
    EXPECT_EQ(chargee.size(), QSize(50, 100)) << "a form being set up keeps its own sizes";
}

TEST_F(GlissiereTest, TheThumbIsDrawnAtMinAndMaxEnds)
{
    struct Cas {
        TSlideBarKind sens;
        double position;
        QPoint dedans, dehors; // a thumb pixel and a pixel of the track
    };
    const Cas cas[] = {
        {sbHorizontal, 0, {5, 5}, {95, 5}},   {sbHorizontal, 100, {95, 5}, {5, 5}},
        {sbVertical, 0, {5, 95}, {5, 5}},     {sbVertical, 100, {5, 5}, {5, 95}},
    };
    for (const Cas& c : cas) {
        // A new slider for each case, so that no size or position carries over from the one
        // before.
        TQJSlide s(&fenetre);
        s.SetThumb(curseur(12, 12));
        s.SetKind(c.sens);
        s.resize(c.sens == sbHorizontal ? QSize(100, 12) : QSize(12, 100));
        s.SetPosition(c.position);
        EXPECT_EQ(pixel(s, c.dedans.x(), c.dedans.y()), Rouge) << c.sens << " " << c.position;
        EXPECT_NE(pixel(s, c.dehors.x(), c.dehors.y()), Rouge) << c.sens << " " << c.position;
    }
    glissiere->SetThumb(curseur(12, 12));
    EXPECT_NE(pixel(*glissiere, 0, 99), Rouge) << "the transparent colour is not drawn";
}

TEST_F(GlissiereTest, AnotherSlidersGlyphServesUntilThatSliderIsGone)
{
    // Held by a unique_ptr so that the test can destroy it early; a QObject removes itself from
    // its parent, so the window does not delete it again.
    auto modele = std::make_unique<TQJSlide>(&fenetre);
    modele->SetThumb(curseur(16, 12));
    glissiere->SetImage(modele.get());
    EXPECT_EQ(glissiere->Image(), modele.get());
    EXPECT_EQ(glissiere->width(), 16) << "a vertical slider takes the glyph's width";
    // This slider was given no thumb of its own, so the red can only come from the other one.
    EXPECT_EQ(pixel(*glissiere, 5, 95), Rouge);
    modele.reset();
    EXPECT_EQ(glissiere->Image(), nullptr);
    EXPECT_NE(pixel(*glissiere, 5, 95), Rouge);
    glissiere->SetImage(&fenetre);
    EXPECT_EQ(glissiere->Image(), nullptr) << "only a slider serves";
}

TEST_F(GlissiereTest, AnEmptyRangePaintsAtMinAndDoesNotDrag)
{
    horizontale(100);
    // Min and Max are both 0, which leaves no range to divide by when the thumb is placed or
    // dragged.
    glissiere->SetMax(0);
    EXPECT_EQ(pixel(*glissiere, 5, 5), Rouge);
    glisse(QPoint(5, 6), QPoint(60, 6));
    EXPECT_EQ(glissiere->Position(), 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(changees, 0);
}
