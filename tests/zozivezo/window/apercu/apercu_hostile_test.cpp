// The preview against a hostile camera of each kind, over HTTP (MJPEG) and RTSP: the camera
// first streams, then turns hostile on the same port, then streams again. The program's event loop keeps running, its
// memory stays bounded, the camera page shows the no-picture screen instead of freezing on the
// last picture, and the pictures come back without reconnecting by hand.
#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <fstream>
#include <string>
#include <vector>

#include "banc_apercu_pairs.h"
#include "tests/support/gstreamer/serveur_gstreamer.h"
#include "tests/support/http/camera_hostile.h"
#include "zozivezo/acquisition/moteur_acquisition.h"

using namespace zr8::test;

namespace {

// A 320 x 240 JPEG of one colour.
std::string Jpeg(QColor couleur)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(couleur);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "JPG");
    return octets.toStdString();
}

// The peak resident memory of this process, in kB.
long PicMemoireKo()
{
    std::ifstream status("/proc/self/status");
    for (std::string ligne; std::getline(status, ligne);)
        if (ligne.rfind("VmHWM:", 0) == 0)
            return std::stol(ligne.substr(6));
    return -1;
}

// The camera's red picture.
bool Image(const QImage& image)
{
    if (image.width() < 8 || image.height() < 8)
        return false;
    const QColor c = image.pixelColor(4, 4);
    return c.red() > 200 && c.green() < 60;
}

// The no-picture screen: grey, with its text in white.
bool EcranSansImage(const QImage& image)
{
    if (image.width() < 8 || image.height() < 8 || image.pixelColor(4, 4) != QColor(128, 128, 128))
        return false;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, image.height() / 2) == QColor(Qt::white))
            return true;
    return false;
}

class ApercuHostile : public BancApercuPairs, public ::testing::WithParamInterface<GenreHostile> {
protected:
    QImage Affichee() const { return page->Image->pixmap().toImage(); }
};

TEST_P(ApercuHostile, ThePageShowsTheFaultAndThePicturesComeBack)
{
    CameraHostile camera(GetParam(), {Jpeg(Qt::red), Jpeg(QColor(220, 0, 20))});
    ASSERT_NO_FATAL_FAILURE(ConnecteCam1(camera.Port(), ModeleMjpeg, CompressionMjpeg, 0));
    ASSERT_TRUE(Attends([&] { return Image(Affichee()); }));
    const long avant = PicMemoireKo();

    camera.RendHostile(true);
    EXPECT_TRUE(Attends([&] { return EcranSansImage(Affichee()); }));
    // The event loop still runs the program's own work: a queued call comes back.
    bool rappel = false;
    QMetaObject::invokeMethod(&panel, [&] { rappel = true; }, Qt::QueuedConnection);
    EXPECT_TRUE(Attends([&] { return rappel; }));

    camera.RendHostile(false);
    EXPECT_TRUE(Attends([&] { return Image(Affichee()); }));
    const long pic = PicMemoireKo();
    RecordProperty("VmHWM_kB", std::to_string(pic));
    // A 100 MB picture is never held whole: the peak grows far less than the announced picture.
    EXPECT_LT(pic - avant, 64 * 1024) << "peak before " << avant << " kB, after " << pic << " kB";
}

// An H.264 camera whose RTSP server turns hostile: its edited object reports the fault, the
// page's MJPEG preview goes on, and the RTSP pictures come back through the same port.
TEST_P(ApercuHostile, AnRtspCameraReportsItsFaultAndItsPicturesComeBack)
{
    ServeurGStreamer gstreamer({{"/test=stream=0"}, "h264", "none", false});
    ASSERT_NE(gstreamer.port(), 0) << "GStreamer's RTSP server is a declared test dependency";
    CameraHostile rtsp(GetParam(), gstreamer.port());
    CameraHostile mjpeg(GetParam(), {Jpeg(Qt::red)});
    ASSERT_NO_FATAL_FAILURE(ConnecteCam1(mjpeg.Port(), ModeleH264, CompressionH264, rtsp.Port()));
    TH_RecupVideo* edite = Moteur().ThreadRecupVideoReglage.load();
    ASSERT_NE(edite, nullptr);
    ASSERT_TRUE(Attends([&] { return edite->NombreImages.load() > 0 && edite->EnDefaut == 0; }));
    const long avant = PicMemoireKo();

    rtsp.RendHostile(true);
    // Endless random bytes pass for a stream (the client never reads a reply's status), so only
    // the other kinds end in a fault.
    if (GetParam() != GenreHostile::Aleatoire) {
        EXPECT_TRUE(Attends([&] { return edite->EnDefaut != 0; }));
    }
    const int images = ImagesRecues();
    EXPECT_TRUE(Attends([&] { return ImagesRecues() > images; })) << "the MJPEG preview goes on";

    rtsp.RendHostile(false);
    const int32_t rtspAvant = edite->NombreImages.load();
    EXPECT_TRUE(Attends([&] { return edite->NombreImages.load() > rtspAvant && edite->EnDefaut == 0; }));
    const long pic = PicMemoireKo();
    RecordProperty("VmHWM_kB", std::to_string(pic));
    EXPECT_LT(pic - avant, 64 * 1024) << "peak before " << avant << " kB, after " << pic << " kB";
}

INSTANTIATE_TEST_SUITE_P(Genres, ApercuHostile,
                         ::testing::Values(GenreHostile::Aleatoire, GenreHostile::Coupure, GenreHostile::Geante,
                                           GenreHostile::Goutte, GenreHostile::Fermeture),
                         [](const auto& info) { return std::string(NomGenreHostile(info.param)); });

} // namespace
