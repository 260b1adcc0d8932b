// The request catalogue, byte for byte: every text of every kind with one set of values,
// then the cuts and the requests a kind does not have.
#include <gtest/gtest.h>

#include "libs/camera/rtsp/catalogue_rtsp.h"

namespace {

using V = VarianteRtsp;
using R = RequeteRtsp;

// Checks the text that TexteRequeteRtsp builds for a camera kind, a request and a set of field
// values. A table entry names the kind, the request and four switches; champsDe puts those
// switches into the constant values of champsFixes, and the result is compared with the complete
// expected text, so header order, spacing and line ends count too. Two further tests start from
// champsFixes directly: one asks for requests a kind does not have and expects empty text, the
// other replaces single values by overlong or multi-line ones.
struct CasCatalogue {
    // The kind decides the URL form, the User-Agent, the set of headers and their order. Two kinds
    // may share a text, as NgH264 does with NgMp4 when mjpeg is false.
    V variante;
    // Premiere is OPTIONS for Brickcom and Thermovision and DESCRIBE for the other kinds. Seconde
    // is the DESCRIBE that follows for those two; for Samsung and Dahua it is the DESCRIBE sent
    // again, with Digest for Samsung and with whatever the digest switch selects for Dahua.
    R requete;
    // Four bools in a row, filled by position in the table: the compiler does not notice two of
    // them swapped, so keep this order when adding entries. champsDe copies them to Mjpeg,
    // LoginRtsp, Udp and Digest.
    bool mjpeg, login, udp, digest;
    // The whole request, from the method to the blank line that ends it. A request without that
    // last \r\n would leave the camera waiting for more headers.
    const char* attendu;
};

// Values: address 10.1.2.3, RTSP port 554, CSeq 7, session number 0, family channel 2, camera
// channel 3, "admin:secret" in Base64, session line "Session: 12345678", RTP port 55556, model
// path "/cam/realmonitor" with "?channel=1&subtype=0", track "/trackID=0", user "admin",
// realm "Zr8Cam", nonce "abcdef0123", uri "rtsp://10.1.2.3/profile3/media.smp", response
// "0123456789abcdef0123456789abcdef".
ChampsRequete champsFixes()
{
    // The values differ from one another where they could be confused, so a field put in the wrong
    // place changes the text. A change to one of them means changing the expected texts that
    // contain it.
    ChampsRequete c;
    // Part of the URL in nearly every text. The exceptions are AutreMpeg4, whose requests carry a
    // bare path, and the OPTIONS of Thermovision, which asks for "*".
    c.Adresse = "10.1.2.3";
    // This is the default RTSP port, yet it is written out wherever a text has a port. Whether
    // there is one depends on kind and request: NgMjpeg has it in DESCRIBE and PLAY but not in
    // SETUP, and Ttlink, Digitus and Thermovision leave it out throughout.
    c.PortRtsp = 554;
    // Appears in every text as "CSeq: 7". The catalogue does not count requests itself; the number
    // is the caller's.
    c.Sequence = 7;
    // Goes into the first two Brickcom requests as "Session=00000000", so it is filled with zeros
    // to eight digits. It has nothing to do with the Session header, which comes from
    // LigneSession.
    c.NumeroSession = 0;
    // Gives "channel2" in the Brickcom URLs. It differs from Canal so that a text built with the
    // wrong one of the two would not match.
    c.CanalFamille = 2;
    // Gives the 3 in the NgMjpeg path "/media/video3" and in the AutreMpeg4 path
    // "/mpeg4/3/media.amp". A 3 elsewhere need not come from here: Samsung has profile3 or
    // profile1 for the same Canal, depending on the mjpeg switch.
    c.Canal = 3;
    // Already encoded when it reaches the catalogue, which puts it behind "Authorization: Basic "
    // as it is. Brickcom and Thermovision send no Authorization header at all, and neither does
    // Planet with mjpeg.
    c.Basic = "YWRtaW46c2VjcmV0";
    // The complete header line without its line end, in the form LigneSessionReponse returns it,
    // so the catalogue adds \r\n but no name. It appears in most PLAY texts and in the Dahua
    // GET_PARAMETER; the PLAY texts of Brickcom and Samsung go without it.
    c.LigneSession = "Session: 12345678";
    // The first port of a pair: the SETUP texts over UDP say client_port=55556-55557, the second
    // being this one plus 1. Thermovision and Ttlink ask for UDP regardless of the udp switch,
    // Dahua only when it is set.
    c.PortRtp = 55556;
    // Used by the Dahua texts alone, since the other kinds have their paths built in.
    // GET_PARAMETER adds a slash to it and TEARDOWN sends it bare, both without Parametres.
    c.Chemin = "/cam/realmonitor";
    // Brings its own question mark; the catalogue puts nothing between it and the part before.
    c.Parametres = "?channel=1&subtype=0";
    // The Dahua SETUP inserts it between Chemin and Parametres, giving
    // "/cam/realmonitor/trackID=0?channel=1&subtype=0". Behind the parameters it would become part
    // of the subtype value.
    c.Suivi = "/trackID=0";
    // First of the five Digest values, which are written in the order username, realm, nonce, uri,
    // response. The quotes around them come from the catalogue, so the values here have none.
    c.Utilisateur = "admin";
    // Different from Utilisateur, so that the two cannot change places unnoticed in the Digest
    // header.
    c.Realm = "Zr8Cam";
    // Copied as the camera gave it in its challenge; the response is valid only together with this
    // nonce.
    c.Nonce = "abcdef0123";
    // Copied into the Digest header and not derived from the request line. That is why the Dahua
    // texts and the profile1 texts of Samsung also show this profile3 address in their uri.
    c.Uri = "rtsp://10.1.2.3/profile3/media.smp";
    // Has the 32 hexadecimal digits of an MD5 result but is not computed from the values above.
    // The catalogue just inserts it, so these tests check its place in the text and not the
    // calculation.
    c.Reponse = "0123456789abcdef0123456789abcdef";
    // Mjpeg, LoginRtsp, Udp and Digest are not set here and keep the defaults of ChampsRequete;
    // champsDe or the test itself sets them.
    return c;
}

// Entries with mjpeg false and true but the same text are intended: they show that the switch has
// no effect for that kind, as for Eneo. For others it picks the stream: Vivotek sets up trackID=3
// with it and trackID=1 without. The login switch leaves out the Authorization header in the Dahua
// DESCRIBE and TEARDOWN, whatever digest says. Digest chooses between Digest and Basic for Dahua,
// while Samsung uses Basic in its first request and Digest afterwards with the switch off. A new
// kind or request needs its entries here.
const CasCatalogue TableCatalogue[] = {
    {V::Brickcom, R::Premiere, false, false, false, false,
     "OPTIONS rtsp://10.1.2.3:554/Session=00000000/channel2 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: MORVANE ZR8\r\n\r\n"},
    {V::Brickcom, R::Premiere, true, false, false, false,
     "OPTIONS rtsp://10.1.2.3:554/Session=00000000/channel2 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: MORVANE ZR8\r\n\r\n"},
    {V::Thermovision, R::Premiere, false, false, false, false,
     "OPTIONS * RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: MORVANE ZR8\r\n\r\n"},
    {V::Thermovision, R::Premiere, true, false, false, false,
     "OPTIONS * RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: MORVANE ZR8\r\n\r\n"},
    {V::NgMjpeg, R::Premiere, false, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/media/video3 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::NgMjpeg, R::Premiere, true, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/media/video3 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Planet, R::Premiere, false, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/mpeg4/media.amp?resolution=vga/trackID=1 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Planet, R::Premiere, true, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/mpjg/video.mjpg?resolution=vga/trackID=1 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: amtk\r\n\r\n"},
    {V::Ttlink, R::Premiere, false, false, false, false,
     "DESCRIBE rtsp://10.1.2.3/video.mp4 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Ttlink, R::Premiere, true, false, false, false,
     "DESCRIBE rtsp://10.1.2.3/video.mp4 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Digitus, R::Premiere, true, false, false, false,
     "DESCRIBE rtsp://10.1.2.3/live/mjpeg RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Digitus, R::Premiere, false, false, false, false,
     "DESCRIBE rtsp://10.1.2.3/live/mpeg4 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Vivotek, R::Premiere, false, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/live.sdp RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Vivotek, R::Premiere, true, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/live.sdp RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Eneo, R::Premiere, false, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/video RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Eneo, R::Premiere, true, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/video RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::EneoV2, R::Premiere, true, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/sub RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::EneoV2, R::Premiere, false, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/1/stream1 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Ivs, R::Premiere, true, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/ch0_unicast_secondstream RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Ivs, R::Premiere, false, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/ch0_unicast_firststream RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::NgMp4, R::Premiere, true, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/stream3 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::NgMp4, R::Premiere, false, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/rtpvideo1.sdp RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Samsung, R::Premiere, true, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/profile1/media.smp RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Samsung, R::Premiere, false, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/profile3/media.smp RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::AutreMpeg4, R::Premiere, false, false, false, false,
     "DESCRIBE /mpeg4/3/media.amp?fps=15 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::AutreMpeg4, R::Premiere, true, false, false, false,
     "DESCRIBE /mpeg4/3/media.amp?fps=15 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::NgH264, R::Premiere, false, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/rtpvideo1.sdp RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::NgH264, R::Premiere, true, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/rtpvideo1.sdp RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Dahua, R::Premiere, false, true, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/cam/realmonitor?channel=1&subtype=0 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\n\r\n"},
    {V::Dahua, R::Premiere, false, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/cam/realmonitor?channel=1&subtype=0 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::AutreH264, R::Premiere, false, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/video1 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::AutreH264, R::Premiere, true, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/video1 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Brickcom, R::Seconde, false, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/Session=00000000/channel2 RTSP/1.0\r\nCSeq: 7\r\nAccept: application/sdp\r\nUser-Agent: MORVANE ZR8\r\n\r\n"},
    {V::Brickcom, R::Seconde, true, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/Session=00000000/channel2 RTSP/1.0\r\nCSeq: 7\r\nAccept: application/sdp\r\nUser-Agent: MORVANE ZR8\r\n\r\n"},
    {V::Thermovision, R::Seconde, false, false, false, false,
     "DESCRIBE rtsp://10.1.2.3 RTSP/1.0\r\nCSeq: 7\r\nAccept: application/sdp\r\nUser-Agent: MORVANE ZR8\r\n\r\n"},
    {V::Thermovision, R::Seconde, true, false, false, false,
     "DESCRIBE rtsp://10.1.2.3 RTSP/1.0\r\nCSeq: 7\r\nAccept: application/sdp\r\nUser-Agent: MORVANE ZR8\r\n\r\n"},
    {V::Samsung, R::Seconde, true, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/profile1/media.smp RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Digest username=\"admin\", realm=\"Zr8Cam\", nonce=\"abcdef0123\", uri=\"rtsp://10.1.2.3/profile3/media.smp\", response=\"0123456789abcdef0123456789abcdef\"\r\n\r\n"},
    {V::Samsung, R::Seconde, false, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/profile3/media.smp RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Digest username=\"admin\", realm=\"Zr8Cam\", nonce=\"abcdef0123\", uri=\"rtsp://10.1.2.3/profile3/media.smp\", response=\"0123456789abcdef0123456789abcdef\"\r\n\r\n"},
    {V::Dahua, R::Seconde, false, false, false, true,
     "DESCRIBE rtsp://10.1.2.3:554/cam/realmonitor?channel=1&subtype=0 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\nAuthorization: Digest username=\"admin\", realm=\"Zr8Cam\", nonce=\"abcdef0123\", uri=\"rtsp://10.1.2.3/profile3/media.smp\", response=\"0123456789abcdef0123456789abcdef\"\r\n\r\n"},
    {V::Dahua, R::Seconde, false, false, false, false,
     "DESCRIBE rtsp://10.1.2.3:554/cam/realmonitor?channel=1&subtype=0 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Brickcom, R::Setup, false, false, false, false,
     "SETUP rtsp://10.1.2.3/channel2/track1 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\nUser-Agent: MORVANE ZR8\r\n\r\n"},
    {V::Brickcom, R::Setup, true, false, false, false,
     "SETUP rtsp://10.1.2.3/channel2/track1 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\nUser-Agent: MORVANE ZR8\r\n\r\n"},
    {V::Thermovision, R::Setup, false, false, false, false,
     "SETUP rtsp://10.1.2.3/sid=96 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP;unicast;client_port=55556-55557\r\n\r\n"},
    {V::Thermovision, R::Setup, true, false, false, false,
     "SETUP rtsp://10.1.2.3/sid=96 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP;unicast;client_port=55556-55557\r\n\r\n"},
    {V::NgMjpeg, R::Setup, false, false, false, false,
     "SETUP rtsp://10.1.2.3/media/video3 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::NgMjpeg, R::Setup, true, false, false, false,
     "SETUP rtsp://10.1.2.3/media/video3 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Planet, R::Setup, false, false, false, false,
     "SETUP rtsp://10.1.2.3:554/mpeg4/media.amp?resolution=vga/trackID=1 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Planet, R::Setup, true, false, false, false,
     "SETUP rtsp://10.1.2.3:554/mpjg/video.mjpg?resolution=vga/trackID=1 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: amtk\r\n\r\n"},
    {V::Ttlink, R::Setup, false, false, false, false,
     "SETUP rtsp://10.1.2.3/video.mp4/streamid=0 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP;unicast;client_port=55556-55557\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Ttlink, R::Setup, true, false, false, false,
     "SETUP rtsp://10.1.2.3/video.mp4/streamid=0 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP;unicast;client_port=55556-55557\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Digitus, R::Setup, true, false, false, false,
     "SETUP rtsp://10.1.2.3/live/mjpeg/track3 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Digitus, R::Setup, false, false, false, false,
     "SETUP rtsp://10.1.2.3/live/mpeg4/track0 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Vivotek, R::Setup, true, false, false, false,
     "SETUP rtsp://10.1.2.3:554/live.sdp/trackID=3 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Vivotek, R::Setup, false, false, false, false,
     "SETUP rtsp://10.1.2.3:554/live.sdp/trackID=1 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Eneo, R::Setup, false, false, false, false,
     "SETUP rtsp://10.1.2.3:554/video RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Eneo, R::Setup, true, false, false, false,
     "SETUP rtsp://10.1.2.3:554/video RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::EneoV2, R::Setup, true, false, false, false,
     "SETUP rtsp://10.1.2.3:554/sub/track1 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::EneoV2, R::Setup, false, false, false, false,
     "SETUP rtsp://10.1.2.3:554/1/stream1/video RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Ivs, R::Setup, true, false, false, false,
     "SETUP rtsp://10.1.2.3:554/ch0_unicast_secondstream/track1 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Ivs, R::Setup, false, false, false, false,
     "SETUP rtsp://10.1.2.3:554/ch0_unicast_firststream/track1 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::NgMp4, R::Setup, true, false, false, false,
     "SETUP rtsp://10.1.2.3/stream3/media/video3/video RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::NgMp4, R::Setup, false, false, false, false,
     "SETUP rtsp://10.1.2.3/rtpvideo1.sdp/track1 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Samsung, R::Setup, true, false, false, false,
     "SETUP rtsp://10.1.2.3:554/profile1/media.smp/trackID=v RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Digest username=\"admin\", realm=\"Zr8Cam\", nonce=\"abcdef0123\", uri=\"rtsp://10.1.2.3/profile3/media.smp\", response=\"0123456789abcdef0123456789abcdef\"\r\nTransport: RTP/AVP/TCP;unicast\r\n\r\n"},
    {V::Samsung, R::Setup, false, false, false, false,
     "SETUP rtsp://10.1.2.3:554/profile3/media.smp/trackID=v RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Digest username=\"admin\", realm=\"Zr8Cam\", nonce=\"abcdef0123\", uri=\"rtsp://10.1.2.3/profile3/media.smp\", response=\"0123456789abcdef0123456789abcdef\"\r\nTransport: RTP/AVP/TCP;unicast\r\n\r\n"},
    {V::AutreMpeg4, R::Setup, false, false, false, false,
     "SETUP /mpeg4/3/media.amp/trackID=1?fps=15 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nTransport: RTP/AVP/TCP;unicast\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::AutreMpeg4, R::Setup, true, false, false, false,
     "SETUP /mpeg4/3/media.amp/trackID=1?fps=15 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nTransport: RTP/AVP/TCP;unicast\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::NgH264, R::Setup, false, false, false, false,
     "SETUP rtsp://10.1.2.3/rtpvideo1.sdp/track1 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::NgH264, R::Setup, true, false, false, false,
     "SETUP rtsp://10.1.2.3/rtpvideo1.sdp/track1 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Dahua, R::Setup, false, false, true, true,
     "SETUP rtsp://10.1.2.3:554/cam/realmonitor/trackID=0?channel=1&subtype=0 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP;unicast;client_port=55556-55557\r\nUser-Agent: Morvane\r\nAuthorization: Digest username=\"admin\", realm=\"Zr8Cam\", nonce=\"abcdef0123\", uri=\"rtsp://10.1.2.3/profile3/media.smp\", response=\"0123456789abcdef0123456789abcdef\"\r\n\r\n"},
    {V::Dahua, R::Setup, false, false, true, false,
     "SETUP rtsp://10.1.2.3:554/cam/realmonitor/trackID=0?channel=1&subtype=0 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP;unicast;client_port=55556-55557\r\nUser-Agent: Morvane\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Dahua, R::Setup, false, false, false, true,
     "SETUP rtsp://10.1.2.3:554/cam/realmonitor/trackID=0?channel=1&subtype=0 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Morvane\r\nAuthorization: Digest username=\"admin\", realm=\"Zr8Cam\", nonce=\"abcdef0123\", uri=\"rtsp://10.1.2.3/profile3/media.smp\", response=\"0123456789abcdef0123456789abcdef\"\r\n\r\n"},
    {V::Dahua, R::Setup, false, false, false, false,
     "SETUP rtsp://10.1.2.3:554/cam/realmonitor/trackID=0?channel=1&subtype=0 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Morvane\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::AutreH264, R::Setup, false, false, false, false,
     "SETUP rtsp://10.1.2.3:554/video1/trackID=0 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::AutreH264, R::Setup, true, false, false, false,
     "SETUP rtsp://10.1.2.3:554/video1/trackID=0 RTSP/1.0\r\nCSeq: 7\r\nTransport: RTP/AVP/TCP;unicast\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Brickcom, R::Play, false, false, false, false,
     "PLAY rtsp://10.1.2.3/channel2 RTSP/1.0\r\nCSeq: 7\r\nRange: npt=0.000-\r\nUser-Agent: MORVANE ZR8\r\n\r\n"},
    {V::Brickcom, R::Play, true, false, false, false,
     "PLAY rtsp://10.1.2.3/channel2 RTSP/1.0\r\nCSeq: 7\r\nRange: npt=0.000-\r\nUser-Agent: MORVANE ZR8\r\n\r\n"},
    {V::Thermovision, R::Play, false, false, false, false,
     "PLAY rtsp://10.1.2.3/sid=96 RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: MORVANE ZR8\r\n\r\n"},
    {V::Thermovision, R::Play, true, false, false, false,
     "PLAY rtsp://10.1.2.3/sid=96 RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: MORVANE ZR8\r\n\r\n"},
    {V::NgMjpeg, R::Play, false, false, false, false,
     "PLAY rtsp://10.1.2.3:554/media/video3/video RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::NgMjpeg, R::Play, true, false, false, false,
     "PLAY rtsp://10.1.2.3:554/media/video3/video RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Planet, R::Play, false, false, false, false,
     "PLAY rtsp://10.1.2.3:554/mpeg4/media.amp?resolution=vga/trackID=1 RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Planet, R::Play, true, false, false, false,
     "PLAY rtsp://10.1.2.3:554/mpjg/video.mjpg?resolution=vga/trackID=1 RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: amtk\r\n\r\n"},
    {V::Ttlink, R::Play, false, false, false, false,
     "PLAY rtsp://10.1.2.3/video.mp4 RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Ttlink, R::Play, true, false, false, false,
     "PLAY rtsp://10.1.2.3/video.mp4 RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Digitus, R::Play, true, false, false, false,
     "PLAY rtsp://10.1.2.3/live/mjpeg RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Digitus, R::Play, false, false, false, false,
     "PLAY rtsp://10.1.2.3/live/mpeg4 RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Vivotek, R::Play, false, false, false, false,
     "PLAY rtsp://10.1.2.3:554/live.sdp RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Vivotek, R::Play, true, false, false, false,
     "PLAY rtsp://10.1.2.3:554/live.sdp RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Eneo, R::Play, false, false, false, false,
     "PLAY rtsp://10.1.2.3:554/video RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Eneo, R::Play, true, false, false, false,
     "PLAY rtsp://10.1.2.3:554/video RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::EneoV2, R::Play, true, false, false, false,
     "PLAY rtsp://10.1.2.3:554/sub RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::EneoV2, R::Play, false, false, false, false,
     "PLAY rtsp://10.1.2.3:554/1/stream1 RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Ivs, R::Play, true, false, false, false,
     "PLAY rtsp://10.1.2.3:554/ch0_unicast_secondstream RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nRange: npt=0.00-\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Ivs, R::Play, false, false, false, false,
     "PLAY rtsp://10.1.2.3:554/ch0_unicast_firststream RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nRange: npt=0.00-\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::NgMp4, R::Play, true, false, false, false,
     "PLAY rtsp://10.1.2.3:554/stream3 RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::NgMp4, R::Play, false, false, false, false,
     "PLAY rtsp://10.1.2.3:554/rtpvideo1.sdp RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Samsung, R::Play, true, false, false, false,
     "PLAY rtsp://10.1.2.3:554/profile1/media.smp RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Digest username=\"admin\", realm=\"Zr8Cam\", nonce=\"abcdef0123\", uri=\"rtsp://10.1.2.3/profile3/media.smp\", response=\"0123456789abcdef0123456789abcdef\"\r\n\r\n"},
    {V::Samsung, R::Play, false, false, false, false,
     "PLAY rtsp://10.1.2.3:554/profile3/media.smp RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Digest username=\"admin\", realm=\"Zr8Cam\", nonce=\"abcdef0123\", uri=\"rtsp://10.1.2.3/profile3/media.smp\", response=\"0123456789abcdef0123456789abcdef\"\r\n\r\n"},
    {V::AutreMpeg4, R::Play, false, false, false, false,
     "PLAY /mpeg4/3/media.amp?fps=15 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nSession: 12345678\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::AutreMpeg4, R::Play, true, false, false, false,
     "PLAY /mpeg4/3/media.amp?fps=15 RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Axis AMC\r\nSession: 12345678\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::NgH264, R::Play, false, false, false, false,
     "PLAY rtsp://10.1.2.3:554/rtpvideo1.sdp RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::NgH264, R::Play, true, false, false, false,
     "PLAY rtsp://10.1.2.3:554/rtpvideo1.sdp RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Morvane\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Dahua, R::Play, false, false, false, false,
     "PLAY rtsp://10.1.2.3:554/cam/realmonitor?channel=1&subtype=0 RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Morvane\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::AutreH264, R::Play, false, false, false, false,
     "PLAY rtsp://10.1.2.3:554/video1 RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::AutreH264, R::Play, true, false, false, false,
     "PLAY rtsp://10.1.2.3:554/video1 RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Axis AMC\r\nAccept: application/sdp\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
    {V::Dahua, R::Play, false, false, false, true,
     "PLAY rtsp://10.1.2.3:554/cam/realmonitor?channel=1&subtype=0 RTSP/1.0\r\nCSeq: 7\r\nSession: 12345678\r\nUser-Agent: Morvane\r\nAuthorization: Digest username=\"admin\", realm=\"Zr8Cam\", nonce=\"abcdef0123\", uri=\"rtsp://10.1.2.3/profile3/media.smp\", response=\"0123456789abcdef0123456789abcdef\"\r\n\r\n"},
    {V::Dahua, R::GetParameter, false, false, false, true,
     "GET_PARAMETER rtsp://10.1.2.3:554/cam/realmonitor/ RTSP/1.0\r\nCSeq: 7\r\nAuthorization: Digest username=\"admin\", realm=\"Zr8Cam\", nonce=\"abcdef0123\", uri=\"rtsp://10.1.2.3/profile3/media.smp\", response=\"0123456789abcdef0123456789abcdef\"\r\nSession: 12345678\r\n\r\n"},
    {V::Dahua, R::Teardown, false, true, false, true,
     "TEARDOWN rtsp://10.1.2.3:554/cam/realmonitor RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\n\r\n"},
    {V::Dahua, R::Teardown, false, false, false, true,
     "TEARDOWN rtsp://10.1.2.3:554/cam/realmonitor RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\nAuthorization: Digest username=\"admin\", realm=\"Zr8Cam\", nonce=\"abcdef0123\", uri=\"rtsp://10.1.2.3/profile3/media.smp\", response=\"0123456789abcdef0123456789abcdef\"\r\n\r\n"},
    {V::Dahua, R::GetParameter, false, false, false, false,
     "GET_PARAMETER rtsp://10.1.2.3:554/cam/realmonitor/ RTSP/1.0\r\nCSeq: 7\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\nSession: 12345678\r\n\r\n"},
    {V::Samsung, R::GetParameter, true, false, false, false,
     "GET_PARAMETER rtsp://10.1.2.3:554/profile1/media.smp RTSP/1.0\r\nCSeq: 7\r\nAuthorization: Digest username=\"admin\", realm=\"Zr8Cam\", nonce=\"abcdef0123\", uri=\"rtsp://10.1.2.3/profile3/media.smp\", response=\"0123456789abcdef0123456789abcdef\"\r\n\r\n"},
    {V::Samsung, R::GetParameter, false, false, false, false,
     "GET_PARAMETER rtsp://10.1.2.3:554/profile3/media.smp RTSP/1.0\r\nCSeq: 7\r\nAuthorization: Digest username=\"admin\", realm=\"Zr8Cam\", nonce=\"abcdef0123\", uri=\"rtsp://10.1.2.3/profile3/media.smp\", response=\"0123456789abcdef0123456789abcdef\"\r\n\r\n"},
    {V::Dahua, R::Teardown, false, true, false, false,
     "TEARDOWN rtsp://10.1.2.3:554/cam/realmonitor RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\n\r\n"},
    {V::Dahua, R::Teardown, false, false, false, false,
     "TEARDOWN rtsp://10.1.2.3:554/cam/realmonitor RTSP/1.0\r\nCSeq: 7\r\nUser-Agent: Morvane\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n"},
};

// Combines the shared values with the switches of one entry. Since nothing else varies, two
// entries with different texts differ because of kind, request or switches alone.
ChampsRequete champsDe(const CasCatalogue& cas)
{
    // A fresh copy on each call, so the switches of one entry cannot carry over to the next.
    ChampsRequete c = champsFixes();
    // Selects path and track for the kinds with two streams, for example /live/mjpeg instead of
    // /live/mpeg4 for Digitus. For Planet it also changes the User-Agent and drops the Accept and
    // Authorization headers.
    c.Mjpeg = cas.mjpeg;
    // Set in the Dahua entries for DESCRIBE and TEARDOWN without an Authorization header.
    c.LoginRtsp = cas.login;
    // Matters in the Dahua SETUP: set, the Transport line names RTP/AVP with a client port pair,
    // otherwise RTP/AVP/TCP without ports.
    c.Udp = cas.udp;
    // The Digest values are filled in either way; with the switch off, the Dahua texts ignore them
    // and use Basic.
    c.Digest = cas.digest;
    return c;
}

// Compares complete texts and not fragments, because a moved header or a missing line end would
// pass a search for single lines.
TEST(CatalogueRtsp, EveryTextOfEveryKindIsExact)
{
    // A mismatch does not stop the loop, so one run lists every entry that differs. The message
    // gives kind and request as numbers, their positions in the enumerations, along with the
    // switches, which together identify the table entry.
    for (const CasCatalogue& cas : TableCatalogue)
        EXPECT_EQ(TexteRequeteRtsp(cas.variante, cas.requete, champsDe(cas)), cas.attendu)
            << "kind " << int(cas.variante) << ", request " << int(cas.requete) << ", mjpeg " << cas.mjpeg
            << ", login " << cas.login << ", udp " << cas.udp << ", digest " << cas.digest;
}

// A missing request must come back as empty text, so that a caller can tell it from a request to
// send. A half-built text or the text of another kind would fail here.
TEST(CatalogueRtsp, KindsWithoutARequestGiveNoText)
{
    // A sample of the missing pairs, not the full list. Some kinds in it do have other optional
    // requests: Samsung has a GET_PARAMETER in the table above but no TEARDOWN, and Brickcom has a
    // second request but no GET_PARAMETER.
    const struct {
        V variante;
        R requete;
    } sans[] = {
        {V::Vivotek, R::Seconde},     {V::AutreMpeg4, R::Seconde},    {V::NgH264, R::Seconde},
        {V::Brickcom, R::GetParameter}, {V::Thermovision, R::Teardown}, {V::Samsung, R::Teardown},
        {V::AutreH264, R::GetParameter}, {V::Ivs, R::Teardown},
    };
    // The switches keep their defaults here, as these requests are expected to be missing because
    // of the kind alone. The message names the kind only; for Samsung or Vivotek, which appear
    // once in the list, that is enough to find the request.
    for (const auto& cas : sans)
        EXPECT_EQ(TexteRequeteRtsp(cas.variante, cas.requete, champsFixes()), "") << int(cas.variante);
}

// Width limits belong to the place where a value is written and not to the field: the same session
// line is cut for one kind and kept whole for another. A value also ends at the first line end in
// it, whatever its length.
TEST(CatalogueRtsp, ValuesAreCutToTheirWidthAndStopAtALineEnd)
{
    // Each block below starts again from the fixed values, so a change made for one check does not
    // affect the next.
    ChampsRequete c = champsFixes();
    // The name has 29 characters, of which the URL keeps the first 20, "camera-numero-123.ex".
    c.Adresse = "camera-numero-123.exemple.lan";
    // The 45 characters compared are 16 up to the host, 20 of the host and 9 for ":554/live".
    // Finding the port right behind the cut name shows that the cut ends the value and not the
    // rest of the request.
    EXPECT_EQ(TexteRequeteRtsp(V::Vivotek, R::Premiere, c).substr(0, 45),
              "DESCRIBE rtsp://camera-numero-123.ex:554/live");

    c = champsFixes();
    // Nine characters of header name and 40 digits, 49 in all, which is longer than the limit of
    // one kind and within that of the other.
    c.LigneSession = "Session: 0123456789012345678901234567890123456789";
    const std::string play = TexteRequeteRtsp(V::Vivotek, R::Play, c);
    // Vivotek keeps 40 characters: the nine of "Session: " and 31 digits. The search includes the
    // line ends on both sides, so a longer line or a cut that swallowed the \r\n would not be
    // found.
    EXPECT_NE(play.find("\r\nSession: 0123456789012345678901234567890\r\n"), std::string::npos) << play;
    // The same values with another kind show that the limit of 40 does not apply to every PLAY
    // request.
    const std::string playDahua = TexteRequeteRtsp(V::Dahua, R::Play, c);
    // All 49 characters are there. A session id cut short would not be the one the camera gave
    // out.
    EXPECT_NE(playDahua.find("\r\nSession: 0123456789012345678901234567890123456789\r\n"), std::string::npos);

    c = champsFixes();
    // 41 characters, of which 30 are kept, up to and including the slash after "beaucoup".
    c.Suivi = "/trackID=0/une/piste/beaucoup/trop/longue";
    // The 91 characters are 25 for method, host and port, 16 for the path, 30 for the cut track
    // and 20 for the parameters. The parameters must follow the cut track complete, as each part
    // has its own limit.
    EXPECT_EQ(TexteRequeteRtsp(V::Dahua, R::Setup, c).substr(0, 91),
              "SETUP rtsp://10.1.2.3:554/cam/realmonitor/trackID=0/une/piste/beaucoup/?channel=1&subtype=0");

    c = champsFixes();
    // The value carries a line end followed by what would read as a header. Copied whole, it would
    // end the Authorization line early and add a line of its own to the request.
    c.Utilisateur = "admin\r\nX-Injecte: 1";
    // The same for a value in the request line, where a line end would close the line before the
    // protocol version.
    c.Chemin = "/cam\r\nX-Injecte: 2";
    // Without this the Dahua SETUP would use Basic, and the user name with the line end would not
    // be written at all.
    c.Digest = true;
    const std::string setup = TexteRequeteRtsp(V::Dahua, R::Setup, c);
    // One search covers both changed fields, since the user name and the path carry the same
    // marker. The whole text goes into the failure message to show which of them came through.
    EXPECT_EQ(setup.find("X-Injecte"), std::string::npos) << setup;
    // The path ends at its line end as "/cam", and the track and the parameters follow directly.
    // The value is thus shortened, not refused, and the request is still built: 25 characters up
    // to the port, 4 of path, 10 of track and 11 of parameters make the 50 compared.
    EXPECT_EQ(setup.substr(0, 50), "SETUP rtsp://10.1.2.3:554/cam/trackID=0?channel=1&");
}

} // namespace
