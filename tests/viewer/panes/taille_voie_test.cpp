// The sizing of a pane's picture and video panel inside its box, as a pure function of the
// pane's state and the three display boxes.
#include <gtest/gtest.h>

#include "viewer/panes/taille_voie.h"

namespace {

// A live camera pane of a 400 x 300 box showing a 640 x 480 picture.
EtatTailleVoie Camera(int code = 0, int voie = 0)
{
    EtatTailleVoie e;
    e.CodeMosaique = code;
    e.Voie = voie;
    e.VoieActive = true;
    e.NumeroCamera = 3;
    e.BoiteLargeur = 400;
    e.BoiteHauteur = 300;
    e.ImageLargeur = 640;
    e.ImageHauteur = 480;
    return e;
}

TEST(TailleVoie, ThePictureFillsTheBoxBelowTheTitleOrTheWholeBoxWithoutBanners)
{
    TailleImage t = CalculeTailleImage(Camera());
    EXPECT_TRUE(t.Stretch);
    EXPECT_FALSE(t.AutoSize);
    EXPECT_EQ(t.Left, 1);
    EXPECT_EQ(t.Top, 20);
    EXPECT_EQ(t.Width, 398);
    EXPECT_EQ(t.Height, 278);
    EtatTailleVoie sansBandeaux = Camera();
    sansBandeaux.MasquerBandeaux = true;
    t = CalculeTailleImage(sansBandeaux);
    EXPECT_EQ(t.Top, 0);
    EXPECT_EQ(t.Height, 298);
}

TEST(TailleVoie, RealSizeShowsThePictureAtItsOwnSizeWithScrollBars)
{
    EtatTailleVoie e = Camera();
    e.TailleReelle = true;
    TailleImage t = CalculeTailleImage(e);
    EXPECT_TRUE(t.BarresDefilement);
    EXPECT_FALSE(t.Stretch);
    EXPECT_TRUE(t.AutoSize);
    EXPECT_EQ(t.Top, 22);
    EXPECT_EQ(t.Left, 0);
    EXPECT_FALSE(t.Width.has_value());
    // A plan, or a pane without camera, is stretched as usual.
    e.AffichePlan = true;
    EXPECT_FALSE(CalculeTailleImage(e).AutoSize);
    e.AffichePlan = false;
    e.NumeroCamera = -1;
    EXPECT_EQ(CalculeTailleImage(e).Width, 398);
}

TEST(TailleVoie, FittingSetsOnlyTheHeightWhereTheMosaicDoesNotKeepTheAspect)
{
    EtatTailleVoie e = Camera(8, 1);
    e.Ajuster = true;
    const TailleImage t = CalculeTailleImage(e);
    EXPECT_EQ(t.Height, 278);
    EXPECT_FALSE(t.Width || t.Left || t.Top) << "width and place are left as they were";
    e.CodeMosaique = 9;
    e.Voie = 0;
    EXPECT_FALSE(CalculeTailleImage(e).Width) << "the wide pane of the three-pane mosaic";
}

TEST(TailleVoie, FittingKeepsTheAspectCentredInTheSmallPanesOfTheThreePaneMosaic)
{
    struct Cas {
        int largeur, hauteur; // the box
        int left, top, width, height;
    };
    // A box wider than the picture: the height fills, the width follows; a taller one: the
    // width fills, the height follows.
    for (const Cas& c : {Cas{400, 300, 15, 22, 370, 278}, Cas{300, 400, 0, 98, 300, 225}}) {
        for (int voie : {1, 2}) {
            EtatTailleVoie e = Camera(9, voie);
            e.Ajuster = true;
            e.BoiteLargeur = c.largeur;
            e.BoiteHauteur = c.hauteur;
            const TailleImage t = CalculeTailleImage(e);
            SCOPED_TRACE(testing::Message() << c.largeur << " x " << c.hauteur << " pane " << voie);
            EXPECT_EQ(t.Left, c.left);
            EXPECT_EQ(t.Top, c.top);
            EXPECT_EQ(t.Width, c.width);
            EXPECT_EQ(t.Height, c.height);
        }
    }
}

TEST(TailleVoie, FittingNeedsAPictureAnActivePaneAndACamera)
{
    EtatTailleVoie sansImage = Camera(0);
    sansImage.ZoomActif = true;
    sansImage.ImageHauteur = 0;
    EXPECT_EQ(CalculeTailleImage(sansImage).Width, 398);
    EtatTailleVoie inactive = Camera(0);
    inactive.Ajuster = true;
    inactive.VoieActive = false;
    EXPECT_EQ(CalculeTailleImage(inactive).Width, 398);
    EtatTailleVoie zoom = Camera(0);
    zoom.ZoomActif = true;
    EXPECT_EQ(CalculeTailleImage(zoom).Width, 370) << "a digital zoom fits as Ajuster does";
}

TEST(TailleVoie, TheVideoPanelFitsTheBoxLetterBoxedWhenZoomedOrFitted)
{
    EtatTailleVoie e = Camera();
    TaillePanneauVideo p = CalculeTaillePanneauVideo(e);
    EXPECT_EQ(p.Genre, TaillePanneauVideo::Ajuste);
    EXPECT_EQ(p.Left, 1);
    EXPECT_EQ(p.Top, 20);
    EXPECT_EQ(p.Width, 398);
    EXPECT_EQ(p.Height, 278);
    EXPECT_TRUE(p.AspectRatio);
    e.Ajuster = true;
    EXPECT_FALSE(CalculeTaillePanneauVideo(e).AspectRatio);
    e.TailleReelle = true;
    p = CalculeTaillePanneauVideo(e);
    EXPECT_EQ(p.Genre, TaillePanneauVideo::TailleVideo);
    EXPECT_TRUE(p.BarresDefilement);
    e.AffichePlan = true;
    EXPECT_EQ(CalculeTaillePanneauVideo(e).Genre, TaillePanneauVideo::Inchange);
}

} // namespace
