// Lines, outlines and gradients of the drawing functions, painted on an image.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "controls/spk_graph_tools.h"

#include "support/gui_app.h"

namespace {

// touche() counts a pixel as painted when it differs from this grey, so a drawing must not use the
// same colour.
constexpr QRgb kFond = 0xFF808080;

class OutilsGraphiquesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zr8::test::guiApp();
        image.fill(kFond);
    }

    // Paints on the image with a black pen; gradients set their own pen colours.
    template <typename F>
    void peint(F dessin)
    {
        QPainter canvas(&image);
        canvas.setPen(QColor(Qt::black));
        dessin(canvas);
    }
    uint32_t rgb(int x, int y) const
    {
        const QColor c = image.pixelColor(x, y);
        // Packs the channels as 0x00BBGGRR, the order of the cl constants: pure red reads
        // 0x0000FF.
        return static_cast<uint32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
    }
    bool touche(int x, int y) const { return image.pixel(x, y) != kFond; }

    QImage image{20, 20, QImage::Format_RGB32};
};

} // namespace

TEST_F(OutilsGraphiquesTest, LinesAndOutlinesIncludeTheirEnds)
{
    peint([](QPainter& c) { line(c, 0, 0, 5, 0); });
    EXPECT_TRUE(touche(0, 0));
    EXPECT_TRUE(touche(5, 0));
    EXPECT_FALSE(touche(6, 0));

    peint([](QPainter& c) { rectangle(c, TRect{2, 2, 6, 5}); });
    for (QPoint p : {QPoint(2, 2), QPoint(6, 2), QPoint(6, 5), QPoint(2, 5), QPoint(4, 5), QPoint(6, 3)})
        EXPECT_TRUE(touche(p.x(), p.y())) << p.x() << "," << p.y();
    EXPECT_FALSE(touche(4, 3));
    EXPECT_FALSE(touche(7, 5));
    EXPECT_FALSE(touche(6, 6));
}

TEST_F(OutilsGraphiquesTest, GradientsGoFromFirstToSecondColourInclusive)
{
    // HGradient changes from row to row and VGradient, below, from column to column. Here row 5 of
    // 0 to 9 is at 55.6 %, taken as 56.
    peint([](QPainter& c) { HGradient(c, clBlack, clRed, 0, 0, 3, 9); });
    EXPECT_EQ(rgb(0, 0), 0x000000u);
    EXPECT_EQ(rgb(3, 9), 0x0000FFu);
    EXPECT_EQ(rgb(2, 5), 0x00008Fu); // percent 56: 142.8 rounds to 143
    EXPECT_FALSE(touche(4, 5));
    EXPECT_FALSE(touche(2, 10));

    peint([](QPainter& c) { VGradient(c, clBlue, clWhite, QPoint(10, 0), QPoint(14, 3)); });
    EXPECT_EQ(rgb(10, 2), 0xFF0000u);
    EXPECT_EQ(rgb(14, 3), 0xFFFFFFu);
    EXPECT_FALSE(touche(15, 0));
}

TEST_F(OutilsGraphiquesTest, InvertedAreasDrawNothingAndSingleRowsTakeTheFirstColour)
{
    // In each call the second corner lies before the first along the direction in which the colour
    // changes. The whole image is then checked, so a stray pixel anywhere fails.
    peint([](QPainter& c) {
        HGradient(c, clRed, clBlue, 0, 9, 10, 5);
        VGradient(c, clRed, clBlue, 10, 0, 5, 9);
        WheelHGradient(c, clRed, clBlue, 0, 9, 10, 5);
    });
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_FALSE(touche(x, y)) << x << "," << y;

    // With a single row or column the first and last steps are the same, so there is no length to
    // divide the percentage by; the first colour fills it all.
    peint([](QPainter& c) {
        HGradient(c, clRed, clBlue, 0, 12, 6, 12);
        VGradient(c, clRed, clBlue, 8, 12, 8, 15);
        WheelHGradient(c, clRed, clBlue, 10, 18, 16, 18);
    });
    EXPECT_EQ(rgb(6, 12), 0x0000FFu);
    EXPECT_EQ(rgb(8, 15), 0x0000FFu);
    EXPECT_EQ(rgb(16, 18), 0x0000FFu);
}

TEST_F(OutilsGraphiquesTest, WheelAndCircle)
{
    // The wheel is a filled disc in an 11 x 11 square, its colour running from the top row to the
    // bottom one.
    peint([](QPainter& c) { WheelHGradient(c, clRed, clBlue, 0, 0, 10, 10); });
    EXPECT_EQ(rgb(0, 5), rgb(10, 5)); // the middle row spans the width
    EXPECT_TRUE(touche(5, 0));        // the top row is short: x 4..6
    EXPECT_FALSE(touche(2, 0));
    EXPECT_EQ(rgb(5, 0), 0x0000FFu);
    EXPECT_EQ(rgb(5, 10), 0xFF0000u);

    // The circle uses the same square as the wheel, whose pixels would otherwise count as touched.
    image.fill(kFond);
    peint([](QPainter& c) { Circle(c, TRect{0, 0, 10, 10}); });
    EXPECT_TRUE(touche(0, 5));
    EXPECT_TRUE(touche(10, 5));
    EXPECT_FALSE(touche(5, 5)); // inner rows get only their two end pixels
    // The top row is part of the outline and is drawn from end to end, unlike the inner rows.
    EXPECT_TRUE(touche(4, 0));
    EXPECT_TRUE(touche(5, 0));
    EXPECT_TRUE(touche(6, 10));
}
