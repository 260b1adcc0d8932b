// The UDP socket helper on loopback.
#include <gtest/gtest.h>

#include <string>

#include "platform/udp_socket.h"

namespace {

TEST(UdpSocket, SendsAndReceivesOnLoopback)
{
    zr8::UdpSocket recepteur, emetteur;
    ASSERT_TRUE(recepteur.open());
    // Port 0 lets the system choose a free port, which localPort() then gives to the sender.
    ASSERT_TRUE(recepteur.bind("127.0.0.1", 0));
    const uint16_t port = recepteur.localPort();
    ASSERT_NE(port, 0);
    ASSERT_TRUE(emetteur.open());
    const std::string message = "ALARME;DEF;3;OUI;";
    ASSERT_TRUE(emetteur.sendTo("127.0.0.1", port, message.data(), message.size()));

    // Shorter than the 17-byte message, so that receive() has to cut it to 8 bytes.
    char tampon[8] = {};
    std::string source;
    uint16_t portSource = 0;
    EXPECT_EQ(recepteur.receive(tampon, sizeof tampon, 2000, &source, &portSource), 8) << "a long datagram is cut";
    EXPECT_EQ(std::string(tampon, 8), message.substr(0, 8));
    EXPECT_EQ(source, "127.0.0.1");
    EXPECT_EQ(portSource, emetteur.localPort());
    // Also shows that the 9 bytes cut off were dropped and not kept for the next call. A time-out
    // gives 0, while a socket that was never opened gives -1 in the next test.
    EXPECT_EQ(recepteur.receive(tampon, sizeof tampon, 20), 0) << "time-out";
}

TEST(UdpSocket, FailuresAreReported)
{
    zr8::UdpSocket s;
    char octet = 0;
    EXPECT_FALSE(s.valid());
    EXPECT_EQ(s.receive(&octet, 1, 0), -1);
    EXPECT_FALSE(s.sendTo("127.0.0.1", 9, &octet, 1));
    ASSERT_TRUE(s.open());
    EXPECT_FALSE(s.sendTo("not an address", 9, &octet, 1));
    EXPECT_FALSE(s.sendTo("", 9, &octet, 1));
    EXPECT_FALSE(s.bind("300.1.1.1", 0));

    // The move hands over the descriptor and leaves the source invalid, so only one object owns
    // it.
    zr8::UdpSocket deplace(std::move(s));
    EXPECT_TRUE(deplace.valid());
    EXPECT_FALSE(s.valid());
    deplace.close();
    EXPECT_FALSE(deplace.valid());
    EXPECT_EQ(deplace.localPort(), 0);
}

} // namespace
