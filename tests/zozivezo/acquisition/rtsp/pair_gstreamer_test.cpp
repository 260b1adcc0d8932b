// The readers against GStreamer's RTSP server: the stream that camera_probe hands to the camera
// buffer for an "H264_DAHUA" camera, over the RTSP connection or over UDP, decodes into every
// picture the server sent, of the right size, the same as ffmpeg's copy of the same stream.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "decodage_h264.h"
#include "platform/process.h"
#include "platform/udp_socket.h"
#include "tests/support/gstreamer/serveur_gstreamer.h"
#include "tests/support/temp_folder.h"

using namespace zr8::test;

namespace {

constexpr int Images = 30;
constexpr int Tranches = 8;
// What only a fault takes longer than, however starved the machine: the pictures reaching both
// clients, and each client ending once it has them.
constexpr int AttenteMaxS = 240;

std::vector<uint8_t> Octets(const std::filesystem::path& fichier)
{
    const std::string s = std::filesystem::exists(fichier) ? readFile(fichier) : std::string();
    return std::vector<uint8_t>(s.begin(), s.end());
}

// Waits (bounded) for the program to end.
void AttendFin(zr8::ChildProgram& programme, int secondes)
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(secondes);
    while (programme.running() && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

// A free local RTP port: the camera number 1 is added to the base.
int32_t BaseRtpLibre()
{
    zr8::UdpSocket s;
    s.open();
    s.bind("127.0.0.1", 0);
    return int32_t(s.localPort()) - 1;
}

struct CasPair {
    const char* nom;
    const char* modele;
};

// The slices of an Annex B stream (NAL units of type 1 and 5).
int CompteTranches(const std::vector<uint8_t>& flux);

class PairGStreamer : public ::testing::TestWithParam<CasPair> {
protected:
    void SetUp() override
    {
        const std::filesystem::path devices = dossier / "DEVICES";
        std::filesystem::create_directories(devices);
        const std::string commun = "#H264:H264_DAHUA\r\n#CMD_RTSP/test\r\n#CMD_TRACK/stream=0\r\n#CHANNEL_H264:1\r\n"
                                   "#WIDTH:640\r\n#HEIGHT:480\r\n";
        writeFile(devices / "modeles.lst", "Dahua TCP;dahua_tcp.txt\r\nDahua UDP;dahua_udp.txt\r\n");
        writeFile(devices / "dahua_tcp.txt", "Dahua over the RTSP connection\r\n" + commun);
        writeFile(devices / "dahua_udp.txt", "Dahua over UDP\r\n" + commun + "#TRANSP_RTSP_UDP\r\n");
    }

    // The stream of the server's "/test" as camera_probe hands it to the camera buffer, and
    // ffmpeg's copy of the same stream. Both are awaited by count, not for a time: ffmpeg ends
    // by itself once it has copied all but the last picture (its parser holds that one until a
    // next picture that never comes), the probe is stopped once its buffer holds every slice of
    // every picture. The probe hands a picture on whole, so no slice of it is still on the way.
    // Over UDP nothing may be lost: the probe's socket buffer holds the whole stream on loopback,
    // however late it reads.
    void Capture(uint16_t port, int tranchesParImage, std::vector<uint8_t>& camera, std::vector<uint8_t>& reference)
    {
        const auto ffmpeg = zr8::findProgram("ffmpeg");
        ASSERT_TRUE(ffmpeg) << "ffmpeg is a declared dependency of the suite";
        const std::string url = "rtsp://127.0.0.1:" + std::to_string(port) + "/test";
        const std::filesystem::path copie = dossier / "ffmpeg.h264";
        const std::filesystem::path recu = dossier / "camera.h264";
        zr8::ChildProgram copieur(*ffmpeg, {"-hide_banner", "-loglevel", "error", "-rtsp_transport", "tcp", "-i", url,
                                            "-c", "copy", "-frames:v", std::to_string(Images - 1), "-f", "h264", "-y",
                                            copie.string()});
        zr8::ChildProgram sonde(std::filesystem::path(ZR8_TEST_BIN_DIR) / "camera_probe",
                                {(dossier / "DEVICES").string(), GetParam().modele, "127.0.0.1", "80",
                                 std::to_string(port), "admin", "secret", "h264", std::to_string(AttenteMaxS),
                                 "--output", recu.string(), "--rtp-base", std::to_string(BaseRtpLibre())});
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(AttenteMaxS);
        while (sonde.running() && CompteTranches(Octets(recu)) < Images * tranchesParImage
               && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::kill(sonde.pid(), SIGTERM);
        AttendFin(sonde, AttenteMaxS);
        AttendFin(copieur, AttenteMaxS);
        ASSERT_FALSE(sonde.running());
        EXPECT_FALSE(copieur.running()) << "ffmpeg did not copy " << Images - 1 << " pictures";
        camera = Octets(recu);
        reference = Octets(copie);
    }

    TempFolder dossier;
};

int CompteTranches(const std::vector<uint8_t>& flux)
{
    int n = 0;
    for (std::size_t i = 0; i + 3 < flux.size(); ++i)
        if (flux[i] == 0 && flux[i + 1] == 0 && flux[i + 2] == 1 && ((flux[i + 3] & 0x1F) == 1 || (flux[i + 3] & 0x1F) == 5))
            ++n;
    return n;
}

// Every picture the server sent reaches the camera buffer. ffmpeg's copy of the same stream
// holds the same pictures bit for bit, save the last one, which its parser keeps until the next
// picture begins and drops when the stream ends.
void CommeLaCopie(const std::vector<uint8_t>& recu, const std::vector<uint8_t>& copie, int largeur, int hauteur)
{
    const ImagesDecodees camera = DecodeAnnexeB(recu);
    const ImagesDecodees attendu = DecodeAnnexeB(copie);
    EXPECT_EQ(camera.empreintes.size(), std::size_t(Images));
    EXPECT_EQ(camera.largeur, largeur);
    EXPECT_EQ(camera.hauteur, hauteur);
    ASSERT_GE(attendu.empreintes.size(), std::size_t(Images - 1)) << "ffmpeg's copy";
    ASSERT_LE(attendu.empreintes.size(), camera.empreintes.size());
    EXPECT_TRUE(std::equal(attendu.empreintes.begin(), attendu.empreintes.end(), camera.empreintes.begin()))
        << "the same pictures, bit for bit";
}

} // namespace

TEST_P(PairGStreamer, CameraBufferDecodesLikeFfmpegsCopy)
{
    ConfigGStreamer config;
    config.montages = {"/test"};
    config.images = Images;
    config.taille = "640x480";
    ServeurGStreamer serveur(config);
    ASSERT_NE(serveur.port(), 0) << "the GStreamer RTSP server did not start";
    std::vector<uint8_t> camera, copie;
    Capture(serveur.port(), 1, camera, copie);
    CommeLaCopie(camera, copie, 640, 480);
}

// 720p of 8 slices a picture, as x264 with slices=8 sends it: most slices travel as single NAL
// units that are not the first of their picture. Every one reaches the camera buffer.
TEST_P(PairGStreamer, EverySliceOfEightSlicePicturesReachesTheCameraBuffer)
{
    ConfigGStreamer config;
    config.montages = {"/test"};
    config.images = Images;
    config.taille = "1280x720";
    config.tranches = Tranches;
    ServeurGStreamer tranches(config);
    ASSERT_NE(tranches.port(), 0) << "the GStreamer RTSP server did not start";
    std::vector<uint8_t> camera, copie;
    Capture(tranches.port(), Tranches, camera, copie);
    EXPECT_EQ(CompteTranches(camera), Images * Tranches);
    CommeLaCopie(camera, copie, 1280, 720);
}

INSTANTIATE_TEST_SUITE_P(Rtp, PairGStreamer,
                         ::testing::Values(CasPair{"Interleaved", "Dahua TCP"}, CasPair{"Udp", "Dahua UDP"}),
                         [](const auto& info) { return std::string(info.param.nom); });
