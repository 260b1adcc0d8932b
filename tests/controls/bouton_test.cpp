// The gradient push button on Qt's offscreen platform: defaults, painting, looks and clicks.
#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "controls/bandes_bouton.h"
#include "controls/contraste.h"
#include "controls/qjv_bouton.h"

#include "support/gui_app.h"
#include "support/souris.h"

using zr8::test::guiApp;
using zr8::test::pixel;

namespace {

// Shows a 65 x 65 button at (50, 40) in a 200 x 150 window and moves a simulated pointer over it.
// Tests read the result from the button's state, from its painted pixels and from the recorded
// events.
class BoutonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenetre.resize(200, 150);
        // The window is the parent and deletes the button, hence the plain pointer.
        bouton = new TQJBouton(&fenetre);
        bouton->move(50, 40);
        ASSERT_TRUE(zr8::test::montre(fenetre));
        // Parks the pointer outside the button, so that a test starts from the normal look
        // wherever the previous one left it.
        sort();
    }

    void entre() { zr8::test::survole(*bouton, QPoint(30, 30)); }
    // Window coordinates: (5, 5) lies above and to the left of the button.
    void sort() { QTest::mouseMove(fenetre.windowHandle(), QPoint(5, 5)); }

    // Records the button's events in the order they come.
    void enregistreEvenements()
    {
        // Copied into the handlers, because they outlive this local lambda.
        auto nom = [](TMouseButton b) { return b == mbLeft ? "left" : b == mbRight ? "right" : "middle"; };
        bouton->OnMouseDown = [this, nom](QObject* s, TMouseButton b, TShiftState etat, int, int) {
            EXPECT_EQ(s, bouton);
            evenements.push_back(std::string("down ") + nom(b) + ((etat & ssDouble) ? " double" : ""));
        };
        bouton->OnMouseUp = [this, nom](QObject*, TMouseButton b, TShiftState, int, int) {
            evenements.push_back(std::string("up ") + nom(b));
        };
        bouton->OnClick = [this](QObject* s) {
            EXPECT_EQ(s, bouton);
            evenements.push_back("click");
        };
        bouton->OnDblClick = [this](QObject*) { evenements.push_back("dblclick"); };
    }

    QApplication& application = guiApp(); // before any widget
    QWidget fenetre;
    TQJBouton* bouton = nullptr;
    std::vector<std::string> evenements;
};

// Every row of column x painted as the band table of the current look says (the last band
// over a row wins).
void verifieBandes(TQJBouton& bouton, int x)
{
    // The expected bands are computed from the button's present size, press offset and colours, so
    // the same check serves the normal, hovered and pressed looks.
    const QImage image = bouton.grab().toImage();
    const zr8::BandesBouton bandes = zr8::CalculeBandesBouton(
        bouton.width(), bouton.height(), bouton.PressOffset(), zr8::ColorToRGB(bouton.CurrentColorFrom()),
        zr8::ColorToRGB(bouton.CurrentColorTo()));
    // Upper bands, lower bands, then the bottom one: the order matters, since the loop below keeps
    // the last band that covers a pixel.
    std::vector<zr8::BandeBouton> toutes = bandes.Hautes;
    toutes.insert(toutes.end(), bandes.Basses.begin(), bandes.Basses.end());
    toutes.push_back(bandes.Bas);
    // Leaves out row 0 and the last three, where border and outline are drawn: at height 65 rows 1
    // to 61 are checked.
    for (int y = 1; y < bouton.height() - 3; ++y) {
        // Colours use 24 bits, so this value can only mean that no band covers the row.
        uint32_t attendu = 0xFFFFFFFF;
        for (const zr8::BandeBouton& b : toutes)
            if (b.Top <= y && y < b.Bottom && b.Left <= x && x < b.Right)
                attendu = b.Rgb;
        ASSERT_NE(attendu, 0xFFFFFFFF) << "row " << y;
        const QColor c = image.pixelColor(x, y);
        // Red goes in the low byte, the order of the button's colours, where 0x0000FF is red.
        EXPECT_EQ(static_cast<uint32_t>(c.red() | (c.green() << 8) | (c.blue() << 16)), attendu) << "row " << y;
    }
}

} // namespace

TEST_F(BoutonTest, DefaultsAfterConstruction)
{
    // A button without a parent and never shown, so nothing has touched its defaults.
    TQJBouton b;
    const Police defaut = zr8::policeParDefaut();
    EXPECT_EQ(b.width(), 65);
    EXPECT_EQ(b.height(), 65);
    EXPECT_EQ(b.ColorFrom(), 0x808080);
    EXPECT_EQ(b.ColorTo(), 0xC0C0C0);
    EXPECT_EQ(b.DisabledColorFrom(), 0x7F7F7F);
    EXPECT_EQ(b.DisabledColorTo(), 0xFFFFFF);
    EXPECT_EQ(b.OverColorFrom(), 0x808080);
    EXPECT_EQ(b.OverColorTo(), 0xC0C0C0);
    EXPECT_EQ(b.ShadowColor(), 0xC0C0C0);
    EXPECT_EQ(b.Font(), defaut);
    EXPECT_EQ(b.OverFont(), defaut);
    EXPECT_EQ(b.DisabledFont().Font, defaut.Font);
    // The disabled font differs from the default one by its colour alone.
    EXPECT_EQ(b.DisabledFont().Color, 0xC0C0C0);
    EXPECT_TRUE(b.Caption().isEmpty());
    EXPECT_FALSE(b.TextShadow());
    EXPECT_TRUE(b.Image().isNull());
    EXPECT_EQ(b.ImageTop(), 0);
    EXPECT_EQ(b.ImageLeft(), 0);
    EXPECT_EQ(b.About(), "version 1.3 By QJV");
    EXPECT_TRUE(b.Enabled());
    EXPECT_EQ(b.TextShadowColor(), 0xFFFFFF);
    EXPECT_EQ(b.BorderColor(), 0x666666);
    EXPECT_EQ(b.TextShadowStyle(), bsLowered);
    EXPECT_TRUE(b.BorderVisible());
    EXPECT_FALSE(bouton->isHidden()); // a child button shows with its parent
    EXPECT_EQ(b.CurrentColorFrom(), 0x808080);
    EXPECT_EQ(b.CurrentColorTo(), 0xC0C0C0);
    EXPECT_EQ(b.CurrentFont(), defaut);
    EXPECT_EQ(b.PressOffset(), 0);
    EXPECT_STREQ(b.metaObject()->className(), "TQJBouton");
}

// The face goes from the first colour at the top to the second near the middle, then part of the
// way back. Single pixels pin the key rows, and verifieBandes covers the ones between.
TEST_F(BoutonTest, FreshButtonPaintsGreyToSilverWithOutlineAndBorder)
{
    EXPECT_EQ(pixel(*bouton, 32, 1), 0x808080u);
    EXPECT_EQ(pixel(*bouton, 32, 29), 0xC0C0C0u);
    // From 0xC0 back towards 0x80: 64 x 15 / 28 is 34 once cut to an integer, and 192 - 34 = 158,
    // or 0x9E.
    EXPECT_EQ(pixel(*bouton, 32, 61), 0x9E9E9Eu); // 15/28 of the way back
    EXPECT_EQ(pixel(*bouton, 32, 0), 0x666666u);  // border
    EXPECT_EQ(pixel(*bouton, 32, 62), 0x666666u);
    EXPECT_EQ(pixel(*bouton, 32, 63), 0xC0C0C0u); // drop-shadow outline below the border
    verifieBandes(*bouton, 32);
}

TEST_F(BoutonTest, PressedButtonPaintsItsBandsHigher)
{
    // The hover colours are set before the pointer arrives, because the button takes them up on
    // entry. Black to red gives a wide range, so that a band out of place shows.
    bouton->SetColorOverFrom(0x000000);
    bouton->SetColorOverTo(0x0000FF);
    zr8::test::appuie(*bouton, QPoint(30, 30)); // the pointer enters, then presses
    ASSERT_EQ(bouton->PressOffset(), 3);
    ASSERT_EQ(bouton->CurrentColorTo(), 0x0000FF);
    verifieBandes(*bouton, 32);
    // A second column, since the bands must also hold away from the middle.
    verifieBandes(*bouton, 10);
    EXPECT_EQ(pixel(*bouton, 32, 27), 0x0000FFu); // row 27 already belongs to the lower bands
    zr8::test::relache(*bouton, QPoint(30, 30));
    EXPECT_EQ(bouton->PressOffset(), 0);
    // Only the offset goes back: the pointer is still over the button, so the hover colours stay.
    verifieBandes(*bouton, 32);
    // 255 x 26 / 27 is 245 once cut to an integer, or 0xF5.
    EXPECT_EQ(pixel(*bouton, 32, 27), 0x0000F5u); // 26/27 of the way down the upper bands
}

// Grabbing forces a paint at each height; a division by a zero band count would fail here.
TEST_F(BoutonTest, SmallButtonsPaintWithoutFailing)
{
    // Heights whose band counts are zero, unpressed and pressed, and smaller ones.
    for (int h : {0, 1, 5, 8, 9, 10, 11, 14, 15, 16, 17}) {
        bouton->resize(40, h);
        bouton->grab();
        // A button of height 0 has no row for the pointer to hit.
        if (h == 0)
            continue;
        // Row 0 is the one row that exists at every height left in the list.
        zr8::test::appuie(*bouton, QPoint(1, 0));
        // The offset stays 3 even where it exceeds the height.
        ASSERT_EQ(bouton->PressOffset(), 3) << h;
        EXPECT_FALSE(bouton->grab().isNull()) << h;
        zr8::test::relache(*bouton, QPoint(1, 0));
    }
}

TEST_F(BoutonTest, HoverShowsTheOverLookAndLeavingTheNormalOne)
{
    // A copy of the normal font with another colour, so the comparison below can tell the two
    // looks apart.
    Police survol = bouton->Font();
    survol.Color = clRed;
    bouton->SetOverFont(survol);
    bouton->SetColorOverFrom(0x112233);
    bouton->SetColorOverTo(0x445566);
    entre();
    EXPECT_EQ(bouton->CurrentColorFrom(), 0x112233);
    EXPECT_EQ(bouton->CurrentColorTo(), 0x445566);
    EXPECT_EQ(bouton->CurrentFont(), survol);
    EXPECT_EQ(pixel(*bouton, 32, 1), 0x112233u);
    EXPECT_EQ(bouton->BorderColor(), 0x666666); // the outline is visible: border kept
    // Leaving brings back both the colours and the font, without any setter being called.
    sort();
    EXPECT_EQ(bouton->CurrentColorFrom(), 0x808080);
    EXPECT_EQ(bouton->CurrentFont(), bouton->Font());
    EXPECT_EQ(pixel(*bouton, 32, 1), 0x808080u);
}

// With the outline hidden the border takes the first colour of the look shown: 0x112233 on entry,
// then the normal first colour on leaving, and not the 0x666666 it had at the start.
TEST_F(BoutonTest, WithoutOutlineTheBorderFollowsTheLook)
{
    bouton->SetBorderVisible(false);
    bouton->SetColorOverFrom(0x112233);
    // Row 63 is where the outline shows when it is visible.
    EXPECT_NE(pixel(*bouton, 32, 63), 0xC0C0C0u); // no drop-shadow outline
    entre();
    EXPECT_EQ(bouton->BorderColor(), 0x112233);
    EXPECT_EQ(pixel(*bouton, 32, 0), 0x112233u);
    sort();
    EXPECT_EQ(bouton->BorderColor(), bouton->ColorFrom());
}

// The two setters differ while the pointer is inside: the normal colour replaces what is shown,
// whereas the hover colour is only stored until the next entry.
TEST_F(BoutonTest, ColourChangedWhileHovered)
{
    entre();
    bouton->SetColorFrom(0x0000AA); // the normal colour shows at once
    EXPECT_EQ(bouton->CurrentColorFrom(), 0x0000AA);
    EXPECT_EQ(pixel(*bouton, 32, 1), 0x0000AAu);
    bouton->SetColorOverFrom(0x00AA00); // the hover colour waits for the next entry
    EXPECT_EQ(pixel(*bouton, 32, 1), 0x0000AAu);
    // Leaving and coming back makes the button take up the stored hover colour.
    sort();
    entre();
    EXPECT_EQ(pixel(*bouton, 32, 1), 0x00AA00u);
}

// The disabled look has its own colours and font and wins over hovering.
TEST_F(BoutonTest, DisabledLookUntilEnabledAgain)
{
    Police inactive = bouton->Font();
    inactive.Color = clSilver;
    bouton->SetEnabled(false);
    EXPECT_FALSE(bouton->isEnabled());
    EXPECT_EQ(pixel(*bouton, 32, 1), 0x7F7F7Fu);
    EXPECT_EQ(bouton->CurrentColorFrom(), 0x7F7F7F);
    EXPECT_EQ(bouton->CurrentColorTo(), 0xFFFFFF);
    // The disabled font is shown as well, not only the colours.
    EXPECT_EQ(bouton->CurrentFont(), bouton->DisabledFont());
    entre(); // nothing but a repaint
    EXPECT_EQ(bouton->CurrentColorFrom(), 0x7F7F7F);
    EXPECT_EQ(pixel(*bouton, 32, 1), 0x7F7F7Fu);
    bouton->SetEnabled(true); // pointer still over the button: the normal look comes back
    EXPECT_EQ(bouton->CurrentColorFrom(), 0x808080);
    EXPECT_EQ(bouton->CurrentFont(), bouton->Font());
    EXPECT_EQ(pixel(*bouton, 32, 1), 0x808080u);
}

// Neither the press nor the release may reach the handlers, and the face must not sink.
TEST_F(BoutonTest, DisabledButtonGetsNoClick)
{
    enregistreEvenements();
    bouton->SetEnabled(false);
    zr8::test::clique(*bouton, QPoint(30, 30));
    EXPECT_TRUE(evenements.empty());
    // Zero here means the press was ignored, not merely left unreported.
    EXPECT_EQ(bouton->PressOffset(), 0);
}

// The older variant ignores the request to hide its outline, and its border stays 0x666666 through
// hovering, while the face still takes the hover colours.
TEST_F(BoutonTest, Version12AlwaysDrawsItsOutlineAndKeepsItsBorder)
{
    auto* ancien = new TQJBouton(&fenetre, VersionBouton::V1_2);
    // The first button ends at x = 50 + 65 = 115, so the two do not overlap and both fit in the
    // window.
    ancien->move(120, 40);
    // A child added to a window already on screen stays hidden until it is shown.
    ancien->show();
    EXPECT_EQ(ancien->About(), "version 1.2 By QJV");
    ancien->SetBorderVisible(false);
    EXPECT_TRUE(ancien->BorderVisible());
    ancien->SetColorOverFrom(0x112233);
    zr8::test::survole(*ancien, QPoint(30, 30));
    EXPECT_EQ(ancien->CurrentColorFrom(), 0x112233);
    EXPECT_EQ(ancien->BorderColor(), 0x666666);
    sort();
    EXPECT_EQ(ancien->BorderColor(), 0x666666);
    EXPECT_EQ(pixel(*ancien, 32, 63), 0xC0C0C0u);
}

// The right and middle buttons also press the face and raise OnClick, so a handler meant for the
// left one alone cannot rely on OnClick.
TEST_F(BoutonTest, EveryMouseButtonClicks)
{
    enregistreEvenements();
    const struct {
        Qt::MouseButton bouton;
        const char* nom;
    } cas[] = {{Qt::LeftButton, "left"}, {Qt::RightButton, "right"}, {Qt::MiddleButton, "middle"}};
    for (const auto& c : cas) {
        // Each round is compared with a full list, so the events of the round before must go.
        evenements.clear();
        zr8::test::appuie(*bouton, QPoint(20, 20), c.bouton);
        EXPECT_EQ(bouton->PressOffset(), 3) << c.nom;
        zr8::test::relache(*bouton, QPoint(20, 20), c.bouton);
        EXPECT_EQ(bouton->PressOffset(), 0) << c.nom;
        // The click comes between the press and the release: code in OnClick runs before
        // OnMouseUp.
        const std::vector<std::string> attendu = {std::string("down ") + c.nom, "click",
                                                  std::string("up ") + c.nom};
        EXPECT_EQ(evenements, attendu) << c.nom;
    }
}

// Qt keeps sending the pointer's events to the widget that was pressed, so the button sees a
// release made outside it and counts it as a click.
TEST_F(BoutonTest, ReleaseAwayFromTheButtonStillClicks)
{
    enregistreEvenements();
    zr8::test::appuie(*bouton, QPoint(20, 20));
    QTest::mouseMove(fenetre.windowHandle(), QPoint(5, 5));
    EXPECT_EQ(bouton->PressOffset(), 3); // leaving does not release the press
    // Sent to the window at (5, 5), far from the button, which still receives it.
    QTest::mouseRelease(fenetre.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(bouton->PressOffset(), 0);
    EXPECT_EQ(evenements, (std::vector<std::string>{"down left", "click", "up left"}));
}

// The first press and release make a whole click. The second press raises the double click before
// its own "down", which carries the double flag, and its release clicks again: OnClick runs twice
// in all.
TEST_F(BoutonTest, DoubleClickGivesClickDoubleClickClick)
{
    enregistreEvenements();
    zr8::test::doubleClique(*bouton, QPoint(20, 20));
    EXPECT_EQ(evenements, (std::vector<std::string>{"down left", "click", "up left", "dblclick",
                                                    "down left double", "click", "up left"}));
}

// Positions come in the button's own coordinates, not the window's, and each move is reported
// once.
TEST_F(BoutonTest, MovesAreReported)
{
    std::vector<QPoint> positions;
    bouton->OnMouseMove = [&](QObject*, TShiftState, int x, int y) { positions.emplace_back(x, y); };
    zr8::test::survole(*bouton, QPoint(12, 14));
    zr8::test::survole(*bouton, QPoint(13, 15));
    EXPECT_EQ(positions, (std::vector<QPoint>{{12, 14}, {13, 15}}));
}

TEST_F(BoutonTest, PictureIsCentredWithItsTransparentColour)
{
    // A 16 x 16 magenta picture with a green square over columns and rows 4 to 11; the corner
    // gives the transparent colour.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            image.setPixelColor(x, y, QColor(0, 255, 0));
    // An odd size, to pin the rounding: (33 - 16) / 2 gives 8, not 9.
    bouton->resize(33, 33);
    bouton->SetImage(image);
    EXPECT_EQ(bouton->ImageTop(), 8);
    EXPECT_EQ(bouton->ImageLeft(), 8);
    // This is point (6, 6) of the picture, inside the green square.
    EXPECT_EQ(pixel(*bouton, 14, 14), 0x00FF00u);
    // Point (1, 1) of the picture, in its magenta margin.
    const uint32_t fond = pixel(*bouton, 9, 9);
    EXPECT_NE(fond, 0xFF00FFu); // the corner colour is transparent: the bands show
    zr8::test::appuie(*bouton, QPoint(20, 20));
    EXPECT_EQ(pixel(*bouton, 14, 14), 0x00FF00u); // the picture does not move when pressed
    zr8::test::relache(*bouton, QPoint(20, 20));
}

TEST_F(BoutonTest, CaptionWithItsShadow)
{
    bouton->resize(130, 40);
    // A black face, on which the red caption reads as it is.
    bouton->SetColorFrom(clBlack);
    // Both ends are black, so the gradient is flat and any red or blue pixel comes from the
    // caption or its shadow.
    bouton->SetColorTo(clBlack);
    Police police = bouton->Font();
    police.Color = clRed;
    police.Font.setPixelSize(20);
    bouton->SetFont(police);
    bouton->SetTextShadowColor(clBlue);
    bouton->SetCaption("MMMM");
    // Counts exact matches only, so the blended pixels at the glyph edges are left out.
    auto compte = [&](uint32_t couleur) {
        const QImage image = bouton->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == zr8::versQColor(static_cast<TColor>(couleur));
        return n;
    };
    EXPECT_GT(compte(0x0000FF), 20);
    // No blue before the shadow is turned on, so what is counted later can only be the shadow.
    EXPECT_EQ(compte(0xFF0000), 0);
    bouton->SetShadow(true);
    // Any blue is enough, because the caption covers part of its shadow.
    EXPECT_GT(compte(0xFF0000), 0);
    bouton->SetTextShadowStyle(bsRaised);
    EXPECT_GT(compte(0xFF0000), 0);
}

TEST_F(BoutonTest, CaptionShadowFallsBelowRightWhenLoweredAboveLeftWhenRaised)
{
    bouton->resize(130, 40);
    // A black face, on which the red caption reads as it is.
    bouton->SetColorFrom(clBlack);
    bouton->SetColorTo(clBlack);
    Police police = bouton->Font();
    police.Color = clRed;
    police.Font.setPixelSize(20);
    police.Font.setStyleStrategy(QFont::NoAntialias); // exact colours at the glyph edges
    bouton->SetFont(police);
    bouton->SetTextShadowColor(clBlue);
    bouton->SetCaption("MMMM");
    // The box around the pixels of one exact colour.
    auto boite = [&](const QColor& couleur) {
        const QImage image = bouton->grab().toImage();
        // Starts empty and grows to take in each matching pixel; it stays empty when there is
        // none.
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == couleur)
                    r |= QRect(x, y, 1, 1);
        return r;
    };
    const QColor rouge(255, 0, 0);
    const QColor bleu(0, 0, 255);
    // Measured without a shadow, as the reference for both styles.
    const QRect texte = boite(rouge);
    ASSERT_FALSE(texte.isEmpty());

    const struct {
        TBevelStyle style;
        // x grows to the right and y downwards, so {1, 1} is below right and {-1, -1} above left.
        QPoint decalage; // of the shadow from the text
    } cas[] = {{bsLowered, {1, 1}}, {bsRaised, {-1, -1}}};
    bouton->SetShadow(true);
    for (const auto& c : cas) {
        bouton->SetTextShadowStyle(c.style);
        EXPECT_EQ(boite(rouge), texte) << c.style; // the text stays where it was
        // The caption hides part of the shadow, but at one pixel's distance enough shows around
        // the strokes for the box to keep its full size.
        EXPECT_EQ(boite(bleu), texte.translated(c.decalage)) << c.style;
    }
}

// White caption on a pale face (the plates editor's light-blue buttons): the painted caption reads.
TEST_F(BoutonTest, ACaptionReadsOnAPaleFace)
{
    bouton->resize(120, 30);
    // Blue is the high byte: 0xFFC8A0 is blue 255, green 200 and red 160, a light blue.
    bouton->SetColorFrom(0xFFC8A0);
    bouton->SetColorTo(0xFFE0C8);
    Police blanche = bouton->Font();
    blanche.Color = clWhite;
    bouton->SetFont(blanche);
    bouton->SetCaption("Emettre");
    // The point (6, 15) lies left of the measured area, on the bare face, and gives the background
    // to compare with.
    EXPECT_GE(zr8::test::contrasteDansZone(*bouton, QRect(10, 5, 100, 20), QPoint(6, 15)), zr8::ContrasteMinimal)
        << "the caption's strokes against the face";
}

// Disabled, the caption keeps its greyed colour on the light face: it says the button cannot be
// used, and no readable shade replaces it.
TEST_F(BoutonTest, ADisabledCaptionKeepsItsGrey)
{
    bouton->resize(120, 30);
    bouton->SetCaption("Emettre");
    bouton->SetEnabled(false);
    const QImage image = bouton->grab().toImage();
    // gris looks for at least one pixel of the exact disabled colour, sombre for any darker than
    // 0x60.
    bool gris = false, sombre = false;
    // The area stays clear of the edges, so the border does not enter the result.
    for (int y = 5; y < 25; ++y)
        for (int x = 10; x < 110; ++x) {
            const QColor c = image.pixelColor(x, y);
            gris |= c == QColor(0xC0, 0xC0, 0xC0);
            // The disabled face runs from 0x7F to 0xFF, so it cannot trip this by itself; only a
            // darkened caption could.
            sombre |= c.value() < 0x60;
        }
    EXPECT_TRUE(gris) << "caption strokes in 0xC0C0C0";
    EXPECT_FALSE(sombre) << "no dark caption on the disabled face";
}
