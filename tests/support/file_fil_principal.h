#pragma once
// A main thread of the test for WorkerThread::Synchronize: the calls handed to it wait in a
// queue until the test runs them (or never, to play a busy main thread).
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/thread.h"

namespace zr8::test {

class FileFilPrincipal {
public:
    FileFilPrincipal()
    {
        zr8::setMainThreadRunner(
            [this](std::function<void()> appel) {
                std::lock_guard<std::mutex> lock(mutex_);
                appels_.push_back(std::move(appel));
            },
            std::this_thread::get_id());
    }
    ~FileFilPrincipal() { zr8::setMainThreadRunner({}, {}); }
    size_t Attente()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return appels_.size();
    }
    void ExecuteTout()
    {
        std::vector<std::function<void()>> appels;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            appels.swap(appels_);
        }
        for (auto& appel : appels)
            appel();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> appels_;
};

} // namespace zr8::test
