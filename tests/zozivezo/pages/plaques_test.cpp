// The plate engine's start and its client thread, against the recording stand-in program and a
// real TCP listener on loopback.
#include <arpa/inet.h>
#include <chrono>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "tests/support/attente.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/pages/moteur_plaques.h"
#include "libs/store/etat_programme.h"

namespace fs = std::filesystem;
using zr8::test::readFile;
using zr8::test::waitUntil;
using zr8::test::ScopedEnv;
using zr8::test::TempFolder;

namespace {

// Starts the engine from a temporary root in which a recording program carries the engine's file
// name, and runs the client thread against a socket the test opens itself. The fixture prepares
// the environment and the folder before each test, then ends the process and empties both pointers
// of Plaques(), because that object is shared by the tests. What happened is read back from
// record.txt, written by the started program, and from Plaque.log. Both come from elsewhere than
// the test's own thread, so the tests poll for a result before they check it.
const fs::path Recorder = fs::path(ZR8_TEST_BIN_DIR) / "zr8_record_args";

// A listening socket on 127.0.0.1 at a port the system chooses.
struct Ecoute {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    uint16_t port = 0;
    Ecoute()
    {
        // The zeroed address leaves the port at 0, which asks the system for a free one;
        // getsockname below then tells which it gave.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, 4);
        // Goes in as the room available and comes back as the length written, so it must be set
        // before the call.
        socklen_t n = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
        port = ntohs(a.sin_port);
    }
    ~Ecoute() { ::close(fd); }
    // Waits at most 10 s for a client, so a client that never comes fails the test instead of
    // hanging it. Gives -1 on a timeout or a failed accept; otherwise the caller owns the
    // descriptor and must close it.
    int accepte()
    {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, 10000) == 1 ? ::accept(fd, nullptr, nullptr) : -1;
    }
};

class MoteurPlaquesTest : public ::testing::Test {
protected:
    // Declared before the variables below because their values are built from its path; it is also
    // destroyed after them.
    TempFolder t;
    ScopedEnv root{"ZR8_ROOT", t.path().string()};
    ScopedEnv runtime{"ZR8_RUNTIME_DIR", (t / "run").string()};
    ScopedEnv record{"ZR8_RECORD_FILE", (t / "record.txt").string()};
    ScopedEnv stay{"ZR8_RECORD_STAY", "1"};

    void SetUp() override
    {
        // The flag is shared by the whole program and ends a client thread when set, so a value
        // left at 1 would stop the next test's client.
        Etat().FlagFinApplication = 0;
        fs::create_directory(t / "bin");
        fs::copy_file(Recorder, t / "bin" / "ZEL_Plaques");
    }
    void TearDown() override
    {
        // After a test that starts nothing, or finds no engine, there is no process, hence the
        // null check before terminate().
        MoteurPlaques& m = Plaques();
        if (m.ProcessusPlaques)
            m.ProcessusPlaques->terminate();
        m.ProcessusPlaques.reset();
        m.ThreadPlaques.reset();
    }
};

} // namespace

TEST_F(MoteurPlaquesTest, NoPortOrRemoteAdministrationStartsNothing)
{
    // Either condition is enough to start nothing: a port of 0 or below, or a true second argument
    // even with a valid port such as 9000.
    const std::pair<int32_t, bool> cas[] = {{0, false}, {-5, false}, {9000, true}, {0, true}};
    for (const auto& [port, limite] : cas) {
        DemarreMoteurPlaques(port, limite, t / "bin", ReglagesPlaques{{}, 0});
        EXPECT_EQ(Plaques().ProcessusPlaques, nullptr) << port << " " << limite;
        EXPECT_EQ(Plaques().ThreadPlaques, nullptr) << port << " " << limite;
    }
    // An absence cannot be polled for; the pause gives a program started by mistake time to write
    // its record.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(t / "record.txt"));
}

TEST_F(MoteurPlaquesTest, Port9000StartsTheEngineWith9008InTheWorkFolder)
{
    DemarreMoteurPlaques(9000, false, t / "bin");
    ASSERT_NE(Plaques().ProcessusPlaques, nullptr);
    EXPECT_TRUE(Plaques().ProcessusPlaques->running());
    // The file appears some time after the start returns, so reading it at once could find it
    // empty.
    ASSERT_TRUE(waitUntil([&] { return !readFile(t / "record.txt").empty(); }));
    // The record holds the working folder, a bar and the argument: 9000 + 8 gives 9008, the same
    // port the client thread uses below.
    EXPECT_EQ(readFile(t / "record.txt"), (t / "run" / "work").string() + "|9008\n");
    ASSERT_NE(Plaques().ThreadPlaques, nullptr);
    EXPECT_EQ(Plaques().ThreadPlaques->Port(), 9008);
    EXPECT_EQ(Plaques().ThreadPlaques->Hote(), "127.0.0.1");
    EXPECT_NE(readFile(t / "Plaque.log").find("Construction Thread\r\n"), std::string::npos);
}

TEST_F(MoteurPlaquesTest, AnAbsentEngineStillGetsItsClientThread)
{
    // PATH names a folder that the test does not create, so a search there cannot find an engine
    // either.
    ScopedEnv path("PATH", (t / "empty").string());
    DemarreMoteurPlaques(9000, false, t / "nowhere");
    EXPECT_EQ(Plaques().ProcessusPlaques, nullptr);
    ASSERT_NE(Plaques().ThreadPlaques, nullptr);
    EXPECT_EQ(Plaques().ThreadPlaques->Port(), 9008);
}

TEST_F(MoteurPlaquesTest, TheClientConnectsReconnectsAndStops)
{
    Ecoute ecoute;
    TH_Plaques client(false, ecoute.port, "127.0.0.1", 0);
    int premiere = ecoute.accepte();
    ASSERT_GE(premiere, 0);
    // The accept above can succeed before the client has noted its own connection, so its state is
    // waited for.
    ASSERT_TRUE(waitUntil([&] { return client.Connecte(); }));
    ::close(premiere); // the engine drops the connection: the client comes back
    // A second accept can only succeed if the client opened a new connection after the first was
    // closed.
    int seconde = ecoute.accepte();
    ASSERT_GE(seconde, 0);
    client.Terminate();
    EXPECT_TRUE(client.WaitFor(5000));
    ::close(seconde);
    // Read after WaitFor, so that the thread's closing line is already in the log.
    const std::string log = readFile(t / "Plaque.log");
    for (const char* ligne : {"Construction Thread", "Début thread", "Connecté", "Fin thread"})
        EXPECT_NE(log.find(ligne), std::string::npos) << ligne;
    // The listener stays open throughout, so neither the connection nor the reconnection may log a
    // failure.
    EXPECT_EQ(log.find("Echec"), std::string::npos);
}

TEST_F(MoteurPlaquesTest, AnEngineThatDoesNotListenIsRetried)
{
    uint16_t port;
    {
        // Binding and then releasing a port gives a number on which nothing listens once the block
        // ends.
        Ecoute fermee;
        port = fermee.port;
    }
    TH_Plaques client(false, port, "127.0.0.1", 0);
    ASSERT_TRUE(waitUntil([&] { return readFile(t / "Plaque.log").find("Echec Connexion") != std::string::npos; }));
    EXPECT_FALSE(client.Connecte());
    Etat().FlagFinApplication = 1; // the program's stop byte also ends the thread
    EXPECT_TRUE(client.WaitFor(5000));
    Etat().FlagFinApplication = 0;
}
