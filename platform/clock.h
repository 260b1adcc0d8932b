#pragma once
// Steady millisecond clock and sleeper, replaceable in tests.
#include <cstdint>

namespace zr8 {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds of a steady clock (never goes back; unrelated to the wall time).
    virtual int64_t nowMs() = 0;
    virtual void sleepMs(int64_t ms) = 0;
};

// The real steady clock.
class SystemClock final : public Clock {
public:
    int64_t nowMs() override;
    void sleepMs(int64_t ms) override;
};

// Clock used by code that does not receive one explicitly.
Clock& clock();
// Replaces the process clock (nullptr restores the system clock). For tests.
void setClock(Clock* replacement);

} // namespace zr8
