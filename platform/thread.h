#pragma once
// Thread object in place of the class library's thread: Execute() runs on its own thread,
// polls the stop byte, and reaches the main thread only through Synchronize().
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace zr8 {

class WorkerThread {
public:
    WorkerThread() = default;
    virtual ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts Execute() on a new thread (once).
    void Start();
    // Raises the stop byte; Execute() ends at its next look.
    void Terminate() { terminated_.store(true); }
    bool Terminated() const { return terminated_.load(); }
    bool Started() const { return started_; }
    // True once Execute() has returned (or when never started).
    bool Finished() const;
    // Waits at most timeoutMs for Execute() to return, then joins. False when still running.
    bool WaitFor(int64_t timeoutMs);

protected:
    virtual void Execute() = 0;
    // Runs call on the main thread and waits for it; runs it directly on the main thread
    // or when no main-thread runner is installed.
    void Synchronize(const std::function<void()>& call);

private:
    void run();

    std::thread thread_;
    std::atomic<bool> terminated_{false};
    bool started_ = false;
    mutable std::mutex mutex_;
    std::condition_variable finishedSignal_;
    bool finished_ = false;
};

// Installs how calls reach the main thread (the Qt programs post them to their event loop).
// The runner must run the call on the main thread and return once it has run.
using MainThreadRunner = std::function<void(const std::function<void()>&)>;
void setMainThreadRunner(MainThreadRunner runner, std::thread::id mainThread);

} // namespace zr8
