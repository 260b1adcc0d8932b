#pragma once
// A clock for tests that must not depend on how fast the machine runs: its time moves when the
// test says so, and otherwise by a thousandth of what is slept (a sleep lasts a few real
// microseconds). Pauses pass at once; a wait for data lasts until the data comes (a 1 ms wait
// ends after about a thousand slices, so stop requests are still seen); a time-out of seconds
// happens only when the test moves the time past it.
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/clock.h"

namespace zr8::test {

class HorlogeFigee final : public Clock {
public:
    HorlogeFigee() { setClock(this); }
    ~HorlogeFigee() override { setClock(nullptr); }
    int64_t nowMs() override { return microsecondes_.load() / 1000; }
    void sleepMs(int64_t ms) override
    {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        microsecondes_ += ms > 0 ? ms : 0;
    }
    void avance(int64_t ms) { microsecondes_ += ms * 1000; }

private:
    std::atomic<int64_t> microsecondes_{int64_t(5000000) * 1000};
};

} // namespace zr8::test
