#include "services/recorder/alarmes_demo.h"

#include <algorithm>

#include "platform/udp_socket.h"

namespace {

constexpr int64_t IntervalleMouvementMs = 2000, DureeMouvementMs = 20000;
const std::string MouvementCamera1 = "MVT;1;H=020;W=030;N=001;X=100;Y=080;";

} // namespace

std::vector<DatagrammeDemo> DatagrammesAlarmesDemo(const std::string& camera)
{
    std::vector<DatagrammeDemo> datagrammes{{0, MouvementCamera1}, {0, "PLAN;ALARME;" + camera + ";"}};
    // Steps of 2000 up to and including 20000 add 10 movements, which makes 12 datagrams in all.
    for (int64_t t = IntervalleMouvementMs; t <= DureeMouvementMs; t += IntervalleMouvementMs)
        datagrammes.push_back({t, MouvementCamera1});
    return datagrammes;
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

bool AlarmesDemo::AttendJusqua(int64_t echeance)
{
    // Sleeps of at most 100 ms keep the destructor's wait short.
    while (!arret_.load() && horloge_.nowMs() < echeance)
        horloge_.sleepMs(std::min<int64_t>(100, echeance - horloge_.nowMs()));
    return !arret_.load();
}

void AlarmesDemo::Demarre()
{
    fil_ = std::thread([this] {
        const int64_t debut = horloge_.nowMs() + delaiMs_;
        zr8::UdpSocket socket;
        if (!AttendJusqua(debut) || !socket.open())
            return;
        for (const DatagrammeDemo& d : DatagrammesAlarmesDemo(camera_)) {
            if (!AttendJusqua(debut + d.apresMs))
                return;
            socket.sendTo("127.0.0.1", port_, d.texte.data(), d.texte.size());
        }
    });
}
