// Plate requests from the hand-off to the engine and back: against the stand-in engine
// ZEL_Plaques and, for the faults it does not make, an engine played by the test, all on
// 127.0.0.1.
#include <arpa/inet.h>
#include <chrono>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "platform/process.h"
#include "platform/tcp_client.h"
#include "tests/services/plates/jpeg_commentaire.h"
#include "tests/support/fake_clock.h"
#include "tests/support/attente.h"
#include "tests/support/loopback_port.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/pages/moteur_plaques.h"
#include "zozivezo/pages/requete_plaque.h"
#include "tests/zozivezo/pages/moteur_scripte.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"

namespace fs = std::filesystem;
using zr8::test::ferme;
using zr8::test::jpegAvecCommentaire;
using zr8::test::MoteurScripte;
using zr8::test::readFile;
using zr8::test::waitUntil;
using zr8::test::freeLoopbackPort;
using zr8::test::repond;
using zr8::test::ScopedEnv;
using zr8::test::TempFolder;
using zr8::test::writeFile;

namespace {

// Sends plate requests through RequetePlaque to the client thread, which talks over TCP to an
// engine, and checks the reply, the log and the request slot. The engine is either the ZEL_Plaques
// program, started in a work folder where it finds tmp.jpg, or a MoteurScripte that follows a
// script. An engine has to listen before the client starts, and the client has to be connected
// before a request is posted. The poster's clock can be replaced, so that its time limit is
// reached without a real wait or at a chosen event.
const fs::path Moteur = fs::path(ZR8_TEST_BIN_DIR) / "ZEL_Plaques";

// A clock that stands still until the condition holds, then moves 10 s at each look: the
// poster gives up exactly once the test has seen what it waits for (at the latest after 10 s).
class HorlogeCondition final : public zr8::Clock {
public:
    // The condition is called from nowMs(), so whatever it captures must outlive the clock.
    explicit HorlogeCondition(std::function<bool()> condition) : condition_(std::move(condition)) {}
    int64_t nowMs() override
    {
        // While the condition is false the looks are counted, and with a sleep of 5 ms between
        // them 2000 looks take about 10 s. From then on time jumps at each look, so a condition
        // that never comes true can't hang the test.
        if (condition_() || ++regards_ > 2000)
            maintenant_ += DelaiReponsePlaqueMs;
        return maintenant_;
    }
    // Ignores the requested time but really sleeps, which leaves the client and engine threads
    // time to work.
    void sleepMs(int64_t) override { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }

private:
    std::function<bool()> condition_;
    int64_t maintenant_ = 0;
    int regards_ = 0;
};

// Owns the folder, the environment and the engine process of one test. The client thread, the port
// and the stop flag are global, so TearDown puts them back. The folder is declared first because
// the members after it are built from its path.
class EchangePlaquesTest : public ::testing::Test {
protected:
    TempFolder t;
    ScopedEnv root{"ZR8_ROOT", t.path().string()};
    ScopedEnv runtime{"ZR8_RUNTIME_DIR", (t / "run").string()};
    fs::path travail = t / "travail";
    std::unique_ptr<zr8::ChildProgram> moteur;

    void SetUp() override
    {
        Etat().FlagFinApplication = 0;
        fs::create_directory(travail);
    }
    void TearDown() override
    {
        // The client goes before its engine, so that no thread is left facing a connection that
        // closes.
        Plaques().ThreadPlaques.reset();
        if (moteur)
            moteur->terminate();
        // Port 0 means that no engine is configured, the state that the test without a port starts
        // from.
        Tables().ParametresEnregistreurs[0].FixePortMoteurPlaques(0);
        Etat().FlagFinApplication = 0;
    }

    // The stand-in on a free port in the work folder, once it accepts connections.
    uint16_t demarreMoteur(std::vector<std::string> options = {})
    {
        const uint16_t port = freeLoopbackPort();
        // The port is the last argument, after the options.
        options.push_back(std::to_string(port));
        // The work folder becomes the program's current folder, where the tests put tmp.jpg.
        moteur = std::make_unique<zr8::ChildProgram>(Moteur, options, travail);
        zr8::TcpClient sonde;
        // Tries until the engine accepts, so the client's first connection succeeds and leaves no
        // failure in the log. It is an EXPECT because ASSERT can't be used in a function that
        // returns a value.
        EXPECT_TRUE(waitUntil([&] { return sonde.connect("127.0.0.1", port, 1000); })) << "the stand-in listens";
        return port;
    }
    // The client thread as the program start creates it, without the start delay.
    TH_Plaques& demarreClient(uint16_t port)
    {
        // The record holds the base port, and the engine listens DecalagePortPlaques above it; the
        // subtraction makes the record agree with the real port.
        Tables().ParametresEnregistreurs[0].FixePortMoteurPlaques(port - DecalagePortPlaques);
        Plaques().ThreadPlaques = std::make_unique<TH_Plaques>(false, port, "127.0.0.1", 0);
        EXPECT_TRUE(waitUntil([&] { return Plaques().ThreadPlaques->Connecte(); }));
        return *Plaques().ThreadPlaques;
    }
    // Posts a request and waits on the real clock. The reply starts as "avant", so an empty result
    // means that it was cleared, not left alone.
    std::string lit()
    {
        std::string plaque = "avant";
        RequetePlaque("tmp", true, &plaque);
        return plaque;
    }
    // Reads the whole log again at each call, so a clock condition can watch for a line to appear.
    std::string log() { return readFile(t / "Plaque.log"); }
};

} // namespace

TEST_F(EchangePlaquesTest, ThePlateInThePictureCommentComesBack)
{
    demarreClient(demarreMoteur());
    struct Cas {
        std::optional<std::string> image; // tmp.jpg, nothing when absent
        const char* plaque;
    };
    // A plate is cut at 20 characters: the 25 letters A to Y come back as A to T. A picture
    // without a comment, a file that is no picture and a missing file all give an empty plate.
    const Cas cas[] = {
        {jpegAvecCommentaire("AB123CD"), "AB123CD"},
        {jpegAvecCommentaire("ABCDEFGHIJKLMNOPQRSTUVWXY"), "ABCDEFGHIJKLMNOPQRST"},
        {jpegAvecCommentaire(std::nullopt), ""},
        {std::string("not a picture"), ""},
        {std::nullopt, ""},
        {jpegAvecCommentaire("EF-456-GH"), "EF-456-GH"},
    };
    for (const Cas& c : cas) {
        std::error_code ec;
        // Removes the picture of the case before, or the case without a file would read it again.
        fs::remove(travail / "tmp.jpg", ec);
        if (c.image)
            writeFile(travail / "tmp.jpg", *c.image);
        EXPECT_EQ(lit(), c.plaque) << (c.image ? c.image->size() : 0);
    }
    const std::string trace = log();
    for (const char* ligne : {"Requête Plaque", "Requête émise", "Réponse Plaque"})
        EXPECT_NE(trace.find(ligne), std::string::npos) << ligne;
    EXPECT_EQ(trace.find("Echec"), std::string::npos) << "one connection served every request";
}

TEST_F(EchangePlaquesTest, AnAnswerInTwoPiecesIsReadWhole)
{
    demarreClient(demarreMoteur({"--mode", "split"}));
    writeFile(travail / "tmp.jpg", jpegAvecCommentaire("AB123CD"));
    EXPECT_EQ(lit(), "AB123CD");
}

TEST_F(EchangePlaquesTest, StatusZeroEndsTheWaitAtOnce)
{
    MoteurScripte engine({repond("#0#")});
    TH_Plaques& client = demarreClient(engine.port());
    EXPECT_EQ(lit(), "");
    // A timeout would give the same empty plate; the slot tells the two apart.
    EXPECT_TRUE(client.Emplacement().ReponsePrete()) << "the answer was taken, the poster did not run out of time";
}

TEST_F(EchangePlaquesTest, AClosingEngineIsReconnectedAndTheNextRequestAnswered)
{
    // The first request meets a closed connection, the second gets an answer. This has to stay
    // above the string named ferme, which hides the function of that name from its declaration on.
    MoteurScripte engine({ferme(), repond("#1#AB123CD#")});
    demarreClient(engine.port());
    const std::string ferme = "Echec lecture réponse (connexion fermée par le moteur)";
    // Holds the poster's time still until the client has logged the closing, then lets the wait
    // run out.
    HorlogeCondition horloge([&] { return log().find(ferme) != std::string::npos; });
    std::string plaque = "avant";
    RequetePlaque("tmp", true, &plaque, horloge);
    EXPECT_EQ(plaque, "");
    EXPECT_EQ(lit(), "AB123CD");
    // One connection for the request that failed and one for the request that was answered.
    EXPECT_EQ(engine.connexions(), 2);
    EXPECT_NE(log().find(ferme), std::string::npos);
}

TEST_F(EchangePlaquesTest, ASilentEngineLeavesThePosterEmptyAndALateAnswerReachesNoOne)
{
    std::atomic<bool> abandonne{false};
    // The first answer is held until abandonne is set. The flag is declared before the engine,
    // which uses it, and so outlives it.
    MoteurScripte engine({repond("#1#VIEUX#", [&] { waitUntil([&] { return abandonne.load(); }); }), repond("#1#NEUF#")});
    demarreClient(engine.port());
    // The poster may give up only once the engine has the first frame; otherwise the late answer
    // would belong to no request.
    HorlogeCondition horloge([&] { return engine.trames().size() == 1; });
    std::string plaque = "avant";
    RequetePlaque("tmp", true, &plaque, horloge);
    // Set after RequetePlaque has returned, so the old plate is sent when nobody waits for it any
    // more.
    abandonne = true;
    EXPECT_EQ(plaque, "");
    // The second request must get its own plate, not the late VIEUX.
    EXPECT_EQ(lit(), "NEUF");
    EXPECT_EQ(engine.trames().size(), 2u);
}

TEST_F(EchangePlaquesTest, ASilentStandInLeavesThePosterEmptyAfterTenSeconds)
{
    demarreClient(demarreMoteur({"--mode", "silent"}));
    writeFile(travail / "tmp.jpg", jpegAvecCommentaire("AB123CD"));
    zr8::test::FakeClock horloge;
    const int64_t debut = horloge.nowMs();
    std::string plaque = "avant";
    RequetePlaque("tmp", true, &plaque, horloge);
    EXPECT_EQ(plaque, "");
    // The fake clock moves only as the poster sleeps, so the full limit is measured exactly and
    // without a real wait.
    EXPECT_EQ(horloge.nowMs() - debut, DelaiReponsePlaqueMs);
}

TEST_F(EchangePlaquesTest, AnAnswerWithoutSeparatorsGivesNoPlate)
{
    demarreClient(demarreMoteur({"--mode", "garbage"}));
    writeFile(travail / "tmp.jpg", jpegAvecCommentaire("AB123CD"));
    zr8::test::FakeClock horloge;
    std::string plaque = "avant";
    RequetePlaque("tmp", true, &plaque, horloge);
    EXPECT_EQ(plaque, "");
}

TEST_F(EchangePlaquesTest, TheStopWordEndsTheStandIn)
{
    demarreClient(demarreMoteur());
    // A request posted without waiting needs no place for a reply, hence the null pointer.
    RequetePlaque("FIN_ZR8", false, nullptr);
    EXPECT_TRUE(waitUntil([&] { return !moteur->running(); }));
}

TEST_F(EchangePlaquesTest, AnEngineWithAnotherKeyClosesTheConnection)
{
    demarreClient(demarreMoteur({"--divisor", "1"}));
    writeFile(travail / "tmp.jpg", jpegAvecCommentaire("AB123CD"));
    // Time stands still until the log shows the closing, so the wait ends for that reason and not
    // before it.
    HorlogeCondition horloge([&] { return log().find("connexion fermée par le moteur") != std::string::npos; });
    std::string plaque = "avant";
    RequetePlaque("tmp", true, &plaque, horloge);
    EXPECT_EQ(plaque, "");
    EXPECT_NE(log().find("connexion fermée par le moteur"), std::string::npos);
    // The engine drops the connection but keeps running.
    EXPECT_TRUE(moteur->running());
}

TEST_F(EchangePlaquesTest, WithoutPortOrThreadNothingIsSentAndTheReplyStays)
{
    zr8::test::FakeClock horloge;
    std::string plaque = "avant";
    RequetePlaque("tmp", true, &plaque, horloge); // no thread
    // Still "avant": a request that is not sent leaves the reply alone, whereas one that times out
    // empties it.
    EXPECT_EQ(plaque, "avant");

    DemarreMoteurPlaques(9000, true, t / "bin", ReglagesPlaques{{}, 0}); // LIMITEE: no thread either
    RequetePlaque("tmp", true, &plaque, horloge);
    EXPECT_EQ(plaque, "avant");

    // Now a thread exists but the recorder's port is still 0, and that alone stops the request.
    Plaques().ThreadPlaques = std::make_unique<TH_Plaques>(true, 9008, "127.0.0.1", 0); // port 0
    RequetePlaque("tmp", true, &plaque, horloge);
    EXPECT_EQ(plaque, "avant");
    EXPECT_FALSE(Plaques().ThreadPlaques->Emplacement().RequeteEnAttente());
    // A new fake clock gives the starting time, so equality means that no call waited.
    EXPECT_EQ(horloge.nowMs(), zr8::test::FakeClock().nowMs());
}

TEST_F(EchangePlaquesTest, TheStopByteEndsAWaitAtOnce)
{
    Tables().ParametresEnregistreurs[0].FixePortMoteurPlaques(9000);
    // With true as first argument the thread does not take the request, which stays in the slot
    // for the checks below.
    Plaques().ThreadPlaques = std::make_unique<TH_Plaques>(true, 9008, "127.0.0.1", 0);
    // Raised before the request is posted: the poster still posts it, then gives up at its first
    // look at the flag.
    Etat().FlagFinApplication = 1;
    zr8::test::FakeClock horloge;
    const int64_t debut = horloge.nowMs();
    std::string plaque = "avant";
    RequetePlaque("tmp", true, &plaque, horloge);
    EXPECT_EQ(plaque, "");
    EXPECT_EQ(horloge.nowMs(), debut) << "no step was waited";
    EXPECT_TRUE(Plaques().ThreadPlaques->Emplacement().RequeteEnAttente()) << "the request was posted";
    EXPECT_EQ(Plaques().ThreadPlaques->Emplacement().Requete(), "tmp");
}

TEST_F(EchangePlaquesTest, APostedRequestIsCutTo100Characters)
{
    Tables().ParametresEnregistreurs[0].FixePortMoteurPlaques(9000);
    Plaques().ThreadPlaques = std::make_unique<TH_Plaques>(true, 9008, "127.0.0.1", 0);
    // Posted without waiting, so the slot can be read at once; 100 of the 120 characters remain.
    RequetePlaque(std::string(120, 'x'), false, nullptr);
    EXPECT_EQ(Plaques().ThreadPlaques->Emplacement().Requete(), std::string(100, 'x'));
}
