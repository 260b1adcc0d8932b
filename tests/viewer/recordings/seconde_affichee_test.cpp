// The playback time label's second against the picture on screen: a minute recorded at 5 pictures
// a second (picture k at k x 200 ms), each picture's number held in its brightness, played by the
// real channel at several speeds and stepped through while paused. At every picture the overlay
// takes, the second that the pane's progress gives is the second the picture was recorded in,
// truncated: 10:04:22.800 reads 22, never 23.
#include "canal_magneto_fixture.h"

#include "media_numerote.h"
#include "viewer/recordings/affichage_lecture.h"

using namespace magneto_test;

namespace {

constexpr int ParSeconde = 5, Numerotees = 50, AttentePictureMs = 30000;

class SecondeAffichee : public CanalMagnetoTest {
protected:
    // Pane 0 plays CAM1's minute 0 (H.264, 5 pictures a second) at `vitesse`, paused or not.
    void Lance(double vitesse, bool enPause)
    {
        FixePositionMagneto({.DateMagneto = Date, .Heure = Heure, .Minute = 0, .Seconde = 0, .VitesseLecture = vitesse});
        static zr8::test::TempFolder medias;
        static const MediaNumerote numerote =
            FaitMediaNumerote(medias.path() / "numeros_5.264", {160, 96, ParSeconde, Numerotees},
                              {"-pix_fmt", "yuv420p", "-c:v", "libx264", "-bf", "0", "-g", "5"}, "h264");
        media = numerote;
        Minutes("CAM1", CodecFlux::H264, "F", media.flux, ParSeconde);
        Voie(0, "CAM1", 2);
        Lit(0, [enPause](FicheVoie& f) {
            f.MinuteTerminee = 0;
            f.LecturePause = enPause ? 1 : 0;
            return f.PasLecture = 200;
        });
        Horloge(0).garderOctets = true;
        Demarre(0);
    }
    // Every picture the overlay took: its second by the progress, and the second it was recorded
    // in by its place in the minute, which its brightness confirms.
    void VerifieImages(std::size_t auMoins)
    {
        const auto images = Horloge(0).Images();
        ASSERT_GE(images.size(), auMoins);
        for (const ImageVue& vue : images) {
            ASSERT_GT(vue.numero, 0u);
            const int k = static_cast<int>(vue.numero) - 1; // its place in the minute, from 0
            ASSERT_EQ(NumeroDuVert(media, VertBmp(vue.octets)), k % Numerotees) << "the picture on screen";
            EXPECT_EQ(SecondeAvancement(vue.avancement), k / ParSeconde)
                << "picture " << k << " recorded at " << k / ParSeconde << "." << (k % ParSeconde) * 200;
        }
    }

    MediaNumerote media;
};

} // namespace

TEST(SecondeAvancement, AWholeSecondsProgressGivesThatSecondAndTheEndIs59)
{
    for (int s = 0; s < 60; ++s)
        EXPECT_EQ(SecondeAvancement(s * 100.0 / 60), s) << s;
    EXPECT_EQ(SecondeAvancement(0.0), 0);
    EXPECT_EQ(SecondeAvancement(100.0), 59);
    EXPECT_EQ(SecondeAvancement(-3.0), 0);
}

// Played at x 1, x 4 and x 16 to the minute's end: every picture shown reads its own second.
TEST_F(SecondeAffichee, PlayingAtEachSpeedThePictureOnScreenGivesItsOwnSecond)
{
    struct Cas {
        double vitesse;
        std::size_t auMoins; // pictures shown over the minute at least
    };
    for (const Cas& c : {Cas{1.0, 200}, Cas{4.0, 40}, Cas{16.0, 10}}) {
        SCOPED_TRACE(c.vitesse);
        Lance(c.vitesse, false);
        ASSERT_TRUE(zr8::test::waitUntil([] { return Terminee(0); }, AttentePictureMs));
        VerifieImages(c.auMoins);
        canaux.clear();
        horloges.clear();
    }
}

// "Image suivante" while paused, from the minute's first picture to 10:00:02.200: each step reads
// the second of the picture it shows, so the steps onto x.800 (the last picture of a second) read
// that second, and the next step the next one.
TEST_F(SecondeAffichee, EachStepForwardGivesTheSecondOfThePictureItShows)
{
    Lance(1.0, true);
    for (int k = 0; k <= 11; ++k) {
        const std::size_t vues = Horloge(0).NombreImages();
        Lit(0, [](FicheVoie& f) { return f.DemandePas = 1; });
        ASSERT_TRUE(zr8::test::waitUntil([&] { return Horloge(0).NombreImages() > vues; }, AttentePictureMs)) << k;
        const ImageVue vue = Horloge(0).Images().back();
        EXPECT_EQ(static_cast<int>(vue.numero) - 1, k);
        EXPECT_EQ(SecondeAvancement(Lit(0, [](FicheVoie& f) { return f.AvancementMinute; })), k / ParSeconde)
            << "step onto " << k / ParSeconde << "." << (k % ParSeconde) * 200;
    }
    VerifieImages(12);
}
