#include "services/recorder/alarmes_demo.h"

#include <algorithm>

#include "platform/udp_socket.h"

std::vector<std::string> DatagrammesAlarmesDemo(const std::string& camera)
{
    return {"MVT;1;H=020;W=030;N=001;X=100;Y=080;", "PLAN;ALARME;" + camera + ";"};
}

AlarmesDemo::AlarmesDemo(uint16_t port, std::string camera, int64_t delaiMs, zr8::Clock& horloge)
    : port_(port), camera_(std::move(camera)), delaiMs_(delaiMs), horloge_(horloge)
{
}

AlarmesDemo::~AlarmesDemo()
{
    arret_ = true;
    if (fil_.joinable())
        fil_.join();
}

void AlarmesDemo::Demarre()
{
    fil_ = std::thread([this] {
        const int64_t echeance = horloge_.nowMs() + delaiMs_;
        while (!arret_.load() && horloge_.nowMs() < echeance)
            horloge_.sleepMs(std::min<int64_t>(100, echeance - horloge_.nowMs()));
        zr8::UdpSocket socket;
        if (arret_.load() || !socket.open())
            return;
        for (const std::string& d : DatagrammesAlarmesDemo(camera_))
            socket.sendTo("127.0.0.1", port_, d.data(), d.size());
    });
}
