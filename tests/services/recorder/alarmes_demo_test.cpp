// The demo's alarms: the stand-in sends motion on the first camera, the alarm that brings up its
// plan, then the motion going on, to the dispatcher's port on loopback; stopped before its time,
// it sends nothing.
#include <gtest/gtest.h>

#include "platform/udp_socket.h"
#include "services/recorder/alarmes_demo.h"
#include "tests/support/fake_clock.h"

namespace {

const std::string Mouvement = "MVT;1;H=020;W=030;N=001;X=100;Y=080;";
const std::string Plan = "PLAN;ALARME;CAM1;";

std::vector<std::string> Recus(zr8::UdpSocket& socket, int attenteMs)
{
    std::vector<std::string> recus;
    char tampon[512];
    for (long n; (n = socket.receive(tampon, sizeof tampon, attenteMs)) > 0;)
        recus.emplace_back(tampon, std::size_t(n));
    return recus;
}

} // namespace

// The viewer drops a second motion report of a camera within the same second, clears a motion
// mark 5 s old, and rebuilds its panes and alarm list when the plan comes up: the motion reported
// after the plan must come at least 1 s apart, never 5 s apart, and last long enough to be seen.
TEST(AlarmesDemo, MotionGoesOnAfterThePlanAtAPaceTheViewerKeepsShowing)
{
    const auto datagrammes = DatagrammesAlarmesDemo("CAM1");
    ASSERT_GE(datagrammes.size(), 3u);
    EXPECT_EQ(datagrammes[0].texte, Mouvement);
    EXPECT_EQ(datagrammes[1].texte, Plan);
    int64_t precedent = datagrammes[1].apresMs;
    for (std::size_t i = 2; i < datagrammes.size(); ++i) {
        EXPECT_EQ(datagrammes[i].texte, Mouvement) << i;
        EXPECT_GT(datagrammes[i].apresMs - precedent, 1000) << i;
        EXPECT_LT(datagrammes[i].apresMs - precedent, 5000) << i;
        precedent = datagrammes[i].apresMs;
    }
    EXPECT_GE(precedent - datagrammes[1].apresMs, 15000) << "the motion lasts long enough to be seen";
}

TEST(AlarmesDemo, MotionAndThePlanOfTheFirstCameraReachTheDispatcherPort)
{
    zr8::UdpSocket dispatcheur;
    ASSERT_TRUE(dispatcheur.open() && dispatcheur.bind("127.0.0.1", 0));
    std::vector<std::string> attendus;
    for (const DatagrammeDemo& d : DatagrammesAlarmesDemo("CAM1"))
        attendus.push_back(d.texte);
    {
        zr8::test::FakeClock horloge;
        AlarmesDemo alarmes(dispatcheur.localPort(), "CAM1", 20000, horloge);
        alarmes.Demarre();
        EXPECT_EQ(Recus(dispatcheur, 2000), attendus);
    }
    {
        AlarmesDemo tardives(dispatcheur.localPort(), "CAM1", 600000, zr8::clock());
        tardives.Demarre();
    }
    EXPECT_TRUE(Recus(dispatcheur, 300).empty()) << "stopped before its time, it sends nothing";
}
