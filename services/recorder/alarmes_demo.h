#pragma once
// The demo's alarms, sent by the recorder stand-in a while after it starts, as the recorder sends
// its events to the dispatcher of the viewers' PC (UDP, 127.0.0.1): motion on the first camera,
// the alarm that brings up the plan showing that camera, then that motion seen again every 2 s
// for 20 s, as a person moving in front of the camera starts one motion report after another.
// The viewer rebuilds its screen and alarm list when the plan comes up: the motion seen after it
// is what the alarm list shows.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"

struct DatagrammeDemo {
    int64_t apresMs = 0; // after the first datagram
    std::string texte;
};

// The datagrams for camera number 1, named `camera`, in the order they leave.
std::vector<DatagrammeDemo> DatagrammesAlarmesDemo(const std::string& camera);

class AlarmesDemo {
public:
    // Sends the datagrams to 127.0.0.1:port, the first one `delaiMs` after Demarre.
    AlarmesDemo(uint16_t port, std::string camera, int64_t delaiMs, zr8::Clock& horloge);
    ~AlarmesDemo(); // stops waiting and joins
    AlarmesDemo(const AlarmesDemo&) = delete;
    AlarmesDemo& operator=(const AlarmesDemo&) = delete;
    void Demarre();

private:
    // Sleeps until that time of the clock; false when stopped first.
    bool AttendJusqua(int64_t echeance);

    uint16_t port_;
    std::string camera_;
    int64_t delaiMs_;
    zr8::Clock& horloge_;
    std::atomic<bool> arret_{false};
    std::thread fil_;
};
