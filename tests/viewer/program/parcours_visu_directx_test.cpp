// Playback with the DirectX option on, opened as the guide says, on the real window
// (parcours_visu.h): the H.264 recordings are drawn by the pane's video panel, which must show
// the recorded pictures, not the logo, whatever the speed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <fstream>
#include <set>

#include "tools/viewer/pilote_visu.h"
#include "viewer/panes/panneau/qj_directx2.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "parcours_visu.h"

using parcours_visu::Texte;
using parcours_visu::Visu;

namespace {

TQJDirectX2* PanneauVideo(int s)
{
    QWidget* f = FenetreVisible();
    return f ? f->findChild<TQJDirectX2*>(QString("QJDirectXH264_%1").arg(s)) : nullptr;
}

// A few pixels of a painted picture: recorded pictures that all differ give different values.
QString Empreinte(const QImage& image)
{
    QString e;
    for (int k = 1; k <= 7; ++k)
        e += QString::number(image.pixel(image.width() * k / 8, image.height() * k / 8), 16);
    return e;
}

// What pane 1's video panel paints, collected on the viewer's thread.
class PeinturesPanneau {
public:
    explicit PeinturesPanneau(zr8::test::Parcours& p) : p_(p)
    {
        p_.SurProgramme([this] {
            if (TQJDirectX2* panneau = PanneauVideo(1))
                panneau->Peinte = [this](const QImage& image) { empreintes_.insert(Empreinte(image)); };
        });
    }
    ~PeinturesPanneau()
    {
        p_.SurProgramme([] {
            if (TQJDirectX2* panneau = PanneauVideo(1))
                panneau->Peinte = nullptr;
        });
    }
    // Within the wait, the panel shown over the pane and `nombre` different pictures painted on it
    // since the call.
    bool Montre(int nombre, const std::string& quoi)
    {
        p_.SurProgramme([this] { empreintes_.clear(); });
        return p_.Attend(
            [this, nombre] {
                TQJDirectX2* panneau = PanneauVideo(1);
                return panneau && panneau->isVisible() && static_cast<int>(empreintes_.size()) >= nombre;
            },
            quoi, 30000);
    }

private:
    zr8::test::Parcours& p_;
    std::set<QString> empreintes_; // the viewer's thread
};

// On a fresh demo root with the DirectX option: the live mosaic, "Magnéto", the recorded hour,
// "Lecture": pane 1 plays CAM1 on its video panel, whose pictures change at x 1, x 4, x 16 and
// x 0.5.
TEST(ParcoursVisu, DirectXPlaybackShowsTheRecordedPicturesAtEverySpeed)
{
    Visu visu;
    ASSERT_TRUE(visu.Pret());
    zr8::test::Parcours& p = visu.P();
    {
        std::ofstream option(p.Racine() / "zr8_directx.ini", std::ios::binary);
        option << "1\r\n";
    }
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
