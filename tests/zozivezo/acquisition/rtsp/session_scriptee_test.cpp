// RTSP sessions against a scripted camera on loopback that keeps the exact requests: the kinds
// whose fixed paths, controls or sequences a standard server refuses, and the exchange's rules
// (error replies, split replies, resent requests, challenges without realm, time-outs, TEARDOWN).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "camera_rtsp.h"
#include "tests/support/rtsp/serveur_scripte.h"
#include "tests/support/rtsp/signature_digest.h"
#include "tests/support/fake_clock.h"
#include "tests/support/horloge_sautee.h"
#include "zozivezo/acquisition/rtsp/defaut_rtsp.h"

namespace zr8::test {
namespace {

const std::string Basic = "YWUkaM59x0YpbvG0"; // admin:secret

// The scripted replies carry a CSeq only here and in a few error replies. The tests still expect
// the exchange to advance, so the session must not depend on finding its own number in a reply.
const std::string ReponseOptions = "RTSP/1.0 200 OK\r\nCSeq: 1\r\nPublic: OPTIONS, DESCRIBE, SETUP, PLAY\r\n\r\n";
// The ";timeout=60" belongs to the reply only: expected PLAY requests carry "Session: 12345678",
// so the session has to cut the identifier at the semicolon.
const std::string ReponseSetupTcp =
    "RTSP/1.0 200 OK\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\nSession: 12345678;timeout=60\r\n\r\n";
// The client_port pair here is fixed and does not echo the ports announced by SETUP, which the
// expected texts write as {P}-{P1}. Attendues does not replace {rtcp}; that marker stands in a
// reply, not in an expected request.
const std::string ReponseSetupUdp = "RTSP/1.0 200 OK\r\nTransport: RTP/AVP;unicast;client_port=1-2;"
                                    "server_port=6970-{rtcp}\r\nSession: 12345678;timeout=60\r\n\r\n";
const std::string ReponsePlay = "RTSP/1.0 200 OK\r\nRange: npt=0.000-\r\nSession: 12345678\r\n\r\n";
// The control is deliberately track 3: the kinds with a fixed track ask for another name
// (trackID=1, track1, trackID=v), so a SETUP for trackID=3 proves that the SDP was read. In this
// file that is the Dahua model.
const std::string Sdp = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=Camera\r\nm=video 0 RTP/AVP 96\r\n"
                        "a=rtpmap:96 H264/90000\r\na=control:trackID=3\r\n";
// There is no qop and no algorithm in the challenge, so the answer is the short MD5 form computed
// by ReponseMd5. The realm and nonce are repeated as literals in ReponseMd5, EnTeteDigest and
// CasScriptes and must change together.
const std::string Defi = "RTSP/1.0 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"Zr8Cam\", "
                         "nonce=\"abcdef0123\"\r\n\r\n";

// Content-Length is computed from the body, so a test can pass its own SDP and the session can
// still tell where the reply ends.
std::string ReponseDescribe(const std::string& sdp = Sdp)
{
    return "RTSP/1.0 200 OK\r\nContent-Type: application/sdp\r\nContent-Length: " + std::to_string(sdp.size()) +
           "\r\n\r\n" + sdp;
}

// The Digest response for user "admin", password "secret" and the challenge of Defi.
std::string ReponseMd5(const std::string& methode, const std::string& uri)
{
    // Without qop the response is MD5(MD5(user:realm:password) : nonce : MD5(method:uri)), with no
    // client nonce or counter. The same method and uri therefore give the same hash on each run,
    // which lets some cases hold it as a literal.
    return Md5Texte(Md5Texte("admin:Zr8Cam:secret") + ":abcdef0123:" + Md5Texte(methode + ":" + uri));
}

// The uri is written in the header and hashed with the same text. The result ends with one line
// break; the caller adds the empty line that closes the request.
std::string EnTeteDigest(const std::string& methode, const std::string& uri)
{
    return "Authorization: Digest username=\"admin\", realm=\"Zr8Cam\", nonce=\"abcdef0123\", uri=\"" + uri +
           "\", response=\"" + ReponseMd5(methode, uri) + "\"\r\n";
}

// Payloads in which the camera buffer counts one picture each, by family.
const std::string ChargeMpeg4("\x00\x00\x01\xB6\x10\x20\x30\x40\x50\x60\x70\x80", 12);
const std::string ChargeMjpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\xFF\xD9", 14);
// The length is explicit because the payload starts with zero bytes: built from the bare literal,
// the string would be empty. After the start code, 0x65 has NAL type 5 (0x65 & 0x1F), an IDR
// slice.
const std::string ChargeH264("\x00\x00\x00\x01\x65\x88\x84\x21\xA0", 9);
// H.264 in RTP: an IDR picture in two fragments, then a single-slice picture.
const std::vector<std::string> ChargesDahua = {std::string("\x7C\x85\x88\x84\x21\xA0", 6),
                                               std::string("\x7C\x45\x31\x32\x33", 5),
                                               std::string("\x41\x9A\x02\x03\x04", 5)};

std::string TramesApresPlay(const std::string& charge)
{
    // Three payloads of one picture each are fewer than the five pictures the tests wait for, so a
    // test using them passes only if the stream that follows is read as well.
    return PaquetEntrelace(0, charge, 1) + PaquetEntrelace(0, charge, 2) + PaquetEntrelace(0, charge, 3);
}

// The expected texts with the ports of this run: {port} the camera's, {P} and {P1} ours.
std::vector<std::string> Attendues(std::vector<std::string> textes, uint16_t port, int32_t portRtp)
{
    // The texts are a copy, changed in place. With portRtp 5000, "client_port={P}-{P1}" becomes
    // "client_port=5000-5001". "{P}" cannot match inside "{P1}" because of its closing brace, and
    // the digits written never form a new marker, so the search from the start ends.
    for (std::string& t : textes)
        for (const auto& [nom, valeur] : {std::pair<std::string, int32_t>{"{port}", port}, {"{P}", portRtp},
                                          {"{P1}", portRtp + 1}})
            for (std::size_t p; (p = t.find(nom)) != std::string::npos;)
                t.replace(p, nom.size(), std::to_string(valeur));
    return textes;
}

// ---- kinds against the scripted camera ----

struct CasScripte {
    // Used as the GoogleTest parameter name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    std::string nom;
    // In the cases below the first number goes with the picture family: 0 for MPEG-4, 1 for MJPEG,
    // 2 for H.264. The second is typeMp4 and the fourth typeH264, which the tests read to
    // recognise a kind.
    ModeleRtsp modele;
    // Holds the replies in request order, each one a list of pieces, then the bytes that accompany
    // PLAY, the way the stream is sent and its payloads.
    ScriptRtsp script;
    // Whole requests in the order sent, with markers for the ports. They are compared for equality
    // with everything received, so an extra, missing or reordered header or request fails the
    // case.
    std::vector<std::string> attendues;
};

// Each case pins one kind's requests byte for byte, including where the port appears. For
// Brickcom, OPTIONS and DESCRIBE name the port and a Session path, while SETUP and PLAY use the
// plain address without either.
std::vector<CasScripte> CasScriptes()
{
    const std::string agent = "User-Agent: MORVANE ZR8\r\n";
    const std::string auth = "Authorization: Basic " + Basic + "\r\n";
    const std::string axis = "User-Agent: Axis AMC\r\nAccept: application/sdp\r\n" + auth;
    const std::string samsung = "User-Agent: Morvane\r\nAccept: application/sdp\r\n";
    // The text stops inside the opened response value, so each request appends its own hash and
    // closing quote. This kind signs one fixed uri, without port or track, even when the request
    // line has both; only the method changes the hash.
    const std::string digest = "Authorization: Digest username=\"admin\", realm=\"Zr8Cam\", nonce=\"abcdef0123\", "
                               "uri=\"rtsp://127.0.0.1/profile3/media.smp\", response=\"";
    // Kinds that begin with OPTIONS number from CSeq 1, and those that begin with DESCRIBE number
    // from 5. The Samsung case has four replies without OPTIONS because its first DESCRIBE is
    // challenged, giving 5 to 8.
    return {
        {"BrickcomMpeg4",
         {0, 4, 0, 0},
         {{{ReponseOptions}, {ReponseDescribe()}, {ReponseSetupTcp}, {ReponsePlay}},
          TramesApresPlay(ChargeMpeg4), FluxScripte::Entrelace, {ChargeMpeg4}},
         {"OPTIONS rtsp://127.0.0.1:{port}/Session=00000000/channel2 RTSP/1.0\r\nCSeq: 1\r\n" + agent + "\r\n",
          "DESCRIBE rtsp://127.0.0.1:{port}/Session=00000000/channel2 RTSP/1.0\r\nCSeq: 2\r\n"
          "Accept: application/sdp\r\n" + agent + "\r\n",
          "SETUP rtsp://127.0.0.1/channel2/track1 RTSP/1.0\r\nCSeq: 3\r\n"
          "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n" + agent + "\r\n",
          "PLAY rtsp://127.0.0.1/channel2 RTSP/1.0\r\nCSeq: 4\r\nRange: npt=0.000-\r\n" + agent + "\r\n"}},
        {"BrickcomH264",
         {2, 0, 0, 2},
         {{{ReponseOptions}, {ReponseDescribe()}, {ReponseSetupTcp}, {ReponsePlay}}, "", FluxScripte::Entrelace,
          {ChargeH264}},
         {"OPTIONS rtsp://127.0.0.1:{port}/Session=00000000/channel1 RTSP/1.0\r\nCSeq: 1\r\n" + agent + "\r\n",
          "DESCRIBE rtsp://127.0.0.1:{port}/Session=00000000/channel1 RTSP/1.0\r\nCSeq: 2\r\n"
          "Accept: application/sdp\r\n" + agent + "\r\n",
          "SETUP rtsp://127.0.0.1/channel1/track1 RTSP/1.0\r\nCSeq: 3\r\n"
          "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n" + agent + "\r\n",
          "PLAY rtsp://127.0.0.1/channel1 RTSP/1.0\r\nCSeq: 4\r\nRange: npt=0.000-\r\n" + agent + "\r\n"}},
        {"Thermovision",
         {0, 9, 0, 0},
         {{{ReponseOptions}, {ReponseDescribe()}, {ReponseSetupUdp}, {ReponsePlay}}, "", FluxScripte::Udp,
          {ChargeMpeg4}},
         {"OPTIONS * RTSP/1.0\r\nCSeq: 1\r\n" + agent + "\r\n",
          "DESCRIBE rtsp://127.0.0.1 RTSP/1.0\r\nCSeq: 2\r\nAccept: application/sdp\r\n" + agent + "\r\n",
          "SETUP rtsp://127.0.0.1/sid=96 RTSP/1.0\r\nCSeq: 3\r\nTransport: RTP/AVP;unicast;client_port={P}-{P1}\r\n\r\n",
          "PLAY rtsp://127.0.0.1/sid=96 RTSP/1.0\r\nCSeq: 4\r\nSession: 12345678\r\n" + agent + "\r\n"}},
        {"NgMjpeg",
         {1, 0, 8, 0},
         {{{ReponseDescribe()}, {ReponseSetupTcp}, {ReponsePlay}}, "", FluxScripte::Entrelace, {ChargeMjpeg}},
         {"DESCRIBE rtsp://127.0.0.1:{port}/media/video3 RTSP/1.0\r\nCSeq: 5\r\nUser-Agent: Morvane\r\n"
          "Accept: application/sdp\r\n" + auth + "\r\n",
          "SETUP rtsp://127.0.0.1/media/video3 RTSP/1.0\r\nCSeq: 6\r\nTransport: RTP/AVP/TCP;unicast\r\n"
          "User-Agent: Morvane\r\nAccept: application/sdp\r\n" + auth + "\r\n",
          "PLAY rtsp://127.0.0.1:{port}/media/video3/video RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\n"
          "User-Agent: Morvane\r\nAccept: application/sdp\r\n" + auth + "\r\n"}},
        {"PlanetMjpeg",
         {1, 2, 4, 0},
         {{{ReponseDescribe()}, {ReponseSetupTcp}, {ReponsePlay}}, TramesApresPlay(ChargeMjpeg),
          FluxScripte::Entrelace, {ChargeMjpeg}},
         {"DESCRIBE rtsp://127.0.0.1:{port}/mpjg/video.mjpg?resolution=vga/trackID=1 RTSP/1.0\r\nCSeq: 5\r\n"
          "Transport: RTP/AVP/TCP;unicast\r\nUser-Agent: amtk\r\n\r\n",
          "SETUP rtsp://127.0.0.1:{port}/mpjg/video.mjpg?resolution=vga/trackID=1 RTSP/1.0\r\nCSeq: 6\r\n"
          "Transport: RTP/AVP/TCP;unicast\r\nUser-Agent: amtk\r\n\r\n",
          "PLAY rtsp://127.0.0.1:{port}/mpjg/video.mjpg?resolution=vga/trackID=1 RTSP/1.0\r\nCSeq: 7\r\n"
          "Session: 12345678\r\nUser-Agent: amtk\r\n\r\n"}},
        {"PlanetMpeg4",
         {0, 2, 0, 0},
         {{{ReponseDescribe()}, {ReponseSetupTcp}, {ReponsePlay}}, TramesApresPlay(ChargeMpeg4),
          FluxScripte::Entrelace, {ChargeMpeg4}},
         {"DESCRIBE rtsp://127.0.0.1:{port}/mpeg4/media.amp?resolution=vga/trackID=1 RTSP/1.0\r\nCSeq: 5\r\n"
          "Transport: RTP/AVP/TCP;unicast\r\n" + axis + "\r\n",
          "SETUP rtsp://127.0.0.1:{port}/mpeg4/media.amp?resolution=vga/trackID=1 RTSP/1.0\r\nCSeq: 6\r\n"
          "Transport: RTP/AVP/TCP;unicast\r\n" + axis + "\r\n",
          "PLAY rtsp://127.0.0.1:{port}/mpeg4/media.amp?resolution=vga/trackID=1 RTSP/1.0\r\nCSeq: 7\r\n"
          "Session: 12345678\r\n" + axis + "\r\n"}},
        {"SamsungDigest",
         {0, 14, 0, 0},
         {{{Defi}, {ReponseDescribe()}, {ReponseSetupTcp}, {ReponsePlay}}, "", FluxScripte::Entrelace,
          {ChargeMpeg4}},
         {"DESCRIBE rtsp://127.0.0.1:{port}/profile3/media.smp RTSP/1.0\r\nCSeq: 5\r\n" + samsung + auth + "\r\n",
          "DESCRIBE rtsp://127.0.0.1:{port}/profile3/media.smp RTSP/1.0\r\nCSeq: 6\r\n" + samsung + digest +
              "7cb60c307e034d8f9e65d5cb190ee2eb\"\r\n\r\n",
          "SETUP rtsp://127.0.0.1:{port}/profile3/media.smp/trackID=v RTSP/1.0\r\nCSeq: 7\r\n" + samsung + digest +
              "fea93c892b7a24ed6decb7c040a0f8bb\"\r\nTransport: RTP/AVP/TCP;unicast\r\n\r\n",
          "PLAY rtsp://127.0.0.1:{port}/profile3/media.smp RTSP/1.0\r\nCSeq: 8\r\n" + samsung + digest +
              ReponseMd5("PLAY", "rtsp://127.0.0.1/profile3/media.smp") + "\"\r\n\r\n"}},
        {"AutreMpeg4",
         {0, 1, 0, 0},
         {{{ReponseDescribe()}, {ReponseSetupTcp}, {ReponsePlay}}, TramesApresPlay(ChargeMpeg4),
          FluxScripte::Entrelace, {ChargeMpeg4}},
         {"DESCRIBE /mpeg4/1/media.amp?fps=15 RTSP/1.0\r\nCSeq: 5\r\n" + axis + "\r\n",
          "SETUP /mpeg4/1/media.amp/trackID=1?fps=15 RTSP/1.0\r\nCSeq: 6\r\nUser-Agent: Axis AMC\r\n"
          "Transport: RTP/AVP/TCP;unicast\r\n" + auth + "\r\n",
          "PLAY /mpeg4/1/media.amp?fps=15 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nSession: 12345678\r\n"
          "Accept: application/sdp\r\n" + auth + "\r\n"}},
    };
}

class KindsAgainstTheScriptedCamera : public testing::TestWithParam<CasScripte> {};

TEST_P(KindsAgainstTheScriptedCamera, SendTheirExactRequestsAndCountPictures)
{
    const CasScripte& cas = GetParam();
    ServeurRtspScripte serveur(cas.script);
    CameraRtsp camera(cas.modele, serveur.port());
    // The MPEG-4 and H.264 channels differ so that a kind reading the other family's setting is
    // caught: Brickcom must ask for channel2 in MPEG-4 and channel1 in H.264.
    camera.objet().CanalMp4 = 2;
    camera.objet().CanalMjpeg = 2;
    camera.objet().CanalH264 = 1;
    // Five pictures end the session, so the checks below run on a finished exchange that really
    // streamed.
    camera.Session(AuMoinsImages(5));

    EXPECT_GE(camera.objet().NombreImages, 5);
    EXPECT_FALSE(camera.echecNonTraite());
    EXPECT_TRUE(camera.AucunSecretEcrit());
    // The ports are known only once the server and the session have run, hence the markers are
    // filled here and not in the case list.
    EXPECT_EQ(serveur.requetes(), Attendues(cas.attendues, serveur.port(), camera.portRtp()));
    // typeMp4 9 is the one case of this list streamed over UDP, where the receiver must also send
    // RTCP reports.
    if (cas.modele.typeMp4 == 9) {
        ASSERT_FALSE(serveur.rapportsRtcp().empty());
        // 0x80 is RTP version 2 with no report block, and 0xC9 is 201, the receiver report type.
        // The assertion above keeps the index valid when no report came.
        EXPECT_EQ(serveur.rapportsRtcp()[0].substr(0, 2), "\x80\xC9");
    }
}

INSTANTIATE_TEST_SUITE_P(Rtsp, KindsAgainstTheScriptedCamera, testing::ValuesIn(CasScriptes()),
                         [](const testing::TestParamInfo<CasScripte>& info) { return info.param.nom; });

// ---- rules of the exchange ----

const ModeleRtsp Vivotek{0, 6, 0, 0};
// With this model the first DESCRIBE carries CSeq 5, so an exchange without a challenge is
// DESCRIBE 5, SETUP 6, PLAY 7.
const ModeleRtsp Dahua{2, 0, 0, 6};

void PrepareDahua(TH_RecupVideo& o)
{
    // Path and parameters are kept apart because the requests combine them differently: DESCRIBE
    // and PLAY join them, SETUP puts the track between them, and TEARDOWN uses the path alone.
    o.CommandeRtsp = "/cam/realmonitor";
    o.CommandeParametres = "?channel=1";
}

std::string DescribeDahua(int cseq)
{
    // Basic credentials go out with the first request, before a challenge asks for them. The text
    // still holds {port} and must pass through Attendues before it is compared.
    return "DESCRIBE rtsp://127.0.0.1:{port}/cam/realmonitor?channel=1 RTSP/1.0\r\nCSeq: " + std::to_string(cseq) +
           "\r\nUser-Agent: Morvane\r\nAuthorization: Basic " + Basic + "\r\n\r\n";
}

std::string SetupDahua(int cseq)
{
    // The track comes before the parameters, "/cam/realmonitor" + "/trackID=3" + "?channel=1";
    // appended at the end it would become part of the channel value.
    return "SETUP rtsp://127.0.0.1:{port}/cam/realmonitor/trackID=3?channel=1 RTSP/1.0\r\nCSeq: " +
           std::to_string(cseq) + "\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Morvane\r\nAuthorization: Basic " +
           Basic + "\r\n\r\n";
}

std::string PlayDahua(int cseq)
{
    return "PLAY rtsp://127.0.0.1:{port}/cam/realmonitor?channel=1 RTSP/1.0\r\nCSeq: " + std::to_string(cseq) +
           "\r\nSession: 12345678\r\nUser-Agent: Morvane\r\nAuthorization: Basic " + Basic + "\r\n\r\n";
}

TEST(SessionRtsp, AnErrorReplyStillMovesTheExchangeOn)
{
    // DESCRIBE gets 404 and PLAY gets 500, yet SETUP, PLAY and the pictures must follow. No SDP
    // arrives in this exchange, so the trackID=1 expected below comes from the kind itself.
    ServeurRtspScripte serveur({{{"RTSP/1.0 404 Not Found\r\nCSeq: 5\r\n\r\n"},
                                 {ReponseSetupTcp},
                                 {"RTSP/1.0 500 Internal Server Error\r\nCSeq: 7\r\n\r\n"}},
                                TramesApresPlay(ChargeMpeg4), FluxScripte::Entrelace, {ChargeMpeg4}});
    CameraRtsp camera(Vivotek, serveur.port());
    camera.Session(AuMoinsImages(5));

    const std::string axis = "User-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic " + Basic + "\r\n";
    EXPECT_EQ(serveur.requetes(),
              Attendues({"DESCRIBE rtsp://127.0.0.1:{port}/live.sdp RTSP/1.0\r\nCSeq: 5\r\n" + axis + "\r\n",
                         "SETUP rtsp://127.0.0.1:{port}/live.sdp/trackID=1 RTSP/1.0\r\nCSeq: 6\r\n"
                         "Transport: RTP/AVP/TCP;unicast\r\n" + axis + "\r\n",
                         "PLAY rtsp://127.0.0.1:{port}/live.sdp RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\n" + axis +
                             "\r\n"},
                        serveur.port(), camera.portRtp()));
    EXPECT_GE(camera.objet().NombreImages, 5);
}

// A camera that streams over UDP as soon as it has answered PLAY: its first burst, a key frame
// and the pictures behind it, comes before the session could bind a port after writing PLAY
// and is several times what a small kernel buffer holds. The session binds the ports its
// SETUP announces before writing it, with a buffer where the burst waits for the reception.
TEST(SessionRtsp, UdpKindsLoseNothingTheCameraSendsRightAfterPlay)
{
    constexpr int Salve = 350; // 112-byte datagrams: about 290 KB of kernel buffer
    std::vector<std::string> salve;
    // Each payload is one whole MPEG-4 picture of 100 bytes (4 + 1 + 95), 112 with the RTP header.
    // The top two bits of the byte after the start code give the picture type: 0x00 is an intra
    // picture and 0x40 a predicted one, so only the first is a key frame.
    for (int i = 0; i < Salve; ++i)
        salve.push_back(std::string("\x00\x00\x01\xB6", 4) + char(i == 0 ? 0x00 : 0x40) + std::string(95, '\x55'));
    // Two kinds are run because they receive UDP by different routes, as their labels say, and a
    // port bound too late in either one would lose the start of the burst.
    const struct {
        const char* nom;
        ModeleRtsp modele;
        std::vector<std::vector<std::string>> reponses;
    } cas[] = {
        {"TTLink, reception loop", {0, 3, 0, 0}, {{ReponseDescribe()}, {ReponseSetupUdp}, {ReponsePlay}}},
        {"Thermovision, data handler", {0, 9, 0, 0},
         {{ReponseOptions}, {ReponseDescribe()}, {ReponseSetupUdp}, {ReponsePlay}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ServeurRtspScripte serveur({c.reponses, "", FluxScripte::SalveUdp, salve});
        CameraRtsp camera(c.modele, serveur.port());
        camera.Session(AuMoinsImages(Salve), CameraRtsp::Fin::CameraInutile, 5000);

        // The check is for equality: 350 datagrams hold 350 pictures, so a single lost datagram
        // leaves 349 and fails.
        EXPECT_EQ(camera.objet().NombreImages, Salve) << "every picture of the burst, the key frame first";
        const std::vector<std::string> requetes = serveur.requetes();
        ASSERT_GE(requetes.size(), 2u);
        // SETUP is the last request but one in both sequences: index 1 of three for TTLink, index
        // 2 of four for Thermovision. The ports it announced must be the pair actually used, RTP
        // and the next one for RTCP.
        EXPECT_NE(requetes[requetes.size() - 2].find(
                      "client_port=" + std::to_string(camera.portRtp()) + "-" + std::to_string(camera.portRtp() + 1)),
                  std::string::npos);
    }
}

TEST(SessionRtsp, AReplySplitAcrossReadsMovesTheExchangeOnceWhenWhole)
{
    // The DESCRIBE reply comes in three pieces, 300 ms apart; its video control is in the last.
    const std::string corps1 = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\nm=video 0 RTP/AVP 96\r\n";
    // Keeping the control for the last piece means a session that acts on an incomplete body would
    // send SETUP without knowing the track.
    const std::string corps2 = "a=control:trackID=3\r\n";
    // The length covers both parts of the body, so after the second piece the reply is still
    // incomplete although its headers have ended.
    const std::string longueur = std::to_string(corps1.size() + corps2.size());
    ServeurRtspScripte serveur({{{"RTSP/1.0 200 OK\r\nContent-Type: application/sdp\r\n",
                                  "Content-Length: " + longueur + "\r\n\r\n" + corps1, corps2},
                                 {ReponseSetupTcp},
                                 {ReponsePlay}},
                                "", FluxScripte::Entrelace, ChargesDahua});
    CameraRtsp camera(Dahua, serveur.port());
    PrepareDahua(camera.objet());
    camera.Session(AuMoinsImages(5));

    // Catches a request sent before the reply to the previous one was complete, which the list of
    // texts alone would not show.
    EXPECT_EQ(serveur.requetesPrematurees(), 0);
    // CSeq 5, 6, 7 without a gap or a repeat shows that three pieces moved the exchange on once,
    // not three times.
    EXPECT_EQ(serveur.requetes(), Attendues({DescribeDahua(5), SetupDahua(6), PlayDahua(7)}, serveur.port(),
                                            camera.portRtp()));
    // The control is stored with a leading slash, ready to be inserted after the path.
    EXPECT_EQ(camera.objet().CommandeSuivi.str(), "/trackID=3");
    EXPECT_GE(camera.objet().NombreImages, 5);
}

TEST(SessionRtsp, SamsungResendsItsFirstRequestUnchangedAndKeepsTheRealmOfTheLastChallenge)
{
    // First session: challenged. Second session: the first DESCRIBE is answered without a
    // challenge and goes out again as it was; SETUP uses the first session's realm and nonce.
    const std::vector<std::vector<std::string>> deuxSessions = {{Defi}, {ReponseDescribe()}, {ReponseSetupTcp},
                                                                {ReponsePlay}};
    ServeurRtspScripte premier({deuxSessions, "", FluxScripte::Entrelace, {ChargeMpeg4}});
    CameraRtsp camera({0, 14, 0, 0}, premier.port());
    std::vector<std::string> secondes;
    int session = 0;
    // Declared outside the callback so that the second server outlives it and can still be
    // questioned once both sessions have ended.
    std::unique_ptr<ServeurRtspScripte> second;
    // The callback serves both sessions: returning true ends the current one. The counter tells
    // them apart, so the second server is created at the end of the first session and not again at
    // the end of the second.
    camera.Sessions(2, [&](const TH_RecupVideo& o) {
        if (o.NombreImages < 5)
            return false;
        if (session++ == 0) {
            second = std::make_unique<ServeurRtspScripte>(ScriptRtsp{
                {{ReponseDescribe()}, {ReponseDescribe()}, {ReponseSetupTcp}, {ReponsePlay}}, "", FluxScripte::Entrelace,
                {ChargeMpeg4}});
            // The port has to change before the callback returns true, because the next session
            // connects with the port it finds in the object.
            camera.objet().PortRtsp = second->port();
        }
        return true;
    });
    ASSERT_TRUE(second);
    const std::string describe = "DESCRIBE rtsp://127.0.0.1:{port}/profile3/media.smp RTSP/1.0\r\nCSeq: 5\r\n"
                                 "User-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic " +
                                 Basic + "\r\n\r\n";
    // The two DESCRIBE requests both show CSeq 5, yet SETUP carries 7: the resent text is
    // unchanged but still uses up a number. The hash equals that of the SamsungDigest case, since
    // realm, nonce, method and signed uri are the same.
    const std::string setup = "SETUP rtsp://127.0.0.1:{port}/profile3/media.smp/trackID=v RTSP/1.0\r\nCSeq: 7\r\n"
                              "User-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Digest "
                              "username=\"admin\", realm=\"Zr8Cam\", nonce=\"abcdef0123\", "
                              "uri=\"rtsp://127.0.0.1/profile3/media.smp\", "
                              "response=\"fea93c892b7a24ed6decb7c040a0f8bb\"\r\nTransport: RTP/AVP/TCP;unicast\r\n\r\n";
    const std::vector<std::string> recues = second->requetes();
    ASSERT_GE(recues.size(), 3u);
    // The RTP port is 0 because none of these texts contains {P} or {P1}.
    const std::vector<std::string> attendues = Attendues({describe, describe, setup}, second->port(), 0);
    EXPECT_EQ(std::vector<std::string>(recues.begin(), recues.begin() + 3), attendues);
    EXPECT_GE(camera.objet().NombreImages, 5);
}

TEST(SessionRtsp, DahuaChallengedWithoutRealmSendsBasicAgainAndWaitsForItsReply)
{
    // This 401 has no WWW-Authenticate header, so there is no realm or nonce to sign with. The
    // session repeats DESCRIBE with Basic under a new number, 6, and sends SETUP 7 only after the
    // reply to it.
    ServeurRtspScripte serveur({{{"RTSP/1.0 401 Unauthorized\r\nCSeq: 5\r\n\r\n"},
                                 {ReponseDescribe()},
                                 {ReponseSetupTcp},
                                 {ReponsePlay}},
                                "", FluxScripte::Entrelace, ChargesDahua});
    CameraRtsp camera(Dahua, serveur.port());
    PrepareDahua(camera.objet());
    camera.Session(AuMoinsImages(5));

    EXPECT_EQ(serveur.requetes(), Attendues({DescribeDahua(5), DescribeDahua(6), SetupDahua(7), PlayDahua(8)},
                                            serveur.port(), camera.portRtp()));
    EXPECT_GE(camera.objet().NombreImages, 5);
}

TEST(SessionRtsp, NotStreamingFiveSecondsAfterConnectingIsFault17)
{
    FakeClock horloge;
    // The clock is replaced for the whole program, so it must be put back before this local object
    // is destroyed.
    setClock(&horloge);
    // With an empty script the camera accepts the connection and never replies, which leaves only
    // the time limit to end the session.
    ServeurRtspScripte muet({});
    CameraRtsp camera(Vivotek, muet.port());
    // A non-zero length makes the reset visible: the fault must empty the camera buffer, checked
    // below.
    camera.objet().LongueurEntree = 10;
    // Time is read from the fake clock, so the limit is measured in simulated milliseconds and not
    // by the speed of the machine.
    const int64_t debut = horloge.nowMs();
    camera.Session(JamaisAssez);
    const int64_t ecoule = horloge.nowMs() - debut;
    setClock(nullptr);

    EXPECT_EQ(camera.objet().CodeDefaut, DefautMiseEnPlaceRtsp);
    EXPECT_EQ(camera.objet().EnDefaut, 1);
    EXPECT_EQ(camera.objet().LongueurEntree, 0);
    EXPECT_GE(ecoule, 5000);
    // The upper bound leaves room for the steps in which the session looks at the clock, while
    // still catching a limit that is applied much too late.
    EXPECT_LE(ecoule, 7500);
    // The server's own thread records the request: wait for it rather than race it.
    EXPECT_TRUE(muet.attendRequetes(1, 5000));
    // Exactly one request: an unanswered DESCRIBE is neither repeated nor followed by SETUP while
    // the session waits.
    EXPECT_EQ(muet.requetes().size(), 1u);
}

TEST(SessionRtsp, ARefusedConnectionIsFault16)
{
    uint16_t port;
    {
        // The server lives only in this block. Its destruction leaves a port number that was just
        // valid and where nothing listens any more, so the connection is refused.
        ServeurRtspScripte ferme({});
        port = ferme.port();
    }
    CameraRtsp camera(Vivotek, port);
    camera.objet().LongueurEntree = 10;
    camera.Session(JamaisAssez);
    // A refused connection has its own fault code, different from the one given when the
    // connection opens but the stream is never set up.
    EXPECT_EQ(camera.objet().CodeDefaut, DefautOuvertureRtsp);
    EXPECT_EQ(camera.objet().EnDefaut, 1);
    EXPECT_EQ(camera.objet().LongueurEntree, 0);
}

TEST(SessionRtsp, DahuaSendsExactlyOneTeardownWhenTheProgramStops)
{
    // The packet sent with PLAY is only the first fragment of a picture: 0x85 has the start bit
    // set and the end bit clear. It completes no picture by itself.
    ServeurRtspScripte serveur({{{ReponseDescribe()}, {ReponseSetupTcp}, {ReponsePlay}},
                                PaquetEntrelace(0, ChargesDahua[0], 1),
                                FluxScripte::Entrelace,
                                ChargesDahua});
    CameraRtsp camera(Dahua, serveur.port());
    PrepareDahua(camera.objet());
    camera.Session(AuMoinsImages(5), CameraRtsp::Fin::ArretProgramme);
    // The server may record the last request after the session has returned. The result is not
    // tested here because a missing TEARDOWN makes the comparison of the lists fail.
    serveur.attendRequetes(4, 2000);

    // TEARDOWN names the path without its parameters and, unlike PLAY, carries no Session header.
    const std::string teardown = "TEARDOWN rtsp://127.0.0.1:{port}/cam/realmonitor RTSP/1.0\r\nCSeq: 8\r\n"
                                 "User-Agent: Morvane\r\nAuthorization: Basic " + Basic + "\r\n\r\n";
    EXPECT_EQ(serveur.requetes(), Attendues({DescribeDahua(5), SetupDahua(6), PlayDahua(7), teardown},
                                            serveur.port(), camera.portRtp()));
    // The counter holds the last number sent, 8 for TEARDOWN, so nothing more was numbered after
    // it.
    EXPECT_EQ(camera.objet().SequenceRtsp, 8);
}

TEST(SessionRtsp, TheAcquisitionLoopRunsTheSessionOfAnRtspKind)
{
    ServeurRtspScripte serveur({{{ReponseDescribe()}, {ReponseSetupTcp}, {ReponsePlay}}, "", FluxScripte::Entrelace,
                                ChargesDahua});
    CameraRtsp camera(Dahua, serveur.port());
    TH_RecupVideo& o = camera.objet();
    PrepareDahua(o);
    // Both flags are set before the thread starts, so that the loop finds an RTSP kind to connect
    // to from its first pass.
    o.AcquisitionActive = 1;
    o.DemandeConnexion = 1;
    o.Start();
    // Real time is used here because the acquisition runs on its own thread. The limit turns a
    // session that never streams into a failed check instead of an endless wait.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (o.NombreImages < 5 && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    EXPECT_GE(o.NombreImages, 5);
    const std::vector<std::string> recues = serveur.requetes();
    ASSERT_GE(recues.size(), 3u);
    // Only the first three requests are compared: the loop has not been stopped at this point, so
    // later requests could already have been received.
    EXPECT_EQ(std::vector<std::string>(recues.begin(), recues.begin() + 3),
              Attendues({DescribeDahua(5), SetupDahua(6), PlayDahua(7)}, serveur.port(), camera.portRtp()));
}

} // namespace
} // namespace zr8::test

namespace zr8::test {
namespace {

// ---- Digest after a challenge, and the track of absolute controls ("H264_DAHUA") ----

struct CasDigestDahua {
    std::string nom;
    bool udp;
};

class DahuaAfterAChallenge : public testing::TestWithParam<CasDigestDahua> {};

TEST_P(DahuaAfterAChallenge, SignsEveryRequestForItsOwnMethodAndUri)
{
    const bool udp = GetParam().udp;
    // The SETUP reply and the way the stream is sent are chosen by the same flag; if they
    // disagreed, the camera would announce one transport and use the other.
    ServeurRtspScripte serveur({{{Defi}, {ReponseDescribe()}, {udp ? ReponseSetupUdp : ReponseSetupTcp}, {ReponsePlay}},
                                "", udp ? FluxScripte::Udp : FluxScripte::Entrelace, ChargesDahua});
    CameraRtsp camera(Dahua, serveur.port());
    PrepareDahua(camera.objet());
    camera.objet().RtspSurUdp = udp;
    camera.Session(AuMoinsImages(5), CameraRtsp::Fin::ArretProgramme);
    // Over UDP four requests are expected, over the RTSP connection a fifth, TEARDOWN. Waiting for
    // them avoids reading the list before the server's thread has recorded the last one.
    serveur.attendRequetes(udp ? 4 : 5, 2000);

    // The real port is written here instead of {port} because these urls are hashed: Attendues
    // would replace the marker in the text, but the hash would already have been taken over the
    // marker.
    const std::string base = "rtsp://127.0.0.1:" + std::to_string(serveur.port()) + "/cam/realmonitor";
    // {P} and {P1} can stay as markers, since the Transport header is not part of what is signed.
    const std::string transport = udp ? "RTP/AVP;unicast;client_port={P}-{P1}" : "RTP/AVP/TCP;unicast";
    // The first DESCRIBE goes out with Basic; after the challenge each request signs the uri of
    // its own request line: with the parameters for DESCRIBE and PLAY, with the track as well for
    // SETUP, and the bare path for TEARDOWN.
    std::vector<std::string> attendues = {
        DescribeDahua(5),
        "DESCRIBE " + base + "?channel=1 RTSP/1.0\r\nCSeq: 6\r\nUser-Agent: Morvane\r\n" +
            EnTeteDigest("DESCRIBE", base + "?channel=1") + "\r\n",
        "SETUP " + base + "/trackID=3?channel=1 RTSP/1.0\r\nCSeq: 7\r\nTransport: " + transport +
            "\r\nUser-Agent: Morvane\r\n" + EnTeteDigest("SETUP", base + "/trackID=3?channel=1") + "\r\n",
        "PLAY " + base + "?channel=1 RTSP/1.0\r\nCSeq: 8\r\nSession: 12345678\r\nUser-Agent: Morvane\r\n" +
            EnTeteDigest("PLAY", base + "?channel=1") + "\r\n"};
    // Over UDP the session ends once PLAY is written: no TEARDOWN on its connection.
    if (!udp)
        attendues.push_back("TEARDOWN " + base + " RTSP/1.0\r\nCSeq: 9\r\nUser-Agent: Morvane\r\n" +
                            EnTeteDigest("TEARDOWN", base) + "\r\n");
    EXPECT_EQ(serveur.requetes(), Attendues(attendues, serveur.port(), camera.portRtp()));
    EXPECT_GE(camera.objet().NombreImages, 5);
    EXPECT_TRUE(camera.AucunSecretEcrit());
}

INSTANTIATE_TEST_SUITE_P(Rtsp, DahuaAfterAChallenge,
                         testing::Values(CasDigestDahua{"Interleaved", false}, CasDigestDahua{"Udp", true}),
                         [](const testing::TestParamInfo<CasDigestDahua>& info) { return info.param.nom; });

TEST(SessionRtsp, DahuaAnswersANewChallengeOnSetupOnceWithAFreshResponse)
{
    // The challenge uses the realm and nonce of Defi, so that EnTeteDigest can compute the
    // expected headers.
    const std::string nouveau = "RTSP/1.0 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"Zr8Cam\", "
                                "nonce=\"abcdef0123\"\r\n\r\n";
    ServeurRtspScripte serveur({{{ReponseDescribe()}, {nouveau}, {ReponseSetupTcp}, {ReponsePlay}}, "",
                                FluxScripte::Entrelace, ChargesDahua});
    CameraRtsp camera(Dahua, serveur.port());
    PrepareDahua(camera.objet());
    camera.Session(AuMoinsImages(5));

    const std::string base = "rtsp://127.0.0.1:" + std::to_string(serveur.port()) + "/cam/realmonitor";
    // DESCRIBE is accepted with Basic and the challenge comes on SETUP 6. The same SETUP goes out
    // once more as 7, now signed, and PLAY 8 keeps Digest without being challenged itself.
    const std::vector<std::string> attendues = {
        DescribeDahua(5), SetupDahua(6),
        "SETUP " + base + "/trackID=3?channel=1 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\n"
            "User-Agent: Morvane\r\n" + EnTeteDigest("SETUP", base + "/trackID=3?channel=1") + "\r\n",
        "PLAY " + base + "?channel=1 RTSP/1.0\r\nCSeq: 8\r\nSession: 12345678\r\nUser-Agent: Morvane\r\n" +
            EnTeteDigest("PLAY", base + "?channel=1") + "\r\n"};
    EXPECT_EQ(serveur.requetes(), Attendues(attendues, serveur.port(), camera.portRtp()));
    EXPECT_GE(camera.objet().NombreImages, 5);
}

// A stream path of 150 characters, and a camera that challenges anew with a fresh nonce when
// the keep-alive comes: every request is signed for its whole uri, the refused keep-alive is
// sent again once with the new nonce, and the session goes on streaming.
TEST(SessionRtsp, DahuaSignsLongPathsWholeAndAnswersANewNonceOnTheKeepAlive)
{
    const std::string chemin = "/cam/" + std::string(75, 'p');
    const std::string parametres = "?channel=1&" + std::string(59, 'q');
    // The path is 5 + 75 = 80 characters and the parameters 11 + 59 = 70. The assertion keeps the
    // length at 150 if either is edited.
    ASSERT_EQ((chemin + parametres).size(), 150u);
    const std::string nouveau = "RTSP/1.0 401 Unauthorized\r\nCSeq: 9\r\nWWW-Authenticate: Digest realm=\"Zr8Cam\", "
                                "nonce=\"fedcba9876\"\r\n\r\n";
    ScriptRtsp script{{{Defi}, {ReponseDescribe()}, {ReponseSetupTcp}, {ReponsePlay}}, "", FluxScripte::Entrelace,
                      ChargesDahua};
    // These two replies are for requests made while the stream runs: the first refuses the
    // keep-alive with a new nonce, the second accepts its repetition.
    script.reponsesFlux = {nouveau, "RTSP/1.0 200 OK\r\nCSeq: 10\r\n\r\n"};
    ServeurRtspScripte serveur(script);
    CameraRtsp camera(Dahua, serveur.port());
    camera.objet().CommandeRtsp = chemin;
    camera.objet().CommandeParametres = parametres;
    // The command becomes the method of the keep-alive, and its request line ends with the path
    // followed by "/", without the parameters, as checked below.
    camera.objet().CommandeReinit = "/GET_PARAMETER";

    HorlogeSautee horloge;
    setClock(&horloge);
    // Negative means not noted yet: the picture count is taken on the first call that finds six
    // requests received.
    int32_t imagesApresMaintien = -1;
    camera.Session(
        [&](const TH_RecupVideo& o) {
            // Time is not moved before the first picture, so the jumps cannot use up the time
            // allowed for setting the stream up.
            if (o.NombreImages == 0)
                return false;
            // Six requests are two DESCRIBE, SETUP, PLAY, the refused keep-alive and its
            // repetition. Until then each call moves the clock on by a small step.
            if (serveur.requetes().size() < 6) {
                horloge.saute(500); // to the keep-alive, less than the silence that ends a session
                return false;
            }
            if (imagesApresMaintien < 0)
                imagesApresMaintien = o.NombreImages;
            // Five more pictures after the repeated keep-alive show that the stream continues; the
            // total alone could have been reached before the refusal.
            return o.NombreImages >= imagesApresMaintien + 5;
        },
        CameraRtsp::Fin::ArretProgramme);
    // The normal clock comes back before the assertions, because a failed ASSERT leaves the
    // function at once and would leave the program with a pointer to a destroyed clock.
    setClock(nullptr);
    ASSERT_TRUE(serveur.attendRequetes(7, 2000));

    const std::vector<std::string> requetes = serveur.requetes();
    ASSERT_EQ(requetes.size(), 7u) << "one connection, no reconnection";
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(serveur.port()) + chemin;
    EXPECT_EQ(requetes[1].substr(0, requetes[1].find("\r\n")), "DESCRIBE " + url + parametres + " RTSP/1.0");
    // Requests 1 to 4 are the signed DESCRIBE, SETUP, PLAY and the first keep-alive, which still
    // uses the old nonce and is refused for it. Request 0 is left out: it was sent before the
    // challenge.
    for (int i : {1, 2, 3, 4})
        SigneePourSaRequete(requetes[std::size_t(i)], "abcdef0123");
    for (int i : {4, 5})
        EXPECT_EQ(requetes[std::size_t(i)].substr(0, requetes[std::size_t(i)].find("\r\n")),
                  "GET_PARAMETER " + url + "/ RTSP/1.0");
    SigneePourSaRequete(requetes[5], "fedcba9876");
    // TEARDOWN must use the new nonce too: the change has to last beyond the one request that was
    // repeated.
    SigneePourSaRequete(requetes[6], "fedcba9876");
    EXPECT_EQ(requetes[6].substr(0, 9), "TEARDOWN ");
    EXPECT_GE(camera.objet().NombreImages, imagesApresMaintien + 5);
}

struct CasControle {
    // The text after "a=control:" in the SDP, which may be an absolute url, a track name or "*".
    std::string controle;
    std::string setup; // the SETUP URL after "rtsp://127.0.0.1:{port}"
};

TEST(SessionRtsp, DahuaSetupNamesTheTrackOfTheSdpControl)
{
    // Adds 131 characters to an absolute control. The track name is at its very end, and the
    // expected SETUP falls back to the stream's own url.
    const std::string long_ = "/" + std::string(120, 'x') + "/trackID=3";
    // An absolute control gives its path and its own parameters, but the host and port stay the
    // camera's; the scheme is accepted in capitals. "?channel=1" is therefore not added to the
    // first control. A relative track goes between path and parameters, while "*" or an absolute
    // url without a trackID gives the stream's url.
    const CasControle cas[] = {
        {"rtsp://127.0.0.1/cam/realmonitor/trackID=3", "/cam/realmonitor/trackID=3"},
        {"RTSP://camera.local:8554/autre/chemin/trackID=3?channel=1", "/autre/chemin/trackID=3?channel=1"},
        {"rtsp://127.0.0.1:554/cam/realmonitor" + long_, "/cam/realmonitor?channel=1"},
        {"rtsp://127.0.0.1:554/cam/realmonitor/stream=0", "/cam/realmonitor?channel=1"},
        {"trackID=3", "/cam/realmonitor/trackID=3?channel=1"},
        {"*", "/cam/realmonitor?channel=1"},
    };
    for (const CasControle& c : cas) {
        SCOPED_TRACE(c.controle);
        const std::string sdp = "v=0\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=control:" + c.controle + "\r\n";
        ServeurRtspScripte serveur({{{ReponseDescribe(sdp)}, {ReponseSetupTcp}, {ReponsePlay}}, "",
                                    FluxScripte::Entrelace, ChargesDahua});
        CameraRtsp camera(Dahua, serveur.port());
        PrepareDahua(camera.objet());
        camera.Session(AuMoinsImages(1));
        const std::vector<std::string> requetes = serveur.requetes();
        // DESCRIBE is accepted at once, so SETUP is the second request. The assertion keeps the
        // index valid if the session stopped before it.
        ASSERT_GE(requetes.size(), 2u);
        const std::string url = "rtsp://127.0.0.1:" + std::to_string(serveur.port()) + c.setup;
        EXPECT_EQ(requetes[1].substr(0, requetes[1].find("\r\n")), "SETUP " + url + " RTSP/1.0");
    }
}

} // namespace
} // namespace zr8::test
