// An H.264 pane on the panel route against the recorder stand-in: its transport and decode
// threads on a test clock, the main window's pane groups (offscreen) reached through the
// published panel outputs. The pane goes to its panel when pictures flow and back to its
// picture, which keeps its logo, once the camera has been silent for 20 s.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "ecran_voies_fixture.h"
#include "enregistreur_test.h"
#include "tests/support/recorder/media_test.h"
#include "support/attente_qt.h"
#include "transport_fixture.h"
#include "viewer/panes/panneau/graphes_directx.h"
#include "viewer/panes/logo_voie.h"
#include "viewer/live/decode/th_decode_client.h"
#include "viewer/live/decode/transports_voies.h"

namespace live_test {
namespace {

using zr8::test::attend;

class BasculeEnregistreur : public EcranVoiesTest {
protected:
    void SetUp() override { ASSERT_FALSE(RacineDemo().empty()) << "the demo root with ffmpeg's media"; }
    ~BasculeEnregistreur() override
    {
        if (enregistreur)
            enregistreur->fige(false);
        decodage.reset();
        PublieTransportVoie(0, nullptr);
        transport.reset();
        enregistreur.reset();
        FenetrePrete = 0;
        Visu().PortServeur = 0;
        Lecteur().AdresseServeur.clear();
    }

    // The stand-in on 127.0.0.1, pane 0 on its CAM1 (H.264), its two threads running.
    void Lance()
    {
        enregistreur = std::make_unique<Enregistreur>("127.0.0.1", 0, dossier / "enregistreur.log");
        ASSERT_TRUE(enregistreur->pret());
        Visu().PortServeur = enregistreur->port();
        Lecteur().AdresseServeur = "127.0.0.1";
        {
            GardeSectionUnitaire garde(0);
            FicheVoie& v = TableVoies[0];
            std::snprintf(v.NomCamera, sizeof v.NomCamera, "CAM1");
            std::snprintf(v.AdresseEnregistreur, sizeof v.AdresseEnregistreur, "127.0.0.1");
            v.CodecDirect = 2;
            v.EmplacementAffichage = 0;
            v.VoieActive = 1;
        }
        FenetrePrete = 1;
        transport = std::make_unique<TH_TransportClient>(false, 0, horlogeThreads);
        PublieTransportVoie(0, transport.get());
        decodage = std::make_unique<TH_DecodeClient>(false, 0, horlogeThreads);
    }

    HorlogeTest horlogeThreads;
    std::unique_ptr<Enregistreur> enregistreur;
    std::unique_ptr<TH_TransportClient> transport;
    std::unique_ptr<TH_DecodeClient> decodage;
};

TEST_F(BasculeEnregistreur, TheH264PaneGoesToItsPanelWhilePicturesFlowAndBackToItsLogoWhenSilent)
{
    QImage logo(64, 48, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(QString::fromStdString((dossier / "Skins" / "logo.bmp").string())));
    Publie();
    CreeGraphesDirectX(Lecteur().DirectXH264Seul);
    AfficheLogoVoie(0);
    ASSERT_EQ(Image(1).Picture().size(), QSize(64, 48));

    Lance();
    ASSERT_TRUE(attend([&] { return surfaces->Tag(1) == 1 && Panneau(1).ImagesPoussees() > 5; }));
    EXPECT_FALSE(Panneau(1).isHidden());
    EXPECT_TRUE(Image(1).isHidden());
    int32_t largeur = 0, hauteur = 0;
    ASSERT_TRUE(attend([&] {
        Panneau(1).GetSize(&largeur, &hauteur);
        return largeur > 0;
    }));
    EXPECT_EQ(largeur, recorder_test::Largeur) << "the camera's pictures decoded on the panel";
    EXPECT_EQ(hauteur, recorder_test::Hauteur);
    EXPECT_EQ(Lignes("DX 1 : Graph construit"), 1) << Trace();

    enregistreur->fige(true);
    // A picture sent before the freeze may reach a loaded transport after a single jump of the
    // clock and start its 20 s of silence again: the clock goes on while the test waits.
    ASSERT_TRUE(attend([&] {
        horlogeThreads.avance(1000);
        return surfaces->Tag(1) == 0 && !Image(1).isHidden();
    }));
    EXPECT_TRUE(Panneau(1).isHidden());
    EXPECT_FALSE(Panneau(1).EnLecture) << "the graph is stopped";
    EXPECT_EQ(Image(1).Picture().size(), QSize(64, 48)) << "the picture still carries the logo";
    EXPECT_EQ(Image(1).Picture().pixelColor(10, 10), QColor(Qt::blue));
}

} // namespace
} // namespace live_test
