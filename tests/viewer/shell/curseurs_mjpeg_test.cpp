// The MJPEG track bars of the main window, and its pane groups as the pane threads reach them.
#include "fenetre_lecteur_test.h"

#include "viewer/panes/afficheur_voies.h"
#include "viewer/panes/etat_live.h"

namespace {

using CurseursMjpeg = FenetreLecteurTest;

TEST_F(CurseursMjpeg, PositionsGoToTheSettingsTheThreadsRead)
{
    TLecteurPrincipale& f = Fenetre();
    EXPECT_EQ(f.QMjpeg->minimum(), 1);
    EXPECT_EQ(f.QMjpeg->maximum(), 4);
    EXPECT_EQ(f.FMjpeg->minimum(), 1);
    EXPECT_EQ(f.FMjpeg->maximum(), 5);
    EXPECT_EQ(f.QMjpeg->value(), 3);
    EXPECT_EQ(f.FMjpeg->value(), 3);
    EXPECT_EQ(f.QMjpeg->toolTip(), "seuil");
    EXPECT_EQ(f.FMjpeg->toolTip(), "seuil");
    // Moving a bar writes straight to the shared settings; they are read with `load()` as the pane
    // threads may read them at any moment.
    f.QMjpeg->setValue(1);
    f.FMjpeg->setValue(5);
    EXPECT_EQ(Live().QualiteMjpeg.load(), 1);
    EXPECT_EQ(Live().FluiditeMjpeg.load(), 5);
    // The bar itself limits 9 to its maximum of 4, so the setting receives 4.
    f.QMjpeg->setValue(9);
    EXPECT_EQ(Live().QualiteMjpeg.load(), 4) << "kept within the bar's range";
}

// The groups are numbered 0 to 15, so 16 is the first one refused. Destroying the window must also
// remove the installed pointer, or threads could reach groups that are gone.
TEST_F(CurseursMjpeg, WindowInstallsItsPaneGroupsForItsLifetime)
{
    Fenetre();
    ASSERT_NE(AfficheurInstalle(), nullptr);
    EXPECT_TRUE(AfficheurInstalle()->LieControles(0));
    EXPECT_TRUE(AfficheurInstalle()->LieControles(15));
    EXPECT_FALSE(AfficheurInstalle()->LieControles(16));
    fenetre.reset();
    EXPECT_EQ(AfficheurInstalle(), nullptr);
}

} // namespace
