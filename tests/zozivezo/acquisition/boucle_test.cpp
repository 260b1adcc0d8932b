// The acquisition loop: the dispatch table, connect-on-demand, fault codes, start and end.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "objet_test.h"
#include "serveur_tcp.h"
#include "tests/support/fake_clock.h"
#include "zozivezo/acquisition/boucle_acquisition.h"
#include "libs/store/etat_programme.h"

using namespace zr8::test;
using C = ClientCamera;

namespace {

TEST(AiguillageClients, FamilyAndKindChooseTheClient)
{
    struct Cas {
        int32_t famille, typeMp4, typeMjpeg, typeH264;
        ClientCamera client;
    };
    // TypeMp4 is read for all three families: it is the main kind for MPEG-4 and a second way to
    // RTSP for the others (5 for MJPEG, 8 for H.264). The family's own kind is matched first, as
    // the rows with both set show. In the row with family -1, each kind would suit its own family,
    // so the family alone leads to no client.
    const Cas cas[] = {
        // MJPEG: Axis library, CGI library, HTTP, cookie, RTSP (also by TypeMp4 5), none.
        {FamilleMjpeg, 0, 16, 0, C::SessionAxisMjpeg},
        {FamilleMjpeg, 0, 13, 0, C::SessionCgi},
        {FamilleMjpeg, 0, 1, 0, C::Http},
        {FamilleMjpeg, 0, 3, 0, C::Http},
        {FamilleMjpeg, 0, 14, 0, C::Http},
        {FamilleMjpeg, 0, 15, 0, C::Http},
        {FamilleMjpeg, 0, 2, 0, C::CookieLiveImg},
        {FamilleMjpeg, 0, 4, 0, C::Rtsp},
        {FamilleMjpeg, 0, 8, 0, C::Rtsp},
        {FamilleMjpeg, 0, 12, 0, C::Rtsp},
        {FamilleMjpeg, 5, 0, 0, C::Rtsp},
        {FamilleMjpeg, 5, 1, 0, C::Http}, // the first matching row wins
        {FamilleMjpeg, 6, 0, 0, C::Aucun},
        {FamilleMjpeg, 0, 9, 0, C::Aucun},
        {FamilleMjpeg, 0, 10, 0, C::Aucun},
        {FamilleMjpeg, 0, 0, 4, C::Aucun}, // the H.264 kind of an MJPEG camera does not count
        // MPEG-4: HTTP for the CGI kinds, RTSP for the others.
        {FamilleMpeg4, 12, 0, 0, C::Http},
        {FamilleMpeg4, 13, 0, 0, C::Http},
        {FamilleMpeg4, 15, 0, 0, C::Http},
        {FamilleMpeg4, 1, 0, 0, C::Rtsp},
        {FamilleMpeg4, 11, 0, 0, C::Rtsp},
        {FamilleMpeg4, 14, 0, 0, C::Rtsp},
        {FamilleMpeg4, 0, 0, 0, C::Aucun},
        {FamilleMpeg4, 16, 0, 0, C::Aucun},
        // H.264: Axis library, HTTP, RTSP (also by TypeMp4 8), none.
        {FamilleH264, 0, 0, 4, C::SessionAxisH264},
        {FamilleH264, 0, 0, 8, C::Http},
        {FamilleH264, 0, 0, 2, C::Rtsp},
        {FamilleH264, 0, 0, 3, C::Rtsp},
        {FamilleH264, 0, 0, 5, C::Rtsp},
        {FamilleH264, 0, 0, 6, C::Rtsp},
        {FamilleH264, 8, 0, 0, C::Rtsp},
        {FamilleH264, 8, 0, 4, C::SessionAxisH264},
        {FamilleH264, 0, 0, 1, C::Aucun},
        {FamilleH264, 0, 0, 7, C::Aucun},
        {FamilleH264, 0, 16, 0, C::Aucun},
        // Unknown families and kinds out of range.
        {3, 1, 1, 1, C::Aucun},
        {-1, 12, 1, 8, C::Aucun},
        {FamilleMjpeg, 0, 33, 0, C::Aucun},
        {FamilleMjpeg, 0, -1, 0, C::Aucun},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.famille << "/" << c.typeMp4 << "/" << c.typeMjpeg << "/" << c.typeH264);
        EXPECT_EQ(ChoisitClient(c.famille, c.typeMp4, c.typeMjpeg, c.typeH264), c.client);
    }
}

// Clients that record their calls.
struct Appels {
    // Both lists grow by one entry per client call, so the same position in each belongs to the
    // same call.
    std::vector<std::string> noms;
    std::vector<std::string> identifiants;
    // What each client returns to the loop; a test sets it to FinBoucle to end the loop from
    // within a client.
    SuiteBoucle suite = SuiteBoucle::Continuer;
    bool echoue = false;

    // The returned functions hold a pointer to this object, so it must outlive them and stay where
    // it is. Assigning a fresh value to it is fine: the same address is then simply reset.
    ClientsCamera clients()
    {
        ClientsCamera c;
        // The labels follow the order of the ClientCamera values, which index them. A new value
        // needs its label at the same place, or the names shift or the loop reads past the array.
        const char* libelles[] = {"aucun", "axis-mjpeg", "axis-h264", "cgi", "http", "cookie", "rtsp"};
        for (int i = 0; i < int(ClientCamera::Nombre); ++i) {
            c.sessions[std::size_t(i)] = [this, nom = std::string(libelles[i])](TH_RecupVideo&, const CycleCamera& cycle) {
                // Recorded before the throw, so that a failing call is counted too.
                noms.push_back(nom);
                identifiants.push_back(cycle.identifiants);
                if (echoue)
                    throw std::runtime_error("client");
                return suite;
            };
        }
        // The log-in writes into the same list as the clients, which lets a test check that it
        // comes before the RTSP client.
        c.loginDahua = [this](TH_RecupVideo&) { noms.push_back("dahua"); };
        return c;
    }
};

class BoucleTest : public ::testing::Test {
protected:
    // The order of the members matters. They are destroyed from last to first, so the acquisition
    // object goes while the test clock and the program's folder are still in place.
    ProgrammeTest programme;
    FakeClock horloge;
    HorlogeInstallee installee{horloge};
    Appels appels;
    std::unique_ptr<TH_RecupVideo> o = CameraVoulue();

    IssueCycle cycle() { return CycleAcquisition(*o, appels.clients()); }
    // Gives the input and analysis buffers nonzero lengths, so that a reset to 0 can be seen. The
    // lengths are only figures; no picture data is written.
    void remplitTampons()
    {
        o->LongueurEntree = 10;
        o->TamponAnalyse.Alloue(100);
        o->LongueurAnalyse = 20;
        o->NombreCopiesAnalyse = 2;
    }
};

TEST_F(BoucleTest, WantedCameraReachesItsClientWithItsCredential)
{
    struct Cas {
        int32_t famille, typeMp4, typeMjpeg, typeH264;
        const char* client;
    };
    const Cas cas[] = {
        {FamilleMjpeg, 0, 16, 0, "axis-mjpeg"}, {FamilleH264, 0, 0, 4, "axis-h264"}, {FamilleMjpeg, 0, 13, 0, "cgi"},
        {FamilleMpeg4, 12, 0, 0, "http"},       {FamilleMjpeg, 0, 2, 0, "cookie"},   {FamilleH264, 0, 0, 6, "rtsp"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.client);
        appels = {};
        o->FamilleFlux = c.famille;
        o->TypeMp4 = c.typeMp4;
        o->TypeMjpeg = c.typeMjpeg;
        o->TypeH264 = c.typeH264;
        // Both fields start at values that the cycle has to change before or during the
        // connection: the camera becomes active and its last data time becomes the current time in
        // seconds.
        o->Inactif = 1;
        o->HeureDerniereDonnee = 0;
        EXPECT_EQ(cycle(), IssueCycle::Connexion);
        EXPECT_EQ(appels.noms, std::vector<std::string>{c.client});
        EXPECT_EQ(appels.identifiants, std::vector<std::string>{"user:pass"});
        EXPECT_EQ(o->Inactif, 0);
        EXPECT_EQ(o->HeureDerniereDonnee, int32_t(horloge.nowMs() / 1000));
    }
}

TEST_F(BoucleTest, KindWithoutClientLoopsWithoutConnectionOrFault)
{
    o->FamilleFlux = FamilleH264;
    o->TypeH264 = 1;
    // A fault is already present, and it must be neither cleared nor replaced. The kind 1 has no
    // H.264 client, so nothing is entitled to touch it.
    o->CodeDefaut = 1;
    o->EnDefaut = 1;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cycle(), IssueCycle::SansClient);
    EXPECT_TRUE(appels.noms.empty());
    EXPECT_EQ(o->CodeDefaut, 1);
    EXPECT_EQ(o->EnDefaut, 1);
    EXPECT_EQ(o->Inactif, 0);
}

TEST_F(BoucleTest, UnwantedCameraOrEmptyAddressIdles)
{
    struct Cas {
        const char* nom;
        std::function<void()> change;
    };
    const Cas cas[] = {
        {"empty address", [&] { o->AdresseCamera = ""; }},
        {"acquisition off", [&] { o->AcquisitionActive = 0; }},
        {"nobody needs it", [&] { o->DemandeConnexion = 0; o->EnDefaut = 0; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new object for each case, so that the changes do not add up. It has to be made before
        // change() runs, because the lambdas refer to the variable o and act on the object it
        // holds at that moment.
        o = CameraVoulue();
        c.change();
        remplitTampons();
        o->Inactif = 0;
        const int64_t avant = horloge.nowMs();
        EXPECT_EQ(cycle(), IssueCycle::Inutile);
        // An idle cycle sleeps at least 100 ms, which keeps a loop over an unused camera from
        // spinning. The fake clock lets that time pass at once.
        EXPECT_GE(horloge.nowMs() - avant, 100);
        EXPECT_EQ(o->Inactif, 1);
        EXPECT_EQ(o->LongueurEntree, 0);
        EXPECT_EQ(o->LongueurAnalyse, 0);
        EXPECT_EQ(o->NombreCopiesAnalyse, 0);
        EXPECT_TRUE(appels.noms.empty());
    }
}

TEST_F(BoucleTest, FailureEscapingAClientSwitchesTheAcquisitionOff)
{
    o->TypeMjpeg = 1;
    o->EnDefaut = 0;
    o->CodeDefaut = 9;
    o->LongueurEntree = 10;
    appels.echoue = true;
    // The exception is caught within the cycle and turned into a result, so it does not end the
    // thread. The cycle also withdraws both requests, which prevents an immediate new try.
    EXPECT_EQ(cycle(), IssueCycle::Echec);
    EXPECT_EQ(o->CodeDefaut, CodeDefautNonTraite);
    EXPECT_EQ(o->EnDefaut, 1);
    EXPECT_EQ(o->LongueurEntree, 0);
    EXPECT_EQ(o->AcquisitionActive, 0);
    EXPECT_EQ(o->DemandeConnexion, 0);
    appels.echoue = false;
    EXPECT_EQ(cycle(), IssueCycle::Inutile); // stays off until asked again
    // Still the single call that failed: the second cycle reached no client.
    EXPECT_EQ(appels.noms.size(), 1u);
}

TEST_F(BoucleTest, RtspEntryLogsInToTheDahuaSdkFirstWhenAsked)
{
    struct Cas {
        uint8_t avecPtz;
        int32_t typePtz;
        std::vector<std::string> noms;
    };
    // The log-in needs both the PTZ flag and kind 24; the last two rows each take away one of the
    // two conditions.
    const Cas cas[] = {
        {1, 24, {"dahua", "rtsp"}},
        {0, 24, {"rtsp"}},
        {1, 13, {"rtsp"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.typePtz);
        appels = {};
        o->TypeMjpeg = 4;
        o->AvecPtz = c.avecPtz;
        o->TypePtz = c.typePtz;
        // A photo request left over from before has to be dropped on this path, whether or not the
        // log-in takes place.
        o->DemandePhoto = 1;
        EXPECT_EQ(cycle(), IssueCycle::Connexion);
        EXPECT_EQ(appels.noms, c.noms);
        EXPECT_EQ(o->DemandePhoto, 0);
    }
}

TEST_F(BoucleTest, StartSetsAFreshFaultStateAndOneZoomOutForItsKind)
{
    for (int32_t typePtz : {26, 24}) {
        SCOPED_TRACE(typePtz);
        o = CameraVoulue();
        o->TypePtz = typePtz;
        // The fields are set to the opposite of what the start must leave, so that an untouched
        // field fails the test.
        o->EnDefaut = 0;
        o->CodeDefaut = 9;
        o->AucuneImage = 0;
        o->SignalerAnalyse = 1;
        const int64_t avant = horloge.nowMs();
        DemarreAcquisition(*o);
        EXPECT_GE(horloge.nowMs() - avant, 800);
        EXPECT_EQ(o->Inactif, 0);
        EXPECT_EQ(o->EnDefaut, 1);
        EXPECT_EQ(o->CodeDefaut, CodeDefautDemarrage);
        EXPECT_EQ(o->AucuneImage, 1);
        EXPECT_EQ(o->SignalerAnalyse, 0);
        EXPECT_EQ(o->HeureDemarrage, int32_t(horloge.nowMs() / 1000));
        // Kind 26 alone gets the zoom-out request; kind 24 is there to show that other kinds are
        // left as they are.
        EXPECT_EQ(o->DemandePTZ.DemandeZoomArriere, typePtz == 26 ? 1 : 0);
        EXPECT_FALSE(o->SocketPush.valid());
    }
}

TEST_F(BoucleTest, PushedStreamKindOpensItsPortAtStartAndStopsItAtTheEnd)
{
    // The server accepts and records but sends no answer: the end of the acquisition is checked
    // only by the stop request it sends.
    ServeurTcp camera([](ServeurTcp&, int, const std::string&) {});
    o = CameraVoulue(camera.port(), 92);
    o->FamilleFlux = FamilleMpeg4;
    o->TypeMp4 = 13;
    o->CheminCgiMp4Stop = "/stop";
    DemarreAcquisition(*o);
    ASSERT_TRUE(o->SocketPush.valid());
    // Camera index 92, given to CameraVoulue above, leads to local port 42092.
    EXPECT_EQ(o->SocketPush.localPort(), 42092);
    TermineAcquisition(*o);
    EXPECT_FALSE(o->SocketPush.valid());
    EXPECT_EQ(o->Inactif, 1);
    // The server counts connections on its own side, so the request may not be visible yet when
    // TermineAcquisition returns. The wait is at most 400 × 5 ms = 2 s of real time.
    for (int i = 0; i < 400 && camera.connexions() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(camera.connexions(), 1);
    // The first 20 characters are the whole request line with its CRLF, so a different path or
    // version fails.
    EXPECT_EQ(camera.requetes()[0].substr(0, 20), "GET /stop HTTP/1.1\r\n");
}

TEST_F(BoucleTest, ClientEndingTheLoopEndsTheThreadBody)
{
    o->TypeMjpeg = 1;
    appels.suite = SuiteBoucle::FinBoucle;
    // The loop runs on the test's own thread and returns only because the client answers FinBoucle
    // after its first call.
    BoucleAcquisition(*o, appels.clients());
    EXPECT_EQ(appels.noms, std::vector<std::string>{"http"});
    EXPECT_EQ(o->Inactif, 1);
}

TEST_F(BoucleTest, ProgramStopLeavesTheLoop)
{
    o->TypeMjpeg = 1;
    Etat().FlagFinApplication = 1;
    EXPECT_EQ(cycle(), IssueCycle::Arret);
    BoucleAcquisition(*o, appels.clients());
    // The flag is shared by the whole program, so it must be cleared or the following tests would
    // stop at once.
    Etat().FlagFinApplication = 0;
    EXPECT_TRUE(appels.noms.empty());
    EXPECT_EQ(o->Inactif, 1);
}

// A running thread with the program's clients (not built yet: they return at once).
TEST(BoucleThread, StopByteEndsTheLoopWithInactifSet)
{
    ProgrammeTest programme;
    for (bool parFinApplication : {false, true}) {
        SCOPED_TRACE(parFinApplication);
        auto o = CameraVoulue();
        o->TypeMjpeg = 1;
        o->Start();
        // Waits up to 2 s of real time until the thread shows itself active, so that the stop
        // reaches a loop that is already running.
        for (int i = 0; i < 400 && o->Inactif != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(o->Inactif, 0);
        // The two ways to stop: the flag for the whole program and the request to this one thread.
        if (parFinApplication)
            Etat().FlagFinApplication = 1;
        else
            o->Terminate();
        EXPECT_TRUE(o->WaitFor(5000));
        // Cleared only after the wait for the thread; cleared earlier, the loop could miss it and
        // go on.
        Etat().FlagFinApplication = 0;
        EXPECT_EQ(o->Inactif, 1);
        // The code set at the start is still there, as stopping is not a fault and writes no code
        // of its own.
        EXPECT_EQ(o->CodeDefaut, CodeDefautDemarrage);
    }
}

} // namespace
