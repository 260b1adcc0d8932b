#include "platform/thread.h"

#include <chrono>

namespace zr8 {

namespace {
std::mutex runnerMutex;
MainThreadRunner mainRunner;
std::thread::id mainThreadId;
} // namespace

void setMainThreadRunner(MainThreadRunner runner, std::thread::id mainThread)
{
    std::lock_guard<std::mutex> lock(runnerMutex);
    mainRunner = std::move(runner);
    mainThreadId = mainThread;
}

WorkerThread::~WorkerThread()
{
    // Owners stop and wait with a bounded wait before destroying; this is the last resort.
    Terminate();
    if (thread_.joinable())
        thread_.join();
}

void WorkerThread::Start()
{
    if (started_)
        return;
    started_ = true;
    thread_ = std::thread([this] { run(); });
}

void WorkerThread::run()
{
    try {
        Execute();
    } catch (...) {
        // No exception leaves a thread loop.
    }
    std::lock_guard<std::mutex> lock(mutex_);
    finished_ = true;
    finishedSignal_.notify_all();
}

bool WorkerThread::Finished() const
{
    if (!started_)
        return true;
    std::lock_guard<std::mutex> lock(mutex_);
    return finished_;
}

bool WorkerThread::WaitFor(int64_t timeoutMs)
{
    if (!started_)
        return true;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!finishedSignal_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return finished_; }))
            return false;
    }
    if (thread_.joinable())
        thread_.join();
    return true;
}

void WorkerThread::Synchronize(const std::function<void()>& call)
{
    MainThreadRunner runner;
    {
        std::lock_guard<std::mutex> lock(runnerMutex);
        if (mainRunner && std::this_thread::get_id() != mainThreadId)
            runner = mainRunner;
    }
    if (runner)
        runner(call);
    else
        call();
}

} // namespace zr8
