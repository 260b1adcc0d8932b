// The demo's alarms: the stand-in sends motion on the first camera and the alarm that brings up
// its plan, once, to the dispatcher's port on loopback; stopped before its time, it sends nothing.
#include <gtest/gtest.h>

#include "platform/udp_socket.h"
#include "services/recorder/alarmes_demo.h"

namespace {

std::vector<std::string> Recus(zr8::UdpSocket& socket, int attenteMs)
{
    std::vector<std::string> recus;
    char tampon[512];
    for (long n; (n = socket.receive(tampon, sizeof tampon, attenteMs)) > 0;)
        recus.emplace_back(tampon, std::size_t(n));
    return recus;
}

} // namespace

TEST(AlarmesDemo, MotionAndThePlanOfTheFirstCameraReachTheDispatcherPort)
{
    zr8::UdpSocket dispatcheur;
    ASSERT_TRUE(dispatcheur.open() && dispatcheur.bind("127.0.0.1", 0));
    {
        AlarmesDemo alarmes(dispatcheur.localPort(), "CAM1", 0, zr8::clock());
        alarmes.Demarre();
        const auto recus = Recus(dispatcheur, 2000);
        EXPECT_EQ(recus, (std::vector<std::string>{"MVT;1;H=020;W=030;N=001;X=100;Y=080;", "PLAN;ALARME;CAM1;"}));
    }
    {
        AlarmesDemo tardives(dispatcheur.localPort(), "CAM1", 600000, zr8::clock());
        tardives.Demarre();
    }
    EXPECT_TRUE(Recus(dispatcheur, 300).empty()) << "stopped before its time, it sends nothing";
}
