// The bulk configuration's requests against recording cameras on 127.0.0.2 and up, its reading
// of the camera's answer and its log; the address change frame.
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "tests/support/attente.h"
#include "tests/support/temp_folder.h"
#include "tests/support/http/camera_factice.h"
#include "tests/support/http/horloge_figee.h"
#include "zozivezo/window/decouverte/ligne_camera.h"
#include "zozivezo/window/decouverte/reglage_cameras.h"
#include "zozivezo/window/decouverte/trame_change_ip.h"

using namespace zr8::test;

namespace {

// Both constants end with the blank line that closes a request, so an expected request is its
// first line followed by one of them.
const std::string AuthAdmin = "Authorization: Basic YWRtaW46cWV0cm8=\r\n\r\n"; // admin:qetro
const std::string AuthQ = "Authorization: Basic QURNSU46OTA1OA==\r\n\r\n";     // ADMIN:9058

// A camera that answers the reading request with `reponse`, then records what follows.
CameraFactice::Scenario Repond(std::string reponse)
{
    // The text is captured by value because the scenario runs after this function has returned.
    // The request is read before the answer goes out, and the connection then stays until the
    // client closes it.
    return [reponse](ConnexionFactice& c) {
        c.LitRequete();
        c.Envoie("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n" + reponse);
        c.AttendFermeture();
    };
}

// Gives no answer. ConfigureCamera must still return true, so a setting request counts as sent
// without a reply.
CameraFactice::Scenario Enregistre()
{
    return [](ConnexionFactice& c) { c.AttendFermeture(); };
}

// Each test starts a camera with one scenario per expected connection, runs ConfigureCamera
// against it, then compares the bytes received and the log. The requests use one connection each.
class ReglageRequetes : public ::testing::Test {
protected:
    CibleReglage Cible(const CameraFactice& camera, const std::string& ip, const std::string& modele) const
    {
        CibleReglage c;
        c.marque = "Kelvaro";
        c.modele = modele;
        c.ip = ip;
        // The port is known only once the camera exists, so the expected log lines are built from
        // camera.Port() too.
        c.port = camera.Port();
        // These two flags choose the path in ConfigureCamera: serv for the four channel requests,
        // modeleQ for the single request, neither for the reading followed by two settings.
        // CibleDepuisLigne is tested apart for setting them from a line.
        c.serv = modele.find("SERV") != std::string::npos;
        c.modeleQ = modele.find("ZEL-Q") != std::string::npos;
        return c;
    }
    ContexteReglage Contexte() const
    {
        ContexteReglage c;
        // The log goes to the temporary folder, so each test starts without earlier lines and can
        // compare the whole file.
        c.journal = dossier / "config_cameras.log";
        return c;
    }
    // What the camera received on each connection, once the client has closed them all.
    static std::vector<std::string> Recus(const CameraFactice& camera, int connexions)
    {
        // A soft check, because an assertion of gtest that returns early cannot stand in a
        // function that returns a value. The callers stop on the size instead.
        EXPECT_TRUE(camera.AttendConnexions(connexions));
        std::vector<std::string> recus;
        // The bytes of a request may arrive in several pieces, so the copy is taken again until
        // the expected number of requests is there and each ends with its blank line. If that does
        // not happen, the last copy is returned and the caller's comparison shows what came.
        waitUntil([&] {
            recus = camera.Recus();
            return int(recus.size()) == connexions &&
                   std::all_of(recus.begin(), recus.end(), [](const std::string& r) { return r.ends_with("\r\n\r\n"); });
        });
        return recus;
    }
    std::string Journal() const { return readFile(dossier / "config_cameras.log"); }

    HorlogeFigee horloge; // the pauses between requests pass at once
    TempFolder dossier;
};

// The order of the connections is part of the contract: the reading first, then the setting of
// channel 0 from the choices, then that of channel 1.
TEST_F(ReglageRequetes, ADomeIsReadThenGetsItsMainStreamAndTheFixedSecondStream)
{
    CameraFactice camera({Repond("Video_Input_Size=1920x1080<br>FpsMax=15<br>"), Enregistre(), Enregistre()},
                         "127.0.0.2");
    ASSERT_TRUE(camera.Ecoute());
    // The last item is the rate, held as text. It reaches the first setting as Fps=25, although
    // the camera reported 15.
    ChoixReglage choix{4, 3, 6, "25"};
    EXPECT_TRUE(ConfigureCamera(Cible(camera, "127.0.0.2", "ZEL-K62IR"), choix, Contexte()));
    const auto recus = Recus(camera, 3);
    // Stops here if a request is lacking, as the next lines index the vector.
    ASSERT_EQ(recus.size(), 3u);
    EXPECT_EQ(recus[0], "GET /GetMultimedia.cgi?CH=0 HTTP/1.0\r\n" + AuthAdmin);
    EXPECT_EQ(recus[1], "GET /SetMultimedia.cgi?CH=0&Fps=25&Resolution=1920x1080&Jpeg_Quality=3&Compression_Type=1"
                        "&Mode=h264&StreamMode=1&VBR=10&GOPSelect=2&Bitrate=2000 HTTP/1.0\r\n" + AuthAdmin);
    // Nothing chosen appears in this request: the rate is 10 and the size 640x480, whatever the
    // choices, and it has no Bitrate.
    EXPECT_EQ(recus[2], "GET /SetMultimedia.cgi?CH=1&Fps=10&Resolution=640x480&Jpeg_Quality=5&Compression_Type=1"
                        "&Mode=h264&StreamMode=1&VBR=17&GOPSelect=2 HTTP/1.0\r\n" + AuthAdmin);
    const std::string p = std::to_string(camera.Port());
    EXPECT_EQ(Journal(), "127.0.0.2:" + p + " résolution demandée : 1920x1080\r\n127.0.0.2:" + p +
                             " fps demandée : 15\r\n")
        << "the log keeps the camera's rate while the request asks for the chosen one";
}

// The camera's answer comes from the network: a line end in a value is shown, never a log line.
TEST_F(ReglageRequetes, AValueWithControlCharactersStaysOnItsLogLine)
{
    // The size has a line end in its middle and the rate a tab. Both values stay under the limit
    // of 20 characters, so the log shows them complete.
    CameraFactice camera({Repond("Video_Input_Size=19\r\n20x1080<br>FpsMax=1\t5<br>"), Enregistre(), Enregistre()},
                         "127.0.0.2");
    ASSERT_TRUE(camera.Ecoute());
    EXPECT_TRUE(ConfigureCamera(Cible(camera, "127.0.0.2", "ZEL-K62IR"), {4, 3, 6, "25"}, Contexte()));
    // The requests themselves are not compared here; the call checks that the three connections
    // still took place in spite of the odd values.
    Recus(camera, 3);
    const std::string p = std::to_string(camera.Port());
    // Each control character is written as a backslash and a letter, two visible characters, so
    // the log keeps exactly two lines.
    EXPECT_EQ(Journal(), "127.0.0.2:" + p + " résolution demandée : 19\\r\\n20x1080\r\n127.0.0.2:" + p +
                             " fps demandée : 1\\t5\r\n");
}

// Without a chosen rate the camera's own is used: 12 stays 12, 60 is lowered to 30, and an answer
// without FpsMax gives 5. The last two answers have no size either, and the setting is still sent.
TEST_F(ReglageRequetes, TheEmptyRateItemKeepsTheCamerasRateOrFive)
{
    struct Cas {
        const char* reponse;
        const char* fps;
    } cas[] = {{"Video_Size=1280x720<br>FpsMax=12<br>", "12"}, {"FpsMax=60<br>", "30"}, {"rien", "5"}};
    for (const Cas& c : cas) {
        // The camera is local to the turn, so it is destroyed before the next one listens on the
        // same address.
        CameraFactice camera({Repond(c.reponse), Enregistre(), Enregistre()}, "127.0.0.3");
        ASSERT_TRUE(camera.Ecoute());
        EXPECT_TRUE(ConfigureCamera(Cible(camera, "127.0.0.3", "ZEL-K62IR"), {5, 5, 4, ""}, Contexte()));
        const auto recus = Recus(camera, 3);
        ASSERT_EQ(recus.size(), 3u);
        // The separators on both sides make the match exact; without the last one, a rate of 5
        // would also be found in 50.
        EXPECT_NE(recus[1].find(std::string("&Fps=") + c.fps + "&"), std::string::npos) << recus[1];
    }
}

TEST_F(ReglageRequetes, FewProcessorsLogTheSmallerResolution)
{
    CameraFactice camera({Repond("Video_Input_Size=2688x1520<br>"), Enregistre(), Enregistre()}, "127.0.0.4");
    ASSERT_TRUE(camera.Ecoute());
    ContexteReglage contexte = Contexte();
    // Must be set before the call. With two processors the request asks for 1280x720, though the
    // camera reports 2688x1520.
    contexte.nbProcesseurs = 2;
    EXPECT_TRUE(ConfigureCamera(Cible(camera, "127.0.0.4", "ZEL-K62IR"), {3, 5, 4, "20"}, contexte));
    const auto recus = Recus(camera, 3);
    ASSERT_EQ(recus.size(), 3u);
    EXPECT_NE(recus[1].find("&Resolution=1280x720&"), std::string::npos) << recus[1];
    // The logged size is the one requested, not the one read from the camera.
    EXPECT_NE(Journal().find("résolution demandée : 1280x720\r\n"), std::string::npos);
}

// This kind of camera is not read first: its single request sets both streams at once, with the
// second account.
TEST_F(ReglageRequetes, AQModelGetsOneRequestWithTheOtherAccount)
{
    CameraFactice camera({Enregistre()}, "127.0.0.5");
    ASSERT_TRUE(camera.Ecoute());
    EXPECT_TRUE(ConfigureCamera(Cible(camera, "127.0.0.5", "ZEL-QD200"), {2, 3, 4, "15"}, Contexte()));
    const auto recus = Recus(camera, 1);
    ASSERT_EQ(recus.size(), 1u);
    // The chosen rate is written twice, as fps0 and fps1, so here the second stream follows the
    // choice.
    EXPECT_EQ(recus[0],
              "GET /cgi-bin/action.fcgi?action=set_setup&menu=video.codec&codec0=h264&resolution0=1920x1080&bitctrl0=vbr"
              "&bitavr0=2000&fps0=15&codec1=mjpeg&resolution1=640x480&bitctrl1=cbr&bitavr1=800&fps1=15&ff_mode=50"
              "&mirror_mode=hv_mirror&bandon=no&bandwidth=5000&gopsize0=30&gopsize1=30&jpegqual=40&boost_mode=yes"
              "&bfps0=25&bfps1=25&bgop0=30&bgop1=30 HTTP/1.0\r\n" + AuthQ);
    // Only the size is logged on this path, with no line for the rate.
    EXPECT_EQ(Journal(), "127.0.0.5:" + std::to_string(camera.Port()) + " résolution demandée : 1920x1080\r\n");
    // Counts the connections again after the request is complete, to show that no other one was
    // opened.
    EXPECT_EQ(camera.Connexions(), 1);
}

// The flag serv leads to one request per channel, numbered 0 to 3. The first connection already
// carries a setting, which proves that nothing was read before.
TEST_F(ReglageRequetes, ARecorderBoxGetsFourChannelsAndNoReading)
{
    CameraFactice camera({Enregistre(), Enregistre(), Enregistre(), Enregistre()}, "127.0.0.6");
    ASSERT_TRUE(camera.Ecoute());
    EXPECT_TRUE(ConfigureCamera(Cible(camera, "127.0.0.6", "NVR-SERV4"), {}, Contexte()));
    const auto recus = Recus(camera, 4);
    ASSERT_EQ(recus.size(), 4u);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(recus[std::size_t(c)], "GET /SetMultimedia.cgi?i_Set_Channel=" + std::to_string(c) +
                                             "&i_Video_System=2&i_2Stream_Mode=1&i_Video_Type=3&i_Resolution=0"
                                             "&i2_Video_Type=2&i2_Resolution=0 HTTP/1.0\r\n" + AuthAdmin);
    EXPECT_EQ(Journal(), "");
}

// Both calls must return false: the first for lack of a preview acquisition, the second when the
// camera no longer listens and the log cannot be created.
TEST_F(ReglageRequetes, ARefusingCameraOrNoPreviewAcquisitionSendsNothing)
{
    CameraFactice camera({Enregistre()}, "127.0.0.7");
    ASSERT_TRUE(camera.Ecoute());
    const CibleReglage cible = Cible(camera, "127.0.0.7", "ZEL-K62IR");
    ContexteReglage sansApercu = Contexte();
    sansApercu.acquisitionPresente = false;
    EXPECT_FALSE(ConfigureCamera(cible, {}, sansApercu));
    // Checked before the camera closes its port, so the zero comes from the call that gave up and
    // not from a refused connection.
    EXPECT_EQ(camera.Connexions(), 0);
    camera.FermeEcoute();
    ContexteReglage journalImpossible = Contexte();
    // The folder "absent" is not created, so the log file has no place to go.
    journalImpossible.journal = dossier / "absent" / "config_cameras.log";
    EXPECT_FALSE(ConfigureCamera(cible, {}, journalImpossible));
}

// The input size is preferred to Video_Size wherever it stands in the answer, and the rate is
// limited to 30.
TEST(LectureMultimedia, ValuesUpToTheirBreakAtMostTwentyCharacters)
{
    const LectureMultimedia a = LitReponseMultimedia("Video_Size=640x480<br>Video_Input_Size=1920x1080<br>FpsMax=25<br>");
    EXPECT_EQ(a.resolution, "1920x1080");
    EXPECT_EQ(a.fps, "25");
    // The value runs on to the next <br>, over the blank and the second name. "1920x1080" is 9
    // characters, the blank 1 and "Video_Size" 10, so the cut at 20 falls just before the equals
    // sign. The rate of 31 becomes 30.
    const LectureMultimedia b = LitReponseMultimedia("FpsMax=31<br>Video_Input_Size=1920x1080 Video_Size=640x480<br>");
    EXPECT_EQ(b.resolution, "1920x1080 Video_Size") << "the input size runs to the next break, cut at 20";
    EXPECT_EQ(b.fps, "30");
    EXPECT_EQ(LitReponseMultimedia("Video_Size=" + std::string(30, 'x') + "<br>").resolution, std::string(20, 'x'));
    // A name with nothing behind it gives no value, not an empty one, so the caller can fall back
    // on its own rate.
    EXPECT_EQ(LitReponseMultimedia("FpsMax=").fps, std::nullopt);
}

// A brand outside the two accepted ones gives no target at all, while an unsuitable model still
// gives one, under the name of the dome. The brand must match in full: one more character refuses
// it.
TEST(CibleReglage, OnlyTheMakersBrandsAndUnlistedModelsBecomeTheDome)
{
    // "ZEL-HYBRID" is listed on purpose: it becomes the dome all the same, so being in the list is
    // not enough to keep a name.
    const std::vector<std::string> lst = {"ZEL-QD200;q.txt", "NVR-SERV8;s.txt", "ZEL-HYBRID;h.txt"};
    auto cible = [&](const char* marque, const char* modele) {
        return CibleDepuisLigne(LigneCameraTrouvee({marque, modele, "00-11-22-33-44-55", "10.0.0.9", 8080}), lst);
    };
    EXPECT_FALSE(cible("Axis", "ZEL-QD200"));
    EXPECT_FALSE(cible("Kelvaro2", "ZEL-QD200"));
    ASSERT_TRUE(cible("Kelvaro", "ZEL-QD200"));
    EXPECT_TRUE(cible("Kelvaro", "ZEL-QD200")->modeleQ);
    EXPECT_TRUE(cible("Brenvik", "NVR-SERV8")->serv);
    EXPECT_EQ(cible("Kelvaro", "ZEL-HYBRID")->modele, "ZEL-K62IR");
    EXPECT_EQ(cible("Kelvaro", "ZEL-QX")->modele, "ZEL-K62IR") << "not listed";
    EXPECT_EQ(cible("Kelvaro", "ZEL-QD200")->port, 8080);
    EXPECT_EQ(cible("Kelvaro", "ZEL-QD200")->ip, "10.0.0.9");

    // Starts at a value no count can have, so the 2 below must have been written by the call.
    int n = -1;
    const auto l = [](const char* m, const char* ip) { return LigneCameraTrouvee({m, "X", "00-11", ip, 80}); };
    // Three lines go in and the middle one has another brand, so two are counted and two addresses
    // appear in the text.
    const std::string texte = TexteConfirmationReglage({l("Kelvaro", "10.0.0.1"), l("Sony", "10.0.0.2"), l("Brenvik", "10.0.0.3")},
                                                       false, &n);
    EXPECT_EQ(n, 2);
    // The text is produced in code page 1252 and converted before the comparison with the UTF-8
    // literal, whose accents have other bytes.
    EXPECT_EQ(zr8::cp1252ToUtf8(texte),
              "Veuillez confirmer la configuration des caméras Kelvaro suivantes:\n10.0.0.1:80\n10.0.0.3:80\n");
}

// Builds the frame from texts as the form holds them and compares it byte by byte.
TEST(TrameChangeIP, SeventyFourBytesFromTheTexts)
{
    ParametresIpCameraBloc p;
    p.AdresseIp = "192.168.1.50";
    p.Masque = "255.255.255.0";
    // The proposed gateway keeps the first three numbers of the address and ends with 254.
    p.Passerelle = PasserelleProposee("192.168.1.20");
    EXPECT_EQ(p.Passerelle, "192.168.1.254");
    // The first form has trailing blanks, as a padded column would, and the second is in lower
    // case; both must give the same bytes.
    for (const char* mac : {"0A-1B-2C-3D-4E-5F    ", "0a-1b-2c-3d-4e-5f"}) {
        p.Mac = mac;
        const auto trame = TrameDepuisParametres(p);
        ASSERT_TRUE(trame);
        // After the opening text the address is at 11 to 14, the MAC at 15 to 20, the mask at 21
        // to 24 and the gateway at 28 to 31. All are in reading order, so no byte swap is needed.
        const uint8_t attendu[32] = {'P', 'C', 'E', 'd', 'i', 't', 1, 'e', 't', 'h', '1', 192, 168, 1, 50, 0x0A,
                                     0x1B, 0x2C, 0x3D, 0x4E, 0x5F, 255, 255, 255, 0, 1, 'g', 'w', 192, 168, 1, 254};
        EXPECT_TRUE(std::equal(attendu, attendu + 32, trame->begin())) << mac;
        // Bytes past the 32 compared ones must be 0, so nothing left in memory goes out with the
        // frame.
        EXPECT_TRUE(std::all_of(trame->begin() + 32, trame->end(), [](uint8_t o) { return o == 0; }));
    }
    // Unlike an address, a short MAC is not refused: the pairs present are decoded and the others
    // stay 0.
    EXPECT_EQ(DecodeAdresseMAC("AA-BB"), (std::array<uint8_t, 6>{0xAA, 0xBB, 0, 0, 0, 0}));
}

// The reading is strict: too few or too many numbers, an empty part, letters or a number above 255
// all refuse the text.
TEST(TrameChangeIP, AnAddressThatIsNotFourNumbersUpTo255GivesNoFrame)
{
    for (const char* faux : {"300.1.1.1", "192.168.1", "192.168.1.", "1.2.3.4.5", "a.b.c.d", "", "1..2.3", "1.2.3.1000"}) {
        EXPECT_FALSE(DecodeAdresseIP(faux)) << faux;
        ParametresIpCameraBloc p{"00-11-22-33-44-55", "", "10.0.0.1", "255.255.255.0", "10.0.0.254", 80, 1};
        // The other fields are valid, so the refusal can come only from the gateway. One bad
        // address is enough to give no frame.
        p.Passerelle = faux;
        EXPECT_FALSE(TrameDepuisParametres(p)) << faux;
    }
    // Both ends of the range are accepted, and an address of zeros is a result, distinct from the
    // empty one of a failure.
    EXPECT_EQ(DecodeAdresseIP("0.0.0.0"), (std::array<uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(DecodeAdresseIP("255.255.255.255"), (std::array<uint8_t, 4>{255, 255, 255, 255}));
}

} // namespace
