// The pushed stream: its UDP port, the bounded receive, and the request that stops it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "objet_test.h"
#include "serveur_tcp.h"
#include "zozivezo/acquisition/flux_push.h"

using namespace zr8::test;

namespace {

// The slot fixes the port, so two tests using the same slot at once would compete for it.
constexpr int32_t IndexPush = 91; // port 42091

class FluxPushTest : public ::testing::Test {
protected:
    ProgrammeTest programme;
};

TEST_F(FluxPushTest, PortFollowsTheSlotAndReceivesWithABoundedWait)
{
    auto o = CameraVoulue(80, IndexPush);
    // Raised beforehand to show that opening the port clears it.
    o->DemandePhoto = 1;
    OuvrePortPush(o.get());
    ASSERT_TRUE(o->SocketPush.valid());
    EXPECT_EQ(o->SocketPush.localPort(), 42091);
    EXPECT_EQ(o->DemandePhoto, 0);
    // The same descriptor after a second call proves that the socket was not closed and reopened,
    // which could lose queued datagrams.
    const int fd = o->SocketPush.handle();
    OuvrePortPush(o.get()); // already open: kept
    EXPECT_EQ(o->SocketPush.handle(), fd);

    EXPECT_EQ(RecoitFluxPush(o.get(), 20), 0); // nothing pushed: the wait ends

    zr8::UdpSocket camera;
    ASSERT_TRUE(camera.open());
    // 16 bytes of header and 12 of text: 28 bytes, all expected in the buffer, header included.
    const std::string paquet = std::string(16, 'h') + "charge utile";
    ASSERT_TRUE(camera.sendTo("127.0.0.1", 42091, paquet.data(), paquet.size()));
    ASSERT_EQ(RecoitFluxPush(o.get(), 2000), long(paquet.size()));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(o->TamponLecture.Donnees()), paquet.size()), paquet);

    // A datagram longer than the buffer is cut to its real size.
    o->TamponLecture.Alloue(8);
    // The same 28 bytes against a buffer of 8: the count returned must be 8, never more than the
    // buffer holds.
    ASSERT_TRUE(camera.sendTo("127.0.0.1", 42091, paquet.data(), paquet.size()));
    EXPECT_EQ(RecoitFluxPush(o.get(), 2000), 8);
}

TEST_F(FluxPushTest, StopClosesThePortAndSendsTheStopRequest)
{
    ServeurTcp serveur([](ServeurTcp&, int, const std::string&) {});
    auto o = CameraVoulue(serveur.port(), IndexPush);
    o->CheminCgiMp4Stop = "/mpeg4/stop.cgi";
    OuvrePortPush(o.get());
    ArretFluxCGI(o.get());
    EXPECT_FALSE(o->SocketPush.valid());
    // A closed port gives -1, distinct from the 0 of a wait that ends with nothing received.
    EXPECT_EQ(RecoitFluxPush(o.get(), 0), -1);
    // The server may count the connection after the call has returned, so the test looks again for
    // up to 2 s (400 times 5 ms).
    for (int i = 0; i < 400 && serveur.connexions() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(serveur.connexions(), 1);
    EXPECT_EQ(serveur.requetes()[0],
              "GET /mpeg4/stop.cgi HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Basic dXNlcjpwYXNz\r\n\r\n");
}

TEST_F(FluxPushTest, StopWithoutACameraIsSilent)
{
    // With nothing listening for the stop request, the call must still return and close the port.
    auto o = CameraVoulue(PortFerme(), IndexPush);
    OuvrePortPush(o.get());
    ArretFluxCGI(o.get());
    EXPECT_FALSE(o->SocketPush.valid());
}

} // namespace
