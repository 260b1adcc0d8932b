// Reading a request off a connection (a socket pair) with the waits on an injected clock.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <future>

#include "services/recorder/lecture_requete.h"
#include "support/fake_clock.h"

namespace {

// The reader under test has end 0 of the pair and the test plays the client on end 1. The stop
// flag is atomic because the test sets it while the reader runs on another thread.
class LectureRequeteTest : public ::testing::Test {
protected:
    int paire[2] = {-1, -1};
    zr8::test::FakeClock horloge;
    std::atomic<bool> arret{false};
    std::string texte;

    void SetUp() override { ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, paire), 0); }
    void TearDown() override
    {
        ::close(paire[0]);
        // A test that closed this end itself sets it to -1, so that it is not closed twice.
        if (paire[1] >= 0)
            ::close(paire[1]);
    }
    void envoie(const std::string& s) { ASSERT_EQ(::write(paire[1], s.data(), s.size()), ssize_t(s.size())); }
    // The future waits for the reader when destroyed, so each test must bring the reading to an
    // end.
    std::future<Requete> lit()
    {
        return std::async(std::launch::async, [this] { return LitRequete(paire[0], {}, horloge, arret, texte); });
    }
    // Moves the clock on until the reading ends.
    Requete avanceJusquA(std::future<Requete>& r, int64_t pasMs)
    {
        // The short real wait lets the reader thread run between two steps of the fake clock.
        while (r.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
            horloge.advance(pasMs);
        return r.get();
    }
};

TEST_F(LectureRequeteTest, ADirectStreamRequestWaitsAMomentForItsSlowLinkWord)
{
    envoie("XNC;CAM1;");
    auto r = lit();
    // The fake clock stands still here, so the reader's own wait cannot run out.
    EXPECT_EQ(r.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout) << "ADSL may follow";
    envoie("ADSL");
    EXPECT_EQ(r.get().genre, GenreRequete::FluxReduit);
}

TEST_F(LectureRequeteTest, ADirectStreamRequestIsServedOnceTheWaitEnds)
{
    envoie("XNC;CAM1;");
    auto r = lit();
    const Requete requete = avanceJusquA(r, 50);
    EXPECT_EQ(requete.genre, GenreRequete::FluxDirect);
    EXPECT_EQ(requete.camera, "CAM1");
}

TEST_F(LectureRequeteTest, ACommandIsWholeWhenItsSenderCloses)
{
    envoie("PTZ;CAM1;");
    auto r = lit();
    envoie("HAUT;");
    ::close(paire[1]);
    paire[1] = -1;
    EXPECT_EQ(r.get().genre, GenreRequete::Commande);
    EXPECT_EQ(texte, "PTZ;CAM1;HAUT;");
}

TEST_F(LectureRequeteTest, ASilentConnectionIsDroppedAfterItsWait)
{
    envoie("PTZ;CA");
    auto r = lit();
    EXPECT_EQ(avanceJusquA(r, 500).genre, GenreRequete::Rejetee);
    // Counted from a clock start of 1,000,000: at least ten steps of 500 ms were needed.
    EXPECT_GE(horloge.nowMs(), 1000000 + 5000);
}

TEST_F(LectureRequeteTest, TheStopByteEndsTheWait)
{
    auto r = lit();
    // Nothing is sent and the clock does not move, so only the flag can end this reading.
    arret = true;
    EXPECT_EQ(r.get().genre, GenreRequete::Rejetee);
}

} // namespace
