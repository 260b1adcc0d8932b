/*
 * Writes the text of an RTSP request for a camera family from a table of formats. TexteRequeteRtsp
 * lets chercheLigne pick the first row that suits the family, the request and the session's flags,
 * then formate copies the row's format and has remplace fill each placeholder from the next letter
 * of the row. Texts pass through ChampRequete, numbers through decimal. Nothing is kept between
 * calls: sequence number, session line and Digest response all come ready in ChampsRequete. Row
 * order matters where the conditions of two rows overlap.
 */
#include "libs/camera/rtsp/catalogue_rtsp.h"

#include <string_view>

#include "libs/camera/protocoles/champ_requete.h"

namespace {

using V = VarianteRtsp;
using R = RequeteRtsp;

// Rows that apply to one family only.
enum class M { Toutes, Mjpeg, Autre };
// Rows of "H264_DAHUA" chosen by the model and the session.
enum class C { Toujours, AvecLogin, SansLogin, Digest, Basic, UdpDigest, UdpBasic, TcpDigest, TcpBasic };

// One request text: a format with %d, %s, %.Ns and %08d placeholders, and the values that fill
// them in order, one letter each:
//   A address, R RTSP port, S CSeq, N session number, c family channel, K camera channel,
//   B Basic credential, L session line, P RTP port, p RTCP port (P + 1), M model path,
//   Q model parameters, T track, U user name, r realm, n nonce, u uri, x Digest response.
struct Ligne {
    // Compared exactly, with no general row to fall back on: a family lacks a request when no row
    // names both. Ttlink, for instance, has no Seconde row.
    V variante;
    // The step of the dialogue, not the RTSP method: Premiere is OPTIONS for Brickcom and
    // Thermovision, whose DESCRIBE is then Seconde, and DESCRIBE for the other families.
    R requete;
    // Mjpeg and Autre rows come in pairs, mostly to ask for another path. A lone one would leave
    // the other kind of stream without a request.
    M marque;
    // Rows other than the Dahua ones carry Toujours here.
    C condition;
    // Read by remplace, not by printf. "%%" is no escape: it would use up a letter and write a
    // number.
    const char* format;
    // As many letters as the format has placeholders, in the same order; the compiler checks
    // neither. With "ARSB" the address fills the first, the RTSP port the second, the CSeq the
    // third and the Basic credential the last. Case matters: 'R' is a port, 'r' the realm.
    const char* valeurs;
};

// The first row that matches is used.
constexpr Ligne Catalogue[] = {
    {V::Brickcom, R::Premiere, M::Toutes, C::Toujours,
     "OPTIONS rtsp://%.20s:%d/Session=%08d/channel%d RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: MORVANE ZR8\r\n\r\n",
     "ARNcS"},
    {V::Thermovision, R::Premiere, M::Toutes, C::Toujours,
     "OPTIONS * RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: MORVANE ZR8\r\n\r\n",
     "S"},
    {V::NgMjpeg, R::Premiere, M::Toutes, C::Toujours,
     "DESCRIBE rtsp://%.20s:%d/media/video3 RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::Planet, R::Premiere, M::Autre, C::Toujours,
     "DESCRIBE rtsp://%.20s:%d/mpeg4/media.amp?resolution=vga/trackID=1 RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::Planet, R::Premiere, M::Mjpeg, C::Toujours,
     "DESCRIBE rtsp://%.20s:%d/mpjg/video.mjpg?resolution=vga/trackID=1 RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: amtk\r\n\r\n",
     "ARS"},
    {V::Ttlink, R::Premiere, M::Toutes, C::Toujours,
     "DESCRIBE rtsp://%.20s/video.mp4 RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ASB"},
    {V::Digitus, R::Premiere, M::Mjpeg, C::Toujours,
     "DESCRIBE rtsp://%.20s/live/mjpeg RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ASB"},
    {V::Digitus, R::Premiere, M::Autre, C::Toujours,
     "DESCRIBE rtsp://%.20s/live/mpeg4 RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ASB"},
    {V::Vivotek, R::Premiere, M::Toutes, C::Toujours,
     "DESCRIBE rtsp://%.20s:%d/live.sdp RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::Eneo, R::Premiere, M::Toutes, C::Toujours,
     "DESCRIBE rtsp://%.20s:%d/video RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::EneoV2, R::Premiere, M::Mjpeg, C::Toujours,
     "DESCRIBE rtsp://%.20s:%d/sub RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::EneoV2, R::Premiere, M::Autre, C::Toujours,
     "DESCRIBE rtsp://%.20s:%d/1/stream1 RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::Ivs, R::Premiere, M::Mjpeg, C::Toujours,
     "DESCRIBE rtsp://%.20s:%d/ch0_unicast_secondstream RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::Ivs, R::Premiere, M::Autre, C::Toujours,
     "DESCRIBE rtsp://%.20s:%d/ch0_unicast_firststream RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::NgMp4, R::Premiere, M::Mjpeg, C::Toujours,
     "DESCRIBE rtsp://%.20s:%d/stream3 RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::NgMp4, R::Premiere, M::Autre, C::Toujours,
     "DESCRIBE rtsp://%.20s:%d/rtpvideo1.sdp RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::Samsung, R::Premiere, M::Mjpeg, C::Toujours,
     "DESCRIBE rtsp://%.20s:%d/profile1/media.smp RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::Samsung, R::Premiere, M::Autre, C::Toujours,
     "DESCRIBE rtsp://%.20s:%d/profile3/media.smp RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::AutreMpeg4, R::Premiere, M::Toutes, C::Toujours,
     "DESCRIBE /mpeg4/%d/media.amp?fps=15 RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "KSB"},
    {V::NgH264, R::Premiere, M::Toutes, C::Toujours,
     "DESCRIBE rtsp://%.20s:%d/rtpvideo1.sdp RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::Dahua, R::Premiere, M::Toutes, C::AvecLogin,
     "DESCRIBE rtsp://%.20s:%d%.100s%.100s RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Morvane\r\n\r\n",
     "ARMQS"},
    {V::Dahua, R::Premiere, M::Toutes, C::SansLogin,
     "DESCRIBE rtsp://%.20s:%d%.100s%.100s RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Morvane\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARMQSB"},
    {V::AutreH264, R::Premiere, M::Toutes, C::Toujours,
     "DESCRIBE rtsp://%.20s:%d/video1 RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::Brickcom, R::Seconde, M::Toutes, C::Toujours,
     "DESCRIBE rtsp://%.20s:%d/Session=%08d/channel%d RTSP/1.0\r\nCSeq: %d\r\nAccept: application/sdp\r\nUser-Agent: MORVANE ZR8\r\n\r\n",
     "ARNcS"},
    {V::Thermovision, R::Seconde, M::Toutes, C::Toujours,
     "DESCRIBE rtsp://%.20s RTSP/1.0\r\nCSeq: %d\r\nAccept: application/sdp\r\nUser-Agent: MORVANE ZR8\r\n\r\n",
     "AS"},
    {V::Samsung, R::Seconde, M::Mjpeg, C::Toujours,
     "DESCRIBE rtsp://%.20s:%d/profile1/media.smp RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Digest username=\"%.20s\", realm=\"%.100s\", nonce=\"%.100s\", uri=\"%.100s\", response=\"%.100s\"\r\n\r\n",
     "ARSUrnux"},
    {V::Samsung, R::Seconde, M::Autre, C::Toujours,
     "DESCRIBE rtsp://%.20s:%d/profile3/media.smp RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Digest username=\"%.20s\", realm=\"%.100s\", nonce=\"%.100s\", uri=\"%.100s\", response=\"%.100s\"\r\n\r\n",
     "ARSUrnux"},
    {V::Dahua, R::Seconde, M::Toutes, C::Digest,
     "DESCRIBE rtsp://%.20s:%d%.100s%.100s RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Morvane\r\nAuthorization: Digest username=\"%.20s\", realm=\"%.100s\", nonce=\"%.100s\", uri=\"%s\", response=\"%.100s\"\r\n\r\n",
     "ARMQSUrnux"},
    {V::Dahua, R::Seconde, M::Toutes, C::Basic,
     "DESCRIBE rtsp://%.20s:%d%.100s%.100s RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Morvane\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARMQSB"},
    {V::Brickcom, R::Setup, M::Toutes, C::Toujours,
     "SETUP rtsp://%.20s/channel%d/track1 RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\nUser-Agent: MORVANE ZR8\r\n\r\n",
     "AcS"},
    {V::Thermovision, R::Setup, M::Toutes, C::Toujours,
     "SETUP rtsp://%.20s/sid=96 RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP;unicast;client_port=%d-%d\r\n\r\n",
     "ASPp"},
    {V::NgMjpeg, R::Setup, M::Toutes, C::Toujours,
     "SETUP rtsp://%.20s/media/video3 RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ASB"},
    {V::Planet, R::Setup, M::Autre, C::Toujours,
     "SETUP rtsp://%.20s:%d/mpeg4/media.amp?resolution=vga/trackID=1 RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::Planet, R::Setup, M::Mjpeg, C::Toujours,
     "SETUP rtsp://%.20s:%d/mpjg/video.mjpg?resolution=vga/trackID=1 RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: amtk\r\n\r\n",
     "ARS"},
    {V::Ttlink, R::Setup, M::Toutes, C::Toujours,
     "SETUP rtsp://%.20s/video.mp4/streamid=0 RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP;unicast;client_port=%d-%d\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ASPpB"},
    {V::Digitus, R::Setup, M::Mjpeg, C::Toujours,
     "SETUP rtsp://%.20s/live/mjpeg/track3 RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ASB"},
    {V::Digitus, R::Setup, M::Autre, C::Toujours,
     "SETUP rtsp://%.20s/live/mpeg4/track0 RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ASB"},
    {V::Vivotek, R::Setup, M::Mjpeg, C::Toujours,
     "SETUP rtsp://%.20s:%d/live.sdp/trackID=3 RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::Vivotek, R::Setup, M::Autre, C::Toujours,
     "SETUP rtsp://%.20s:%d/live.sdp/trackID=1 RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::Eneo, R::Setup, M::Toutes, C::Toujours,
     "SETUP rtsp://%.20s:%d/video RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::EneoV2, R::Setup, M::Mjpeg, C::Toujours,
     "SETUP rtsp://%.20s:%d/sub/track1 RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::EneoV2, R::Setup, M::Autre, C::Toujours,
     "SETUP rtsp://%.20s:%d/1/stream1/video RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::Ivs, R::Setup, M::Mjpeg, C::Toujours,
     "SETUP rtsp://%.20s:%d/ch0_unicast_secondstream/track1 RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::Ivs, R::Setup, M::Autre, C::Toujours,
     "SETUP rtsp://%.20s:%d/ch0_unicast_firststream/track1 RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::NgMp4, R::Setup, M::Mjpeg, C::Toujours,
     "SETUP rtsp://%.20s/stream3/media/video3/video RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ASB"},
    {V::NgMp4, R::Setup, M::Autre, C::Toujours,
     "SETUP rtsp://%.20s/rtpvideo1.sdp/track1 RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ASB"},
    {V::Samsung, R::Setup, M::Mjpeg, C::Toujours,
     "SETUP rtsp://%.20s:%d/profile1/media.smp/trackID=v RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Digest username=\"%.20s\", realm=\"%.100s\", nonce=\"%.100s\", uri=\"%.100s\", response=\"%.100s\"\r\nTransport: RTP/AVP/TCP;unicast\r\n\r\n",
     "ARSUrnux"},
    {V::Samsung, R::Setup, M::Autre, C::Toujours,
     "SETUP rtsp://%.20s:%d/profile3/media.smp/trackID=v RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Digest username=\"%.20s\", realm=\"%.100s\", nonce=\"%.100s\", uri=\"%.100s\", response=\"%.100s\"\r\nTransport: RTP/AVP/TCP;unicast\r\n\r\n",
     "ARSUrnux"},
    {V::AutreMpeg4, R::Setup, M::Toutes, C::Toujours,
     "SETUP /mpeg4/%d/media.amp/trackID=1?fps=15 RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Axis AMC\r\nTransport: RTP/AVP/TCP;unicast\r\nAuthorization: Basic %.100s\r\n\r\n",
     "KSB"},
    {V::NgH264, R::Setup, M::Toutes, C::Toujours,
     "SETUP rtsp://%.20s/rtpvideo1.sdp/track1 RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ASB"},
    {V::Dahua, R::Setup, M::Toutes, C::UdpDigest,
     "SETUP rtsp://%.20s:%d%.100s%.30s%.100s RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP;unicast;client_port=%d-%d\r\nUser-Agent: Morvane\r\nAuthorization: Digest username=\"%.20s\", realm=\"%.100s\", nonce=\"%.100s\", uri=\"%s\", response=\"%.100s\"\r\n\r\n",
     "ARMTQSPpUrnux"},
    {V::Dahua, R::Setup, M::Toutes, C::UdpBasic,
     "SETUP rtsp://%.20s:%d%.100s%.30s%.100s RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP;unicast;client_port=%d-%d\r\nUser-Agent: Morvane\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARMTQSPpB"},
    {V::Dahua, R::Setup, M::Toutes, C::TcpDigest,
     "SETUP rtsp://%.20s:%d%.100s%.30s%.100s RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Morvane\r\nAuthorization: Digest username=\"%.20s\", realm=\"%.100s\", nonce=\"%.100s\", uri=\"%s\", response=\"%.100s\"\r\n\r\n",
     "ARMTQSUrnux"},
    {V::Dahua, R::Setup, M::Toutes, C::TcpBasic,
     "SETUP rtsp://%.20s:%d%.100s%.30s%.100s RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Morvane\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARMTQSB"},
    {V::AutreH264, R::Setup, M::Toutes, C::Toujours,
     "SETUP rtsp://%.20s:%d/video1/trackID=0 RTSP/1.0\r\nCSeq: %d\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSB"},
    {V::Brickcom, R::Play, M::Toutes, C::Toujours,
     "PLAY rtsp://%.20s/channel%d RTSP/1.0\r\nCSeq: %d\r\nRange: npt=0.000-\r\nUser-Agent: MORVANE ZR8\r\n\r\n",
     "AcS"},
    {V::Thermovision, R::Play, M::Toutes, C::Toujours,
     "PLAY rtsp://%.20s/sid=96 RTSP/1.0\r\nCSeq: %d\r\n%.40s\r\nUser-Agent: MORVANE ZR8\r\n\r\n",
     "ASL"},
    {V::NgMjpeg, R::Play, M::Toutes, C::Toujours,
     "PLAY rtsp://%.20s:%d/media/video3/video RTSP/1.0\r\nCSeq: %d\r\n%.40s\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSLB"},
    {V::Planet, R::Play, M::Autre, C::Toujours,
     "PLAY rtsp://%.20s:%d/mpeg4/media.amp?resolution=vga/trackID=1 RTSP/1.0\r\nCSeq: %d\r\n%.40s\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSLB"},
    {V::Planet, R::Play, M::Mjpeg, C::Toujours,
     "PLAY rtsp://%.20s:%d/mpjg/video.mjpg?resolution=vga/trackID=1 RTSP/1.0\r\nCSeq: %d\r\n%.40s\r\nUser-Agent: amtk\r\n\r\n",
     "ARSL"},
    {V::Ttlink, R::Play, M::Toutes, C::Toujours,
     "PLAY rtsp://%.20s/video.mp4 RTSP/1.0\r\nCSeq: %d\r\n%.40s\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ASLB"},
    {V::Digitus, R::Play, M::Mjpeg, C::Toujours,
     "PLAY rtsp://%.20s/live/mjpeg RTSP/1.0\r\nCSeq: %d\r\n%.40s\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ASLB"},
    {V::Digitus, R::Play, M::Autre, C::Toujours,
     "PLAY rtsp://%.20s/live/mpeg4 RTSP/1.0\r\nCSeq: %d\r\n%.40s\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ASLB"},
    {V::Vivotek, R::Play, M::Toutes, C::Toujours,
     "PLAY rtsp://%.20s:%d/live.sdp RTSP/1.0\r\nCSeq: %d\r\n%.40s\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSLB"},
    {V::Eneo, R::Play, M::Toutes, C::Toujours,
     "PLAY rtsp://%.20s:%d/video RTSP/1.0\r\nCSeq: %d\r\n%.40s\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSLB"},
    {V::EneoV2, R::Play, M::Mjpeg, C::Toujours,
     "PLAY rtsp://%.20s:%d/sub RTSP/1.0\r\nCSeq: %d\r\n%.40s\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSLB"},
    {V::EneoV2, R::Play, M::Autre, C::Toujours,
     "PLAY rtsp://%.20s:%d/1/stream1 RTSP/1.0\r\nCSeq: %d\r\n%.40s\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSLB"},
    {V::Ivs, R::Play, M::Mjpeg, C::Toujours,
     "PLAY rtsp://%.20s:%d/ch0_unicast_secondstream RTSP/1.0\r\nCSeq: %d\r\n%.40s\r\nRange: npt=0.00-\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSLB"},
    {V::Ivs, R::Play, M::Autre, C::Toujours,
     "PLAY rtsp://%.20s:%d/ch0_unicast_firststream RTSP/1.0\r\nCSeq: %d\r\n%.40s\r\nRange: npt=0.00-\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSLB"},
    {V::NgMp4, R::Play, M::Mjpeg, C::Toujours,
     "PLAY rtsp://%.20s:%d/stream3 RTSP/1.0\r\nCSeq: %d\r\n%.40s\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSLB"},
    {V::NgMp4, R::Play, M::Autre, C::Toujours,
     "PLAY rtsp://%.20s:%d/rtpvideo1.sdp RTSP/1.0\r\nCSeq: %d\r\n%.40s\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSLB"},
    {V::Samsung, R::Play, M::Mjpeg, C::Toujours,
     "PLAY rtsp://%.20s:%d/profile1/media.smp RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Digest username=\"%.20s\", realm=\"%.100s\", nonce=\"%.100s\", uri=\"%.100s\", response=\"%.100s\"\r\n\r\n",
     "ARSUrnux"},
    {V::Samsung, R::Play, M::Autre, C::Toujours,
     "PLAY rtsp://%.20s:%d/profile3/media.smp RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Digest username=\"%.20s\", realm=\"%.100s\", nonce=\"%.100s\", uri=\"%.100s\", response=\"%.100s\"\r\n\r\n",
     "ARSUrnux"},
    {V::AutreMpeg4, R::Play, M::Toutes, C::Toujours,
     "PLAY /mpeg4/%d/media.amp?fps=15 RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Axis AMC\r\n%.40s\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "KSLB"},
    {V::NgH264, R::Play, M::Toutes, C::Toujours,
     "PLAY rtsp://%.20s:%d/rtpvideo1.sdp RTSP/1.0\r\nCSeq: %d\r\n%.40s\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSLB"},
    {V::Dahua, R::Play, M::Toutes, C::Digest,
     "PLAY rtsp://%.20s:%d%.100s%.100s RTSP/1.0\r\nCSeq: %d\r\n%.80s\r\nUser-Agent: Morvane\r\nAuthorization: Digest username=\"%.20s\", realm=\"%.100s\", nonce=\"%.100s\", uri=\"%s\", response=\"%.100s\"\r\n\r\n",
     "ARMQSLUrnux"},
    {V::Dahua, R::Play, M::Toutes, C::Toujours,
     "PLAY rtsp://%.20s:%d%.100s%.100s RTSP/1.0\r\nCSeq: %d\r\n%.80s\r\nUser-Agent: Morvane\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARMQSLB"},
    {V::AutreH264, R::Play, M::Toutes, C::Toujours,
     "PLAY rtsp://%.20s:%d/video1 RTSP/1.0\r\nCSeq: %d\r\n%.40s\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARSLB"},
    {V::Dahua, R::GetParameter, M::Toutes, C::Digest,
     "GET_PARAMETER rtsp://%.20s:%d%.100s/ RTSP/1.0\r\nCSeq: %d\r\nAuthorization: Digest username=\"%.20s\", realm=\"%.100s\", nonce=\"%.100s\", uri=\"%s\", response=\"%.100s\"\r\n%.80s\r\n\r\n",
     "ARMSUrnuxL"},
    {V::Dahua, R::GetParameter, M::Toutes, C::Toujours,
     "GET_PARAMETER rtsp://%.20s:%d%.100s/ RTSP/1.0\r\nCSeq: %d\r\nAuthorization: Basic %.100s\r\n%.80s\r\n\r\n",
     "ARMSBL"},
    {V::Samsung, R::GetParameter, M::Mjpeg, C::Toujours,
     "GET_PARAMETER rtsp://%.20s:%d/profile1/media.smp RTSP/1.0\r\nCSeq: %d\r\nAuthorization: Digest username=\"%.20s\", realm=\"%.100s\", nonce=\"%.100s\", uri=\"%.100s\", response=\"%.100s\"\r\n\r\n",
     "ARSUrnux"},
    {V::Samsung, R::GetParameter, M::Autre, C::Toujours,
     "GET_PARAMETER rtsp://%.20s:%d/profile3/media.smp RTSP/1.0\r\nCSeq: %d\r\nAuthorization: Digest username=\"%.20s\", realm=\"%.100s\", nonce=\"%.100s\", uri=\"%.100s\", response=\"%.100s\"\r\n\r\n",
     "ARSUrnux"},
    {V::Dahua, R::Teardown, M::Toutes, C::AvecLogin,
     "TEARDOWN rtsp://%.20s:%d%.100s RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Morvane\r\n\r\n",
     "ARMS"},
    {V::Dahua, R::Teardown, M::Toutes, C::Digest,
     "TEARDOWN rtsp://%.20s:%d%.100s RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Morvane\r\nAuthorization: Digest username=\"%.20s\", realm=\"%.100s\", nonce=\"%.100s\", uri=\"%s\", response=\"%.100s\"\r\n\r\n",
     "ARMSUrnux"},
    {V::Dahua, R::Teardown, M::Toutes, C::SansLogin,
     "TEARDOWN rtsp://%.20s:%d%.100s RTSP/1.0\r\nCSeq: %d\r\nUser-Agent: Morvane\r\nAuthorization: Basic %.100s\r\n\r\n",
     "ARMSB"},
};

// Tells whether a row suits the kind of stream asked for.
bool marqueConvient(M marque, const ChampsRequete& c)
{
    // Both sides are compared as booleans, so Autre means "not MJPEG": with c.Mjpeg false, an
    // Autre row gives false == false and matches, while a Mjpeg row gives true == false and is
    // passed over.
    return marque == M::Toutes || (marque == M::Mjpeg) == c.Mjpeg;
}

// Tests a row's condition against three flags of the session: LoginRtsp, Digest and Udp.
// Conditions may be true together, as AvecLogin and Digest can be; the order of the rows then
// decides.
bool conditionConvient(C condition, const ChampsRequete& c)
{
    switch (condition) {
    // Also serves as the fallback of Dahua's PLAY and GET_PARAMETER: the Digest row stands before
    // it, so this one is reached with Basic credentials. Swapping the two would hide the Digest
    // row.
    case C::Toujours: return true;
    // The rows with this condition send no Authorization line.
    case C::AvecLogin: return c.LoginRtsp;
    // In TEARDOWN the Digest row stands before this one, so Basic is sent when neither the login
    // nor Digest applies.
    case C::SansLogin: return !c.LoginRtsp;
    // Does not look at LoginRtsp. For a TEARDOWN with both flags set, the AvecLogin row comes
    // first and wins.
    case C::Digest: return c.Digest;
    // The exact opposite of Digest, so one of the two Dahua rows for Seconde matches whatever
    // their order.
    case C::Basic: return !c.Digest;
    // The four SETUP conditions divide the cases by transport and credentials, and one of them
    // holds for any pair of flags. The Udp rows announce client ports; the Tcp rows ask for RTP
    // inside the RTSP connection and need none.
    case C::UdpDigest: return c.Udp && c.Digest;
    case C::UdpBasic: return c.Udp && !c.Digest;
    case C::TcpDigest: return !c.Udp && c.Digest;
    case C::TcpBasic: return !c.Udp && !c.Digest;
    }
    // Reached only by a value outside the enumeration; the row is then passed over. A condition
    // added to C needs its own case above, or its rows are never used.
    return false;
}

// Returns a pointer into the constant table, valid for the whole run and not to be freed, or
// nullptr when no row matches.
const Ligne* chercheLigne(V variante, R requete, const ChampsRequete& c)
{
    // Goes through the rows in the order written. For a Dahua PLAY with Digest set, the search
    // stops at the Digest row; with Digest clear it goes on to the Toujours row that follows.
    for (const Ligne& ligne : Catalogue)
        if (ligne.variante == variante && ligne.requete == requete && marqueConvient(ligne.marque, c) &&
            conditionConvient(ligne.condition, c))
            return &ligne;
    // A normal result for requests a family does not have, such as TEARDOWN outside Dahua.
    return nullptr;
}

// The text of a letter; nullptr for the numbers.
const std::string* texteValeur(char lettre, const ChampsRequete& c)
{
    // The pointers lead into the caller's fields without a copy, so they hold as long as `c` does.
    // A letter added here must be missing from nombreValeur, and the placeholder it fills must be
    // %s.
    switch (lettre) {
    case 'A': return &c.Adresse;
    case 'B': return &c.Basic;
    // The formats give this value a line of its own without a header name, so it must be the whole
    // "Session: ..." line. An empty text there would leave a blank line, which ends an RTSP header
    // early.
    case 'L': return &c.LigneSession;
    // Follows the port directly in the formats, so the value must bring its leading slash.
    case 'M': return &c.Chemin;
    // Joined to the path or track without a separator. In SETUP the track stands between them:
    // "/a", "/b" and "?c=1" give "/a/b?c=1".
    case 'Q': return &c.Parametres;
    case 'T': return &c.Suivi;
    case 'U': return &c.Utilisateur;
    case 'r': return &c.Realm;
    case 'n': return &c.Nonce;
    // The Dahua rows write the uri with a plain %s, uncut, because the response was hashed over it
    // and the peer hashes what it receives. The Samsung rows limit it to 100 characters.
    case 'u': return &c.Uri;
    // Computed by the caller. A Digest response covers the method and the uri, so one made for
    // DESCRIBE does not fit SETUP or PLAY.
    case 'x': return &c.Reponse;
    // Covers the number letters, and the NUL that formate passes when a row has run out of
    // letters.
    default: return nullptr;
    }
}

// The value of a number letter, the counterpart of texteValeur for %d.
int32_t nombreValeur(char lettre, const ChampsRequete& c)
{
    switch (lettre) {
    case 'R': return c.PortRtsp;
    // Taken as given: nothing here advances it, so the caller must do so between requests.
    case 'S': return c.Sequence;
    // Used with %08d in the Brickcom rows: 4711 is written 00004711.
    case 'N': return c.NumeroSession;
    // Not to be confused with 'K' below: the Brickcom rows use this channel, the AutreMpeg4 rows
    // the other one.
    case 'c': return c.CanalFamille;
    case 'K': return c.Canal;
    case 'P': return c.PortRtp;
    // Derived rather than stored, by the usual RTP pairing: port 5000 gives
    // "client_port=5000-5001". The caller's RTCP socket has to be on that next port.
    case 'p': return c.PortRtp + 1;
    // A wrong letter under %d therefore shows up as 0 in the request and raises no error.
    default: return 0;
    }
}

// A decimal number, padded with zeros to `largeur` characters when asked (as "%08d").
std::string decimal(int32_t valeur, std::size_t largeur)
{
    std::string chiffres = std::to_string(valeur);
    const bool negatif = valeur < 0;
    // The width is a minimum: longer numbers are kept whole. The zeros go after a minus sign, so
    // -42 at width 8 becomes -0000042, and the sign counts in the width, as it does for printf.
    if (chiffres.size() < largeur)
        chiffres.insert(negatif ? 1 : 0, largeur - chiffres.size(), '0');
    return chiffres;
}

// One placeholder from `*p` (just after its '%'); moves *p past it.
std::string remplace(const char*& p, char lettre, const ChampsRequete& c)
{
    // Defaults for a bare "%d" or "%s": no padding, and npos for a text without a limit.
    bool zeros = false;
    std::size_t largeur = 0;
    std::size_t precision = std::string_view::npos;
    // Must be looked at before the width, or the loop below would take the 0 as a mere digit.
    // "%08d" gives zeros = true and then a width of 8.
    if (*p == '0') {
        zeros = true;
        ++p;
    }
    // Stops at the first character that is not a digit, which leaves *p on the '.' or on the
    // conversion letter.
    for (; *p >= '0' && *p <= '9'; ++p)
        largeur = largeur * 10 + std::size_t(*p - '0');
    if (*p == '.') {
        // From npos back to 0 before the digits are added: "%.20s" gives 0, 2, 20. A point without
        // digits means 0, as in printf.
        precision = 0;
        for (++p; *p >= '0' && *p <= '9'; ++p)
            precision = precision * 10 + std::size_t(*p - '0');
    }
    // Moves past the conversion letter, so formate goes on with the text behind the placeholder.
    // The letter is read without a check: a format must not end just after a '%' or its digits.
    const char conversion = *p++;
    // Lifts the format's 30-character limit on the track when the caller asks for it whole; the
    // limits of the other letters stay.
    if (lettre == 'T' && c.SuiviEntier)
        precision = std::string_view::npos;
    // A width has no effect on texts, just the precision does. A number letter under %s gives an
    // empty text.
    if (conversion == 's') {
        const std::string* texte = texteValeur(lettre, c);
        return texte ? ChampRequete(*texte, precision) : std::string();
    }
    // Any conversion other than 's' is written as a decimal number. A width without the 0 flag is
    // ignored, so "%8d" would not be padded, and neither is a precision applied.
    return decimal(nombreValeur(lettre, c), zeros ? largeur : 0);
}

// Copies a row's format and replaces its placeholders. Inserted values go straight to the result
// and are not scanned again, so a '%' in a path or user name stays an ordinary character.
std::string formate(const Ligne& ligne, const ChampsRequete& c)
{
    std::string texte;
    // Advances by one letter per placeholder, in step with `p`; this is what ties the two strings
    // of a row together.
    const char* valeur = ligne.valeurs;
    for (const char* p = ligne.format; *p;) {
        // Everything outside the placeholders goes out unchanged, including the CR LF pairs and
        // the final blank line, which the format itself must hold.
        if (*p != '%') {
            texte += *p++;
            continue;
        }
        ++p;
        // remplace moves `p` through its reference. With "CSeq: %d", letter 'S' and sequence 3,
        // the result gains "3" and `p` stands on the CR. When the letters run out, NUL is passed
        // and gives 0 for %d or nothing for %s; letters left over are ignored.
        texte += remplace(p, *valeur ? *valeur++ : '\0', c);
    }
    return texte;
}

} // namespace

// The entry point of the catalogue. It sends nothing and changes nothing in `champs`, so the same
// values give the same text again.
std::string TexteRequeteRtsp(VarianteRtsp variante, RequeteRtsp requete, const ChampsRequete& champs)
{
    const Ligne* ligne = chercheLigne(variante, requete, champs);
    // An empty text means that the family has no such request; the caller has to test for it
    // before sending.
    return ligne ? formate(*ligne, champs) : std::string();
}
