/*
 * Holds one process-wide clock pointer, which starts at the steady system clock and is swapped
 * atomically. A replacement is not owned here: it must outlive every use of the reference that
 * clock() returned.
 */
#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace zr8 {

int64_t SystemClock::nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::sleepMs(int64_t ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

namespace {
SystemClock systemClock;
std::atomic<Clock*> current{&systemClock};
} // namespace

Clock& clock() { return *current.load(); }

void setClock(Clock* replacement) { current.store(replacement ? replacement : &systemClock); }

} // namespace zr8
