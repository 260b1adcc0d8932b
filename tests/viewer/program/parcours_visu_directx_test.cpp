// Playback with the DirectX option on, opened as the guide says, on the real window
// (parcours_visu.h): the H.264 recordings are drawn by the pane's video panel, which must show
// the recorded pictures, not the logo, whatever the speed.
#include <gtest/gtest.h>

#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "parcours_visu.h"

using parcours_visu::PeinturesPanneau;
using parcours_visu::Texte;
using parcours_visu::Visu;

namespace {

// On a fresh demo root with the DirectX option: the live mosaic, "Magnéto", the recorded hour,
// "Lecture": pane 1 plays CAM1 on its video panel, whose pictures change at x 1, x 4, x 16 and
// x 0.5.
TEST(ParcoursVisu, DirectXPlaybackShowsTheRecordedPicturesAtEverySpeed)
{
    Visu visu;
    ASSERT_TRUE(visu.Pret());
    zr8::test::Parcours& p = visu.P();
    visu.AvecDirectX();
    visu.Lance([&] {
        ASSERT_TRUE(Visu::ModeLive());
        ASSERT_TRUE(visu.VoiesAnimees(16, "pictures in the 16 live panes"));
        ASSERT_TRUE(p.Clique("Magnéto"));
        ASSERT_TRUE(p.Attend([] { return !Visu::ModeLive(); }, "playback mode"));
        ASSERT_TRUE(p.Attend([] { return Visu::VoiesMosaique() == 1; }, "one pane in playback", 10000));
        std::string camera;
        p.SurProgramme([&] { SousVerrouVoie(0, [&](FicheVoie& v) { camera = v.NomCamera; }); });
        ASSERT_EQ(camera, "CAM1");
        PeinturesPanneau peintures(p);
        ASSERT_TRUE(p.Clique(QString::number(parcours_visu::HeureEnregistree)));
        ASSERT_TRUE(p.Clique("Lecture"));
        ASSERT_TRUE(p.Attend([&] { return Texte(p, "LabelEtatPlay") == "PLAY"; }, "PLAY shown", 10000));
        EXPECT_TRUE(peintures.Montre(5, "CAM1's recorded pictures on the pane's video panel at x 1"));
        // Glisse leaves the speed slider at a position: 8 is x 4, 20 x 16, 2 x 0.5.
        const std::pair<const char*, int> vitesses[] = {{"x 4", 8}, {"x 16", 20}, {"x 0.5", 2}};
        const char* avant = "x 1";
        for (const auto& [vitesse, position] : vitesses) {
            SCOPED_TRACE(vitesse);
            ASSERT_TRUE(p.Glisse(avant, position));
            ASSERT_EQ(Texte(p, "LabelVitesse"), vitesse);
            EXPECT_TRUE(peintures.Montre(3, std::string("the recorded pictures at ") + vitesse));
            avant = vitesse;
        }
        ASSERT_TRUE(p.Clique("Stop"));
    });
}

} // namespace
