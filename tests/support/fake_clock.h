#pragma once
// A clock that moves only when told to (sleeping moves it by the time slept).
#include <atomic>

#include "platform/clock.h"

namespace zr8::test {

class FakeClock final : public Clock {
public:
    int64_t nowMs() override { return now_.load(); }
    void sleepMs(int64_t ms) override { now_ += ms > 0 ? ms : 0; }
    void advance(int64_t ms) { now_ += ms; }

private:
    std::atomic<int64_t> now_{1000000};
};

} // namespace zr8::test
