// The UDP listener over real loopback sockets.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include "dispatcher/ecoute_udp.h"

namespace {

// A port free at the time of the call.
uint16_t PortLibre()
{
    zr8::UdpSocket sonde;
    sonde.open();
    // Port 0 asks the system to pick a free port; localPort reads back the one it picked.
    sonde.bind("127.0.0.1", 0);
    return sonde.localPort();
}

class Ecoute : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ecoute.Ouvre(PortLibre()));
        ASSERT_TRUE(envoi.open());
        ASSERT_TRUE(envoi.bind("127.0.0.2", 0));
    }
    void Envoie(const std::string& octets)
    {
        ASSERT_TRUE(envoi.sendTo("127.0.0.1", ecoute.Port(), octets.data(), octets.size()));
    }

    EcouteUdp ecoute;
    zr8::UdpSocket envoi;
};

TEST_F(Ecoute, KeepsDatagramsOfFourToFiveThousandBytesWithTheirSender)
{
    // 4 + 4996 = 5000 bytes, the longest datagram kept; the extra "y" makes 5001 and is refused.
    // At the other end "abc" has 3 bytes and "BIP;" 4, the shortest kept.
    const std::string cinqMille = "MVT;" + std::string(4996, 'x');
    for (const std::string& datagramme : {std::string("abc"), std::string("BIP;"), cinqMille,
                                          cinqMille + "y", std::string(65000, 'z'), std::string("RELOAD;")})
        Envoie(datagramme);

    std::string recu, expediteur;
    using L = EcouteUdp::Lecture;
    // The datagrams wait in the socket's buffer and each call takes one, in the order sent. A
    // refused one is consumed too, so the next call reaches its successor, and an empty queue
    // gives Vide.
    EXPECT_EQ(ecoute.LitDatagramme(recu, expediteur), L::Rejete);
    ASSERT_EQ(ecoute.LitDatagramme(recu, expediteur), L::Recu);
    EXPECT_EQ(recu, "BIP;");
    EXPECT_EQ(expediteur, "127.0.0.2");
    ASSERT_EQ(ecoute.LitDatagramme(recu, expediteur), L::Recu);
    EXPECT_EQ(recu, cinqMille);
    EXPECT_EQ(ecoute.LitDatagramme(recu, expediteur), L::Rejete);
    EXPECT_EQ(ecoute.LitDatagramme(recu, expediteur), L::Rejete);
    ASSERT_EQ(ecoute.LitDatagramme(recu, expediteur), L::Recu);
    EXPECT_EQ(recu, "RELOAD;");
    EXPECT_EQ(ecoute.LitDatagramme(recu, expediteur), L::Vide);
}

TEST_F(Ecoute, ReceiveBufferIsAsLargeAsTheSystemAllows)
{
    int taille = 0;
    socklen_t longueur = sizeof taille;
    ASSERT_EQ(::getsockopt(ecoute.Descripteur(), SOL_SOCKET, SO_RCVBUF, &taille, &longueur), 0);
    // A limit of 0 would let the comparison below pass whatever the buffer size.
    ASSERT_GT(TailleMaxTamponReception(), 0);
    // The system reports twice the size granted.
    EXPECT_GE(taille, 2 * TailleMaxTamponReception());
}

TEST(EcouteUdp, RefusesPortsOutOfRangeOrInUse)
{
    EcouteUdp ecoute;
    // Cut to 16 bits, 65536 would become 0 and 70000 would become 4464, so the range has to be
    // checked on the full number.
    for (int32_t port : {0, -1, 65536, 70000})
        EXPECT_FALSE(ecoute.Ouvre(port)) << port;
    zr8::UdpSocket occupe;
    occupe.open();
    occupe.bind("0.0.0.0", 0);
    // A port already bound makes Ouvre return false and leaves the listener closed.
    EXPECT_FALSE(ecoute.Ouvre(occupe.localPort()));
    EXPECT_FALSE(ecoute.Ouverte());
}

} // namespace
