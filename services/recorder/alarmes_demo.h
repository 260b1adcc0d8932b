#pragma once
// The demo's alarms, sent once by the recorder stand-in a while after it starts, as the recorder
// sends its events to the dispatcher of the viewers' PC (UDP, 127.0.0.1): motion on the first
// camera, which the alarm list shows, and the alarm that brings up the plan showing that camera.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"

// The datagrams for camera number 1, named `camera`.
std::vector<std::string> DatagrammesAlarmesDemo(const std::string& camera);

class AlarmesDemo {
public:
    // Sends the datagrams to 127.0.0.1:port `delaiMs` after Demarre.
    AlarmesDemo(uint16_t port, std::string camera, int64_t delaiMs, zr8::Clock& horloge);
    ~AlarmesDemo(); // stops waiting and joins
    AlarmesDemo(const AlarmesDemo&) = delete;
    AlarmesDemo& operator=(const AlarmesDemo&) = delete;
    void Demarre();

private:
    uint16_t port_;
    std::string camera_;
    int64_t delaiMs_;
    zr8::Clock& horloge_;
    std::atomic<bool> arret_{false};
    std::thread fil_;
};
