#pragma once
// Waiting in tests for something another thread or process does, without a fixed sleep.
#include <chrono>
#include <thread>

namespace zr8::test {

// True once the condition holds, looked at every 5 ms; false when it still fails after ms.
template <class Condition> bool waitUntil(Condition condition, int ms = 10000)
{
    for (int i = 0; i < ms / 5 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return condition();
}

} // namespace zr8::test
