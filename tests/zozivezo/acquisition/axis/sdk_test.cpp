// The PTZ SDK on its port 37777: the log-in's requests (Basic, then Digest on a challenge), the
// handle kept for the same address and user, the PTZ command's request, and a refused log-in
// that leaves its journal line.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/http/camera_factice.h"
#include "libs/ptz_sdk/ptz_sdk.h"
#include "tests/zozivezo/acquisition/objet_test.h"
#include "platform/cp1252.h"
#include "tests/support/fake_clock.h"
#include "zozivezo/acquisition/axis/sessions_bibliotheques.h"

using namespace zr8::test;

namespace {

// The scenario reads one request before it sends its fixed reply. The reply is captured by value
// because the lambda runs after this function has returned.
CameraFactice::Scenario Repond(std::string reponse)
{
    return [reponse](ConnexionFactice& x) {
        x.LitRequete();
        x.Envoie(reponse);
    };
}

const std::string Ok = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";

} // namespace

TEST(PtzSdk, LoginWithDigestThenPtzCommand)
{
    const std::string adresse = AdresseLibre(PortSdk);
    ASSERT_FALSE(adresse.empty());
    // One reply per expected request, in order: the challenge to the Basic attempt, the accepted
    // Digest attempt, the second log-in and the PTZ command.
    CameraFactice camera({Repond("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"sdk\", "
                                 "nonce=\"abc\", qop=\"auth\"\r\nContent-Length: 0\r\n\r\n"),
                          Repond(Ok), Repond(Ok), Repond(Ok)},
                         adresse, PortSdk);
    ASSERT_TRUE(camera.Ecoute());
    ASSERT_EQ(CLIENT_Init(nullptr, 1), 1);
    InfoEquipementSdk info;
    int erreur = -1;
    const int32_t handle = CLIENT_Login(adresse.c_str(), PortSdk, "admin", "secret", &info, &erreur);
    EXPECT_GE(handle, 1);
    EXPECT_EQ(erreur, 0);
    // The same handle comes back, but a request is still sent: it is the third of the four counted
    // below.
    EXPECT_EQ(CLIENT_Login(adresse.c_str(), PortSdk, "admin", "secret", &info, &erreur), handle)
        << "same address and user: same handle";
    // The first of three PTZ commands and the only one that reaches the camera. The next two
    // return 0 before anything is sent, one for its command number and one for its handle.
    EXPECT_EQ(CLIENT_PTZControl(handle, 1, PtzSdkAllerPreset, 3, 0), 1);
    EXPECT_EQ(CLIENT_PTZControl(handle, 1, 6, 3, 0), 0) << "unknown command";
    EXPECT_EQ(CLIENT_PTZControl(handle + 100, 1, PtzSdkHaut, 3, 0), 0) << "unknown handle";
    const auto recus = camera.Recus();
    ASSERT_EQ(recus.size(), 4u) << "nothing sent for an unknown command or handle";
    EXPECT_EQ(recus[0].rfind(std::string("GET ") + CheminLoginSdk + " HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(recus[0].find("Authorization: Basic "), std::string::npos);
    // The Digest answer has to repeat the realm and nonce of the challenge and name the path
    // requested. The count nc is 00000001 because this is the first use of that nonce.
    EXPECT_NE(recus[1].find("Authorization: Digest username=\"admin\", realm=\"sdk\", nonce=\"abc\", uri=\"" +
                            std::string(CheminLoginSdk) + "\", qop=auth, nc=00000001"),
              std::string::npos)
        << recus[1];
    // The preset number 3 travels in arg2. The blank that ends the expected text closes the
    // request target, so a longer arg3 or a further parameter would fail.
    EXPECT_EQ(recus[3].rfind("GET /cgi-bin/ptz.cgi?action=start&channel=1&code=GotoPreset&arg1=0&arg2=3&arg3=0 ", 0), 0u);
}

TEST(PtzSdk, RefusedLoginWritesItsJournalLine)
{
    ProgrammeTest programme;
    std::filesystem::create_directories(programme.Dossier() / "DONNEES");
    FakeClock horloge;
    HorlogeInstallee installee{horloge};
    const std::string adresse = AdresseLibre(PortSdk);
    CameraFactice camera({Repond("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n")}, adresse, PortSdk);
    auto o = CameraVoulue(80, 30);
    o->AdresseCamera = adresse;
    // A nonzero value beforehand, so that the 0 read afterwards shows that the refused log-in
    // cleared it.
    o->SessionDahua = 5;
    LoginDahua(*o);
    EXPECT_EQ(o->SessionDahua, 0);
    EXPECT_TRUE(SdkDahuaInitialise());
    bool ligne = false;
    // The search goes through each regular file under the program's folder, so the test depends on
    // the line's text and not on the name or place of the journal file.
    for (const auto& f : std::filesystem::recursive_directory_iterator(programme.Dossier())) {
        if (f.is_regular_file() && readFile(f.path()).find("Problème Login") != std::string::npos)
            ligne = true;
    }
    EXPECT_TRUE(ligne);
}
