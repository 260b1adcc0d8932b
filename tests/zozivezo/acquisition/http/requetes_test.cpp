// The request bytes of the HTTP camera clients, kind by kind.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/acquisition/objet_http.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/acquisition/http/identifiant_binaire.h"
#include "zozivezo/acquisition/http/requete_flux.h"
#include "zozivezo/acquisition/http/requetes_http.h"
#include "libs/store/ini_programme.h"

using namespace zr8::test;

namespace {

// "admin:secret" in Base64.
constexpr const char* Basic = "YWRtaW46c2VjcmV0";

// One row of the stream table: the camera's settings, a function that sets on the object the
// fields a model file would normally fill, and the exact bytes expected. The function runs after
// the object is made, so it has the last word on those fields.
struct CasRequete {
    const char* nom;
    CameraHttp camera;
    std::function<void(TH_RecupVideo&)> modele;
    std::string attendu;
};

// The family says which of the three kind numbers counts for a row, and rows leave the others at
// 0. Address and port are fixed so that the expected Host lines can be written out; with port
// 8081, a Host line that carries the port can be told from one that doesn't.
CameraHttp Camera(int32_t famille, int32_t typeMp4, int32_t typeMjpeg, int32_t typeH264)
{
    CameraHttp c;
    c.famille = famille;
    c.typeMp4 = typeMp4;
    c.typeMjpeg = typeMjpeg;
    c.typeH264 = typeH264;
    c.adresse = "127.0.0.9";
    c.port = 8081;
    return c;
}

// The requests are compared as whole strings, so header order and spacing count. This form differs
// from FormeBasic only by its Connection line.
std::string KeepAlive(const std::string& chemin)
{
    return "GET " + chemin + " HTTP/1.1\r\nHost: 127.0.0.9\r\nConnection: Keep-Alive\r\nAuthorization: Basic " +
           Basic + "\r\n\r\n";
}

std::string FormeBasic(const std::string& chemin)
{
    return "GET " + chemin + " HTTP/1.1\r\nHost: 127.0.0.9\r\nAuthorization: Basic " + Basic + "\r\n\r\n";
}

// RequeteFlux receives "admin:secret" in every row, so the row without credentials shows that the
// camera's own empty user and password select the other form, not the argument.
TEST(RequetesHttp, StreamRequestOfEveryKind)
{
    DossierHttp dossier;
    const CameraHttp sansIdentifiants = [] {
        CameraHttp c = Camera(FamilleH264, 0, 0, 8);
        c.utilisateur.clear();
        c.motDePasse.clear();
        return c;
    }();
    // DIRECT rows expect the model's text untouched, with no header or line end added. An RTSP
    // kind gives an empty string, which here means that there is nothing to send over HTTP.
    const CasRequete cas[] = {
        {"MPEG-4 DIRECT: the model's text itself", Camera(FamilleMpeg4, 15, 0, 0),
         [](TH_RecupVideo& o) { o.CheminCgiMp4 = "GET /live.mp4 HTTP/1.0"; }, "GET /live.mp4 HTTP/1.0"},
        {"MPEG-4 CGI", Camera(FamilleMpeg4, 12, 0, 0), [](TH_RecupVideo& o) { o.CheminCgiMp4 = "/mpeg4"; },
         FormeBasic("/mpeg4")},
        {"MPEG-4 CGI_RTP", Camera(FamilleMpeg4, 13, 0, 0), [](TH_RecupVideo& o) { o.CheminCgiMp4 = "/push?p=42000"; },
         FormeBasic("/push?p=42000")},
        {"H.264 CGI with #LOGIN_RTSP", Camera(FamilleH264, 0, 0, 8),
         [](TH_RecupVideo& o) {
             // LoginRtsp drops the Authorization line even though this camera has a user and a
             // password.
             o.CheminCgiH264 = "/h264";
             o.LoginRtsp = 1;
         },
         "GET /h264 HTTP/1.1\r\nHost: 127.0.0.9\r\n\r\n"},
        {"H.264 CGI with credentials", Camera(FamilleH264, 0, 0, 8), [](TH_RecupVideo& o) { o.CheminCgiH264 = "/h264"; },
         FormeBasic("/h264")},
        {"H.264 CGI without credentials", sansIdentifiants, [](TH_RecupVideo& o) { o.CheminCgiH264 = "/h264"; },
         "GET /h264 HTTP/1.1\r\nHost: 127.0.0.9:8081\r\nUser-Agent: VLC/2.0.7 LibVLC/2.0.7\r\nRange: bytes=0-\r\n"
         "Connection: close\r\nIcy-MetaData: 1\r\n\r\n"},
        {"MJPEG SESSION: third path with the session value", Camera(FamilleMjpeg, 0, 15, 0),
         [](TH_RecupVideo& o) {
             // The session value is appended to the third path as it stands: "/stream?session="
             // and "A1B2" give "/stream?session=A1B2".
             o.CheminSession3 = "/stream?session=";
             o.LigneSession = "A1B2";
         },
         KeepAlive("/stream?session=A1B2")},
        {"MJPEG DIRECT", Camera(FamilleMjpeg, 0, 3, 0), [](TH_RecupVideo& o) { o.CheminCgiMjpeg = "GET /v.mjpg"; },
         "GET /v.mjpg"},
        {"MJPEG CGI", Camera(FamilleMjpeg, 0, 1, 0), [](TH_RecupVideo& o) { o.CheminCgiMjpeg = "/video.mjpg"; },
         KeepAlive("/video.mjpg")},
        {"MJPEG CGI_PHOTO", Camera(FamilleMjpeg, 0, 1, 0),
         [](TH_RecupVideo& o) {
             o.CheminCgiMjpeg = "/snap.jpg";
             o.PhotoCgi = 1;
         },
         KeepAlive("/snap.jpg")},
        {"MJPEG CGI with a session id", Camera(FamilleMjpeg, 0, 1, 0),
         [](TH_RecupVideo& o) {
             // A session identifier takes the place of the credentials: "?sid=5f3c" joins the path
             // and the Authorization line is gone.
             o.CheminCgiMjpeg = "/video.mjpg";
             o.IdentifiantSession = "5f3c";
         },
         "GET /video.mjpg?sid=5f3c HTTP/1.1\r\nHost: 127.0.0.9\r\nConnection: Keep-Alive\r\n\r\n"},
        {"MJPEG BINAIRE: the log-in frame, whatever the session", Camera(FamilleMjpeg, 0, 14, 0),
         [](TH_RecupVideo& o) {
             // Path and session are set to show that neither reaches the frame: 16 characters of
             // text and 40 zero bytes, 56 in all.
             o.CheminCgiMjpeg = "/video.mjpg";
             o.IdentifiantSession = "5f3c";
         },
         std::string("cXVlbDp6ZXBoeXIA") + std::string(40, '\0')},
        {"MJPEG of an RTSP kind: no HTTP request", Camera(FamilleMjpeg, 0, 4, 0), [](TH_RecupVideo&) {}, ""},
    };
    for (const CasRequete& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each row gets a fresh object, so a path, flag or session left by one row can't change
        // the next request.
        auto o = dossier.Objet(c.camera);
        c.modele(*o);
        EXPECT_EQ(RequeteFlux(*o, "admin:secret"), c.attendu);
    }
}

// Each part is cut on its own before the request is put together. The 121-character path keeps
// 100, the 60-character identifier 50, the 28-character host 20 and, in the session form, the
// 90-character value 80.
TEST(RequetesHttp, LongValuesAreCutToTheirWidths)
{
    const std::string chemin = "/" + std::string(120, 'p');
    const std::string adresse = "camera-with-a-long-host-name";
    EXPECT_EQ(RequeteSid(chemin, std::string(60, 's'), adresse),
              "GET " + chemin.substr(0, 100) + "?sid=" + std::string(50, 's') +
                  " HTTP/1.1\r\nHost: camera-with-a-long-h\r\nConnection: Keep-Alive\r\n\r\n");
    EXPECT_EQ(RequeteSession("/s?id=", std::string(90, 'v'), "127.0.0.9", "admin:secret"),
              KeepAlive("/s?id=" + std::string(80, 'v')));
}

// A value ends at its first CR or LF and the rest is dropped, not joined on: "ab\r\nX-Injected: 1"
// gives "ab". Rows cover CR LF, LF alone and CR alone. In the JSON log-in the cut applies to both
// cookie and body, so the length of 29 counts "ad", not the full name.
TEST(RequetesHttp, NoValueCarriesALineEndIntoARequest)
{
    struct Cas {
        const char* nom;
        std::string requete;
        std::string attendu;
    };
    const Cas cas[] = {
        {"session id", RequeteSid("/v", "ab\r\nX-Injected: 1", "127.0.0.9"),
         "GET /v?sid=ab HTTP/1.1\r\nHost: 127.0.0.9\r\nConnection: Keep-Alive\r\n\r\n"},
        {"session value", RequeteSession("/s?id=", "cd\nX: 1", "127.0.0.9", "admin:secret"), KeepAlive("/s?id=cd")},
        {"path", RequeteHote("/h264\rX: 1", "127.0.0.9"), "GET /h264 HTTP/1.1\r\nHost: 127.0.0.9\r\n\r\n"},
        {"cookie values of the JSON log-in", RequeteLoginJson("127.0.0.9", "ad\r\nmin", "pw"),
         "POST /login HTTP/1.1\r\nHost: 127.0.0.9\r\nAccept: application/json, text/javascript, */*; q=0.01\r\n"
         "Content-Type: application/json\r\nX-Requested-With: XMLHttpRequest\r\nContent-Length:29\r\n"
         "Cookie: user=ad; password=pw\r\nConnection: keep-alive\r\n\r\n{\"User\":\"ad\",\"Password\":\"pw\"}"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(c.requete, c.attendu);
    }
}

TEST(RequetesHttp, JsonLogInEscapesItsValuesAndCountsTheBytesSent)
{
    struct Cas {
        const char* utilisateur;
        const char* motDePasse;
        const char* corps;
    };
    const Cas cas[] = {
        {"admin", "secret", R"({"User":"admin","Password":"secret"})"},
        {"ad\"min", "a\\b", R"({"User":"ad\"min","Password":"a\\b"})"},
        {"tab\tuser", "\x01", R"({"User":"tab\u0009user","Password":"\u0001"})"},
        {"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"", "p",
         R"({"User":"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"","Password":"p"})"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.corps);
        const std::string corps = CorpsLoginJson(c.utilisateur, c.motDePasse);
        EXPECT_EQ(corps, c.corps);
        const std::string requete = RequeteLoginJson("127.0.0.9", c.utilisateur, c.motDePasse);
        // The body starts after the four bytes of the blank line that ends the headers.
        const std::size_t finEntetes = requete.find("\r\n\r\n") + 4;
        EXPECT_EQ(requete.substr(finEntetes), corps);
        // The length must be that of the escaped body: ad"min is 6 characters but takes 7 bytes
        // once escaped. A count made before escaping would cut the body short.
        EXPECT_NE(requete.find("\r\nContent-Length:" + std::to_string(corps.size()) + "\r\n"), std::string::npos);
    }
}

TEST(RequetesHttp, BinaryLogInFrameTakesItsCredentialFromTheProgramIni)
{
    DossierHttp dossier;
    // Without an entry in the program's ini, the built-in text is used. The second call below
    // returns the new value, so the ini is consulted again and not only once per run.
    EXPECT_EQ(IdentifiantTrameBinaire(), "cXVlbDp6ZXBoeXIA");
    writeFile(FichierIniProgramme(), "[Passwords]\r\nBinaryCameraLogin=dXNlcjpwdw==\r\n");
    EXPECT_EQ(IdentifiantTrameBinaire(), "dXNlcjpwdw==");
    const std::string trame = TrameBinaire(IdentifiantTrameBinaire());
    // The frame is always filled with zeros to 56 bytes, here 12 + 44, and a longer text is cut to
    // 56, as the 70-character one shows.
    EXPECT_EQ(trame, std::string("dXNlcjpwdw==") + std::string(44, '\0'));
    EXPECT_EQ(TrameBinaire(std::string(70, 'x')), std::string(56, 'x'));
}

} // namespace
