// The system ping on loopback, and how it tells a system that refuses ICMP sockets from a
// request that could not reach its address.
#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>
#include <vector>

#include "platform/ping.h"
#include "sockets_ping.h"

TEST(PingIcmp, LoopbackAnswers)
{
    zr8::PingeurIcmp pingeur;
    const zr8::ResultatPing r = pingeur.Ping("127.0.0.1", 2000);
    if (r.Refuse)
        GTEST_SKIP() << "this machine allows no ICMP socket: " << r.Erreur;
    EXPECT_TRUE(r.Erreur.empty()) << r.Erreur;
    EXPECT_TRUE(r.Repondu);
}

TEST(PingIcmp, NotAnAddressIsAnError)
{
    zr8::PingeurIcmp pingeur;
    const zr8::ResultatPing r = pingeur.Ping("camera", 100);
    EXPECT_FALSE(r.Repondu);
    EXPECT_FALSE(r.Refuse);
    EXPECT_FALSE(r.Erreur.empty());
}

// Only both sockets refused by the system mean that no ping can be sent here; a socket that
// fails for want of descriptors is a failure of this ping alone.
TEST(PingIcmp, OnlyBothSocketsRefusedMeanNoPingHere)
{
    struct Cas {
        int datagramme, brut;
        bool refuse;
    };
    for (const Cas& c : std::vector<Cas>{{EACCES, EPERM, true},
                                         {EPROTONOSUPPORT, EPERM, true},
                                         {EACCES, EPROTONOSUPPORT, true},
                                         {EACCES, EMFILE, false},
                                         {ENFILE, EPERM, false}}) {
        SCOPED_TRACE(std::string(std::strerror(c.datagramme)) + " / " + std::strerror(c.brut));
        zr8::PingeurIcmp pingeur{[&](int type) {
            errno = type == SOCK_RAW ? c.brut : c.datagramme;
            return -1;
        }};
        const zr8::ResultatPing r = pingeur.Ping("127.0.0.1", 100);
        EXPECT_FALSE(r.Repondu);
        EXPECT_EQ(r.Refuse, c.refuse);
        EXPECT_NE(r.Erreur.find(std::strerror(c.brut)), std::string::npos) << r.Erreur;
    }
}

// A request the system took a socket for but could not send is no answer, never a refusal.
TEST(PingIcmp, ARequestThatCannotGoOutIsNoAnswer)
{
    {
        SCOPED_TRACE("the send refused on an open socket");
        zr8::PingeurIcmp pingeur{zr8::test::SocketDontLEnvoiEchoue};
        const zr8::ResultatPing r = pingeur.Ping("127.0.0.1", 100);
        EXPECT_FALSE(r.Repondu);
        EXPECT_FALSE(r.Refuse) << r.Erreur;
        EXPECT_NE(r.Erreur.find("echo request not sent"), std::string::npos) << r.Erreur;
    }
    const int essai = zr8::test::SocketIcmpSansPasserelle(SOCK_RAW);
    if (essai < 0)
        GTEST_SKIP() << "this account may open no ICMP socket: no route failure to play";
    ::close(essai);
    zr8::PingeurIcmp pingeur{zr8::test::SocketIcmpSansPasserelle};
    const zr8::ResultatPing r = pingeur.Ping(zr8::test::AdresseSansRoute, 100);
    EXPECT_FALSE(r.Repondu);
    EXPECT_FALSE(r.Refuse) << r.Erreur;
    EXPECT_NE(r.Erreur.find(std::strerror(ENETUNREACH)), std::string::npos) << r.Erreur;
}
