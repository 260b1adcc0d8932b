#pragma once
// The process clock of the PTZ sender tests: its time moves when the test says so and by what
// is slept; it keeps the sleeps it was asked for. A hook may run at each sleep (before time
// moves), for a test that must let a peer answer first.
#include <atomic>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace zr8::test {

class HorlogePtz final : public Clock {
public:
    HorlogePtz() { setClock(this); }
    ~HorlogePtz() override { setClock(nullptr); }
    int64_t nowMs() override { return ms_; }
    void sleepMs(int64_t ms) override
    {
        if (avantSommeil)
            avantSommeil(ms);
        std::lock_guard<std::mutex> v(verrou_);
        attentes_.push_back(ms);
        ms_ += ms;
    }
    void avance(int64_t ms) { ms_ += ms; }
    std::vector<int64_t> Attentes()
    {
        std::lock_guard<std::mutex> v(verrou_);
        return std::exchange(attentes_, {});
    }

    std::function<void(int64_t)> avantSommeil;

private:
    std::atomic<int64_t> ms_{5000000};
    std::mutex verrou_;
    std::vector<int64_t> attentes_;
};

} // namespace zr8::test
