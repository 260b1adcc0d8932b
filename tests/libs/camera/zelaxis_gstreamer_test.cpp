// ZELAXIS sessions against GStreamer's RTSP server on loopback: H.264 leaves as Annex B with its
// parameter sets, RTP/JPEG as whole decodable pictures; Basic and Digest credentials; a wrong
// password, a refused connection and the stop each give their result.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "libs/camera/session_zelaxis.h"
#include "libs/camera/zelaxis.h"
#include "tests/support/gstreamer/serveur_gstreamer.h"
#include "libs/codec/photo_jpeg.h"

using namespace zr8::test;
using namespace std::chrono_literals;

namespace {

// Opens real sessions through the ZELAXIS calls and judges them by their result code and the bytes
// read. Connecte runs the connection call on a second thread while the test thread drains the
// buffer of the same index, until a predicate such as DeuxIdr or CinqImages is satisfied. It then
// disconnects and collects the result, so the index given to Connecte must be the one used inside
// the lambda. The failure tests call the connection directly, because it returns without a
// disconnect.
struct Recu {
    int resultat = -99;
    std::string octets;
};

// Runs one connection on index `index` until `assez` holds for what was read (at most 20 s),
// then disconnects and returns the call's result and every byte read.
template <class Appel>
Recu Connecte(int index, Appel appel, bool (*assez)(const std::string&))
{
    // The connection call lasts as long as the session, so it needs its own thread for the reads
    // below to happen meanwhile.
    auto session = std::async(std::launch::async, appel);
    Recu r;
    std::vector<unsigned char> tampon(2000000);
    // The wait sets the pace as well as testing for the end: 2000 turns of 10 ms make the 20 s,
    // and a session that ends by itself stops the loop at once.
    for (int i = 0; i < 2000 && session.wait_for(10ms) != std::future_status::ready && !assez(r.octets);) {
        const int n = ZELAXIS_LectureBuffer(index, tampon.data(), int(tampon.size()));
        // A read can return 0 or -1, and -1 turned into a size_t would be a huge length.
        if (n > 0)
            r.octets.append(reinterpret_cast<const char*>(tampon.data()), std::size_t(n));
        ++i;
    }
    // Must come before get(), which would otherwise block on a session nobody has stopped.
    ZELAXIS_DeconnectionCamera(index);
    r.resultat = session.get();
    return r;
}

std::size_t Compte(const std::string& octets, const std::string& motif)
{
    std::size_t n = 0;
    for (std::size_t p = octets.find(motif); p != std::string::npos; p = octets.find(motif, p + 1))
        ++n;
    return n;
}

bool DeuxIdr(const std::string& o)
{
    // The explicit length 5 is needed because the literal starts with null bytes; without it the
    // string would be empty and the search meaningless.
    return Compte(o, std::string("\0\0\0\1\x65", 5)) >= 2;
}

bool CinqImages(const std::string& o)
{
    // FF D9 is the JPEG end marker, so five of them mean that five pictures have arrived up to
    // their last byte.
    return Compte(o, "\xFF\xD9") >= 5;
}

std::string CibleServeur(const ServeurGStreamer& s)
{
    return "127.0.0.1:" + std::to_string(s.port());
}

} // namespace

class ZelaxisH264 : public ::testing::TestWithParam<std::string> {};

TEST_P(ZelaxisH264, AnnexBWithParameterSets)
{
    ServeurGStreamer serveur({{"/live.sdp=trackID=1"}, "h264", GetParam()});
    ASSERT_NE(serveur.port(), 0);
    const Recu r = Connecte(3, [&] {
        return ZELAXIS_ConnectionCameraAutre(3, CibleServeur(serveur).c_str(), "admin", "secret", "/live.sdp");
    }, DeuxIdr);
    EXPECT_EQ(r.resultat, FinSessionNormale);
    ASSERT_TRUE(DeuxIdr(r.octets));
    EXPECT_GE(Compte(r.octets, std::string("\0\0\0\1\x67", 5)), 2u);
    EXPECT_GE(Compte(r.octets, std::string("\0\0\0\1\x68", 5)), 2u);
    EXPECT_EQ(r.octets.compare(0, 4, std::string("\0\0\0\1", 4)), 0);
}

INSTANTIATE_TEST_SUITE_P(Credentials, ZelaxisH264, ::testing::Values("none", "basic", "digest"));

TEST(Zelaxis, ChannelPathOnTheLayerPort)
{
    ServeurGStreamer serveur({{"/axis-media/media.amp"}, "h264", "digest"});
    ASSERT_NE(serveur.port(), 0);
    // ZELAXIS_ConnectionCamera is given an address without a port, so the server's port has to be
    // set as the default first. It is put back to 554 before the checks, so a failure cannot leave
    // it changed for later tests.
    ChoisitPortRtspDefaut(serveur.port());
    const Recu r = Connecte(119, [&] { return ZELAXIS_ConnectionCamera(119, "127.0.0.1", "admin", "secret", 1, 10); },
                            DeuxIdr);
    ChoisitPortRtspDefaut(554);
    EXPECT_EQ(r.resultat, FinSessionNormale);
    EXPECT_TRUE(DeuxIdr(r.octets));
}

TEST(Zelaxis, RtpJpegBecomesWholePictures)
{
    ServeurGStreamer serveur({{"/mjpeg"}, "mjpeg", "basic"});
    ASSERT_NE(serveur.port(), 0);
    const Recu r = Connecte(0, [&] {
        return ZELAXIS_ConnectionCameraAutre(0, CibleServeur(serveur).c_str(), "admin", "secret", "/mjpeg");
    }, CinqImages);
    EXPECT_EQ(r.resultat, FinSessionNormale);
    ASSERT_TRUE(CinqImages(r.octets));
    std::size_t debut = 0;
    for (int i = 0; i < 5; ++i) {
        // Pictures must follow one another with no byte between them: the next start marker is
        // expected exactly where the previous end marker stopped, the + 2 taking in that marker.
        ASSERT_EQ(r.octets.compare(debut, 2, "\xFF\xD8"), 0) << "picture " << i;
        const std::size_t fin = r.octets.find("\xFF\xD9", debut) + 2;
        const auto image = DecodeJpeg(reinterpret_cast<const uint8_t*>(r.octets.data()) + debut, fin - debut);
        ASSERT_TRUE(image) << "picture " << i;
        EXPECT_EQ(image->largeur, 320);
        EXPECT_EQ(image->hauteur, 240);
        debut = fin;
    }
}

TEST(Zelaxis, WrongPasswordIsUnauthorised)
{
    ServeurGStreamer serveur({{"/live.sdp"}, "h264", "digest"});
    ASSERT_NE(serveur.port(), 0);
    const int r = ZELAXIS_ConnectionCameraAutre(5, CibleServeur(serveur).c_str(), "admin", "faux", "/live.sdp");
    EXPECT_EQ(r, SessionNonAutorisee);
}

TEST(Zelaxis, RefusedConnectionAndBadIndex)
{
    EXPECT_EQ(ZELAXIS_ConnectionCameraAutre(6, "127.0.0.1:1", "admin", "secret", "/live.sdp"), SessionRefusee);
    // Index 120 is refused while 119 is used above, so 119 is the last valid one.
    EXPECT_EQ(ZELAXIS_ConnectionCameraAutre(120, "127.0.0.1:1", "", "", "/"), -1);
    unsigned char octet = 0;
    EXPECT_EQ(ZELAXIS_LectureBuffer(-1, &octet, 1), -1);
    // A valid index with no session reads 0 bytes; only a bad index gives -1.
    EXPECT_EQ(ZELAXIS_LectureBuffer(7, &octet, 1), 0);
}
