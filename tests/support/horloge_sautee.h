#pragma once
// The real clock, plus jumps that a test makes: a long wait without its real duration, while
// real peers still get real time.
#include <atomic>
#include <cstdint>

#include "platform/clock.h"

namespace zr8::test {

class HorlogeSautee final : public zr8::Clock {
public:
    int64_t nowMs() override { return reelle_.nowMs() + saut_.load(); }
    void sleepMs(int64_t ms) override { reelle_.sleepMs(ms); }
    void saute(int64_t ms) { saut_ += ms; }

private:
    zr8::SystemClock reelle_;
    std::atomic<int64_t> saut_{0};
};

} // namespace zr8::test
