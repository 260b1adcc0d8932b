// Reading camera replies, and the Digest response.
#include <gtest/gtest.h>

#include <string>

#include "libs/camera/protocoles/rtsp/digest_rtsp.h"
#include "libs/camera/protocoles/rtsp/reponse_rtsp.h"

namespace {

using namespace std::string_literals;

// Feeds literal replies to the functions that measure an RTSP reply and pick values out of it,
// then compares Digest responses with known results. A reply counts as complete once its blank
// line and the announced body are there, and 0 means more bytes are needed. The value readers
// return empty text, an unset value or port 0 when nothing usable is found, and several of them
// cut long values to a fixed length.
TEST(ReponseRtsp, AReplyEndsAtItsBlankLinePlusItsBody)
{
    // With a 39-byte head and Content-Length 10 the reply is 49 bytes: it is incomplete after five
    // body bytes, and an interleaved frame behind it is not counted. Header names match in any
    // case, and a negative length counts as no body. The s suffix keeps the NUL bytes inside the
    // strings.
    const struct {
        std::string octets;
        std::size_t longueur;
    } cas[] = {
        {"RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n", 28},
        {"RTSP/1.0 200 OK\r\nCSeq: 1\r\n", 0},
        {"RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r", 0},
        {"RTSP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nv=0\r\n", 0},
        {"RTSP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nv=0\r\no=-\r\n", 49},
        {"RTSP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nv=0\r\no=-\r\n$\x00\x00\x10"s, 49},
        {"RTSP/1.0 200 OK\r\ncontent-LENGTH:   4\r\n\r\n\0\0\0\0"s, 44},
        {"RTSP/1.0 200 OK\r\nContent-Length: -5\r\n\r\n", 39},
        {"", 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LongueurReponse(c.octets), c.longueur) << c.octets;
}

TEST(ReponseRtsp, ChallengeValuesAreQuotedAndCut)
{
    const std::string challenge = "RTSP/1.0 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"Zr8 test\", "
                                  "nonce=\"c080bc5ac44579b7\"\r\n\r\n";
    EXPECT_EQ(ValeurChallenge(challenge, "realm="), "Zr8 test");
    EXPECT_EQ(ValeurChallenge(challenge, "nonce="), "c080bc5ac44579b7");
    EXPECT_EQ(ValeurChallenge("WWW-Authenticate: Basic realm=\"cam\"\r\n", "nonce="), "");
    // A value without quotes is not read, and the quoted value of the next key must not be taken
    // in its place.
    EXPECT_EQ(ValeurChallenge("realm=cam nonce=\"x\"", "realm="), "");
    // Without a closing quote the value ends at the line end, so the next header stays out of it.
    EXPECT_EQ(ValeurChallenge("nonce=\"sans fin\r\nCSeq: 2", "nonce="), "sans fin");
    EXPECT_EQ(ValeurChallenge("nonce=\"" + std::string(150, 'a') + "\"", "nonce="), std::string(100, 'a'));
}

TEST(ReponseRtsp, SessionLineAndCameraRtcpPortOfASetupReply)
{
    const std::string udp = "RTSP/1.0 200 OK\r\nCSeq: 3\r\nTransport: RTP/AVP;unicast;client_port=50000-50001;"
                            "server_port=35806-35807;ssrc=F75B3C45;mode=\"PLAY\"\r\nSession: sLXUccKxI+.Dhe+L;"
                            "timeout=60\r\n\r\n";
    // The parameters after the semicolon, here the timeout, are dropped, because this line is sent
    // back in later requests.
    EXPECT_EQ(LigneSessionReponse(udp), "Session: sLXUccKxI+.Dhe+L");
    // The second number of the server_port pair is the RTCP port.
    EXPECT_EQ(PortRtcpReponse(udp), 35807);
    const std::string tcp = "RTSP/1.0 200 OK\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n"
                            "Session: 12345678\r\n\r\n";
    EXPECT_EQ(LigneSessionReponse(tcp), "Session: 12345678");
    EXPECT_EQ(PortRtcpReponse(tcp), 0);
    // The nine characters of "Session: " plus 71 digits make a line of 80 characters, the longest
    // returned here.
    EXPECT_EQ(LigneSessionReponse("Session: " + std::string(100, '7') + "\r\n"), "Session: " + std::string(71, '7'));
    // The word Session in the status line must not be taken for the header.
    EXPECT_EQ(LigneSessionReponse("RTSP/1.0 454 Session Not Found\r\n\r\n"), "");
    EXPECT_EQ(PortRtcpReponse("server_port=6970-6971"), 0);
}

TEST(ReponseRtsp, SdpParameterSetsAndVideoControl)
{
    const std::string sdp = "v=0\r\na=control:*\r\nm=audio 0 RTP/AVP 0\r\nm=video 0 RTP/AVP 96\r\n"
                            "a=fmtp:96 packetization-mode=1;sprop-parameter-sets=Z0LAFdoF,aM48gA==;"
                            "profile-level-id=42c015\r\na=control:trackID=1\r\n";
    const ParametresSdp sets = ParametresSdpReponse(sdp);
    ASSERT_TRUE(sets.Sps && sets.Pps);
    EXPECT_EQ(*sets.Sps, "Z0LAFdoF");
    // The second set runs up to the CR, not to the semicolon, so the parameter behind it is part
    // of the result.
    EXPECT_EQ(*sets.Pps, "aM48gA==;profile-level-id=42c015");
    // The control line before m=video belongs to the whole session and is passed over.
    EXPECT_EQ(ControleVideoReponse(sdp), "trackID=1");

    const ParametresSdp sansVirgule = ParametresSdpReponse("sprop-parameter-sets=Z0LAFdoF\r\n");
    EXPECT_FALSE(sansVirgule.Sps || sansVirgule.Pps);
    // The comma ends the first set, but without a CR the second has no end and stays unset.
    const ParametresSdp sansCr = ParametresSdpReponse("sprop-parameter-sets=Z0LA,aM48");
    EXPECT_EQ(sansCr.Sps.value_or("?"), "Z0LA");
    EXPECT_FALSE(sansCr.Pps);
    EXPECT_EQ(ControleVideoReponse("a=control:trackID=1\r\nm=video 0\r\n"), "");
    EXPECT_EQ(ControleVideoReponse("m=video 0\r\na=control:" + std::string(120, 'k') + "\r\n"), std::string(99, 'k'));
}

TEST(ReponseRtsp, TextsStopAtTheFirstNul)
{
    // The s suffix is needed here: a plain literal would already end at the NUL before the call.
    EXPECT_EQ(TexteReponse("RTSP/1.0 401 \0Unauthorized"s), "RTSP/1.0 401 ");
}

TEST(DigestRtsp, ResponseOfTheRfc2069Form)
{
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    // This form hashes user, realm and password, then the nonce, then method and uri, without qop
    // or client nonce.
    EXPECT_EQ(ReponseDigest({"Mufasa", "CircleOfLife", "testrealm@host.com", "dcd98b7102dd2f0e8b11d0f600bfb0c093"},
                            "GET", "/dir/index.html"),
              "1949323746fe6a43ef61f9606e7febea");
    // A nonce longer than 60 characters counts whole, as it is sent.
    std::string nonce;
    // Makes a nonce of 80 characters; one cut at 60 would give another response.
    for (int i = 0; i < 8; ++i)
        nonce += "0123456789";
    EXPECT_EQ(ReponseDigest({"admin", "secret", "Camera realm", nonce}, "DESCRIBE", "rtsp://10.1.2.3:554/cam"),
              "e78342f1b9dfe23c443f87726e49c71b");
}

} // namespace
