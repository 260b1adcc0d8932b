#pragma once
// Waiting in tests for something another thread or process does, without a fixed sleep.
#include <chrono>
#include <thread>

namespace zr8::test {

// True once the condition holds, looked at every 5 ms; false when it still fails after ms.
// The answer is the look that ended the wait: a condition that moves what it looks at (a timer
// it fires, a state that passes) is not asked a second time.
template <class Condition> bool waitUntil(Condition condition, int ms = 10000)
{
    for (int i = 0;; ++i) {
        if (condition())
            return true;
        if (i >= ms / 5)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace zr8::test
