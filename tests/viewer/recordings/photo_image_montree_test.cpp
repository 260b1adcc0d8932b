// The picture a playback pane shows is the one its photo takes, and the time the photo is named
// at is that picture's: over a numbered H.264 minute with B-pictures (x264 bframes=2, which the
// decoder gives out one picture late), played by the real channel at speed 1 and at speed 4
// (pictures decoded and not shown), each picture handed to the pane is taken again from its
// origin while the decoder has moved on, and its number and time are the handed picture's own.
#include "canal_magneto_fixture.h"

#include <QImage>

#include "media_numerote.h"
#include "viewer/panes/origine_image.h"

using namespace magneto_test;

namespace {

constexpr int LargeurPhoto = 160, HauteurPhoto = 96, ImagesMediaPhoto = 50, ImagesMinutePhoto = 1500;

// The number (0..49) of a 32-bit picture from the green at its centre.
int NumeroPhoto(const MediaNumerote& media, const QImage& image)
{
    if (image.isNull())
        return -1;
    return NumeroDuVert(media, qGreen(image.pixel(image.width() / 2, image.height() / 2)));
}

} // namespace

TEST_F(CanalMagnetoTest, ThePhotoOfAPlayingPaneIsThePictureHandedToItAtThatPicturesTime)
{
    zr8::test::TempFolder dossier;
    const MediaNumerote media = FaitMediaNumerote(
        dossier.path() / "numeros_b.264", {LargeurPhoto, HauteurPhoto, 25, ImagesMediaPhoto},
        {"-pix_fmt", "yuv420p", "-c:v", "libx264", "-g", "25", "-x264-params", "bframes=2:b-adapt=0:scenecut=0"},
        "h264");
    Minutes("CAM1", CodecFlux::H264, "F", media.flux);
    for (const double vitesse : {1.0, 4.0}) {
        SCOPED_TRACE(vitesse);
        horloges.clear();
        FixePositionMagneto({.DateMagneto = Date, .Heure = Heure, .Minute = 0, .Seconde = 0, .VitesseLecture = vitesse});
        Voie(0, "CAM1", 2);
        Lit(0, [](FicheVoie& f) { return f.MinuteTerminee = 0; });
        HorlogeCanal& h = Horloge(0);
        h.garderOctets = true;
        h.garderOrigines = true;
        Demarre(0);
        ASSERT_TRUE(zr8::test::waitUntil([&] { return h.NombreImages() >= 40; }, 30000));
        // Taken again while the channel decodes on, as a photo of a pane still showing them.
        const auto images = h.Images();
        std::vector<QImage> photos;
        for (const ImageVue& vue : images)
            photos.push_back(ImageEntiere(vue.origine, QSize(LargeurPhoto, HauteurPhoto)));
        canaux.clear();
        for (std::size_t i = 0; i < images.size(); ++i) {
            SCOPED_TRACE(i);
            const int numero = NumeroDuVert(media, VertBmp(images[i].octets));
            ASSERT_GE(numero, 0);
            EXPECT_EQ(NumeroPhoto(media, photos[i]), numero) << "the photo is the picture shown";
            // Picture k of the minute (number k % 50) was recorded at k x 40 ms: its progress.
            const double avancement = images[i].origine.Avancement;
            EXPECT_EQ(static_cast<int>(std::lround(avancement * ImagesMinutePhoto / 100)) % ImagesMediaPhoto, numero);
            EXPECT_DOUBLE_EQ(avancement, images[i].avancement);
        }
    }
}
