// The system ping on loopback.
#include <gtest/gtest.h>

#include "platform/ping.h"

TEST(PingIcmp, LoopbackAnswers)
{
    zr8::PingeurIcmp pingeur;
    const zr8::ResultatPing r = pingeur.Ping("127.0.0.1", 2000);
    if (!r.Erreur.empty())
        GTEST_SKIP() << "this machine allows no ICMP socket: " << r.Erreur;
    EXPECT_TRUE(r.Repondu);
}

TEST(PingIcmp, NotAnAddressIsAnError)
{
    zr8::PingeurIcmp pingeur;
    const zr8::ResultatPing r = pingeur.Ping("camera", 100);
    EXPECT_FALSE(r.Repondu);
    EXPECT_FALSE(r.Erreur.empty());
}
