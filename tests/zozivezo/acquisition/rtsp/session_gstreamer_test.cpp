// RTSP sessions against GStreamer's RTSP server on loopback, serving a live H.264 test pattern
// at each kind's own path and stream control: every kind whose requests a standard server
// accepts, over the RTSP connection and over UDP, without credentials, with Basic and with
// Digest. Success is the stream in the camera buffer, not a state reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "camera_rtsp.h"
#include "tests/support/gstreamer/serveur_gstreamer.h"

namespace zr8::test {
namespace {

struct CasGStreamer {
    std::string nom;
    ModeleRtsp modele;
    ConfigGStreamer serveur;
    bool loginRtsp = false; // "H264_DAHUA": requests without credentials ("#LOGIN_RTSP")
    bool udp = false;       // "H264_DAHUA": over UDP ("#TRANSP_RTSP_UDP")
};

ConfigGStreamer Basique(const std::string& montage)
{
    return {{montage}, "h264", "basic", false};
}

std::vector<CasGStreamer> Cas()
{
    return {
        {"Ttlink", {0, 3, 0, 0}, Basique("/video.mp4=streamid=0")},
        {"DigitusMpeg4", {0, 5, 0, 0}, Basique("/live/mpeg4=track0")},
        {"DigitusMjpeg", {1, 5, 0, 0}, Basique("/live/mjpeg=track3")},
        {"VivotekMpeg4", {0, 6, 0, 0}, Basique("/live.sdp=trackID=1")},
        {"VivotekMjpeg", {1, 6, 6, 0}, Basique("/live.sdp=trackID=3")},
        {"Eneo", {0, 7, 0, 0}, Basique("/video=")},
        {"EneoV2Mpeg4", {0, 8, 0, 0}, Basique("/1/stream1=video")},
        {"EneoV2Mjpeg", {1, 8, 11, 0}, Basique("/sub=track1")},
        {"EneoV2H264", {2, 8, 0, 0}, Basique("/1/stream1=video")},
        {"IvsMpeg4", {0, 10, 0, 0}, Basique("/ch0_unicast_firststream=track1")},
        {"IvsMjpeg", {1, 10, 7, 0}, Basique("/ch0_unicast_secondstream=track1")},
        {"NgMpeg4", {0, 11, 0, 0}, Basique("/rtpvideo1.sdp=track1")},
        {"NgMp4Mjpeg", {1, 11, 0, 0}, Basique("/stream3=media/video3/video")},
        {"NgH264", {2, 0, 0, 5}, Basique("/rtpvideo1.sdp=track1")},
        {"Dynlan", {2, 0, 0, 3}, Basique("/video1=trackID=0")},
        {"DynlanWithoutCredentials", {2, 0, 0, 3}, {{"/video1=trackID=0"}, "h264", "none", false}},
        {"DahuaWithoutCredentials", {2, 0, 0, 6}, {{"/test=trackID=0"}, "h264", "none", false}, true},
        {"DahuaBasic", {2, 0, 0, 6}, Basique("/test=trackID=0")},
        {"DahuaBasicUdp", {2, 0, 0, 6}, Basique("/test=trackID=0"), false, true},
        {"DahuaDigest", {2, 0, 0, 6}, {{"/test=trackID=0"}, "h264", "digest", true}},
        {"DahuaDigestUdp", {2, 0, 0, 6}, {{"/test=trackID=0"}, "h264", "digest", true}, false, true},
        {"DahuaDigestWithoutCredentialsFirst", {2, 0, 0, 6}, {{"/test=trackID=0"}, "h264", "digest", true}, true},
        // Digest checked on every request, each response for its own method and uri.
        {"DahuaDigestEveryRequest", {2, 0, 0, 6}, {{"/test=trackID=0"}, "h264", "digest", false}},
        {"DahuaDigestEveryRequestUdp", {2, 0, 0, 6}, {{"/test=trackID=0"}, "h264", "digest", false}, false, true},
        {"DahuaLoginRtspBasic", {2, 0, 0, 6}, Basique("/test=trackID=0"), true},
    };
}

class KindsAgainstGStreamer : public testing::TestWithParam<CasGStreamer> {};

// Payload bytes of the kinds that hand the RTP payloads on as they come, pictures (NAL units
// behind start codes) for "H264_DAHUA".
constexpr int32_t OctetsAttendus = 8000;
constexpr int32_t ImagesAttendues = 20;

TEST_P(KindsAgainstGStreamer, FillTheCameraBuffer)
{
    const CasGStreamer& cas = GetParam();
    ServeurGStreamer serveur(cas.serveur);
    ASSERT_NE(serveur.port(), 0) << "GStreamer's RTSP server did not start";
    CameraRtsp camera(cas.modele, serveur.port());
    TH_RecupVideo& o = camera.objet();
    const bool dahua = cas.modele.typeH264 == 6;
    if (dahua) {
        o.CommandeRtsp = "/test";
        o.LoginRtsp = cas.loginRtsp;
        o.RtspSurUdp = cas.udp;
    }
    // The UDP reception empties the camera buffer when it ends: the watcher notes what it held.
    int32_t octetsVus = 0;
    if (dahua)
        camera.Session(AuMoinsImages(ImagesAttendues));
    else
        camera.Session([&](const TH_RecupVideo& objet) {
            octetsVus = std::max(octetsVus, objet.LongueurEntree.load());
            return octetsVus >= OctetsAttendus;
        });

    EXPECT_FALSE(camera.echecNonTraite());
    EXPECT_TRUE(camera.AucunSecretEcrit());
    if (dahua) {
        EXPECT_GE(o.NombreImages, ImagesAttendues);
        EXPECT_EQ(o.CommandeSuivi.str(), "/trackID=0");
        EXPECT_GT(o.LongueurSps, 4);
    } else {
        EXPECT_GE(octetsVus, OctetsAttendus);
    }
}

INSTANTIATE_TEST_SUITE_P(Rtsp, KindsAgainstGStreamer, testing::ValuesIn(Cas()),
                         [](const testing::TestParamInfo<CasGStreamer>& info) { return info.param.nom; });

} // namespace
} // namespace zr8::test
