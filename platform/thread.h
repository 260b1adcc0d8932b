#pragma once
// Thread object in place of the class library's thread: Execute() runs on its own thread,
// polls the stop byte, and reaches the main thread only through Synchronize().
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace zr8 {

class Clock;

class WorkerThread {
public:
    WorkerThread();
    virtual ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts Execute() on a new thread (once).
    void Start();
    // Raises the stop byte and ends a WaitWake in progress; Execute() ends at its next look.
    void Terminate()
    {
        terminated_.store(true);
        Wake();
    }
    // Ends the thread's WaitWake in progress, or its next one when none is (the event came
    // while the thread was busy): something it waits for has arrived.
    void Wake();
    bool Terminated() const { return terminated_.load(); }
    bool Started() const { return started_; }
    // True once Execute() has returned (or when never started).
    bool Finished() const;
    // Waits at most timeoutMs for Execute() to return, then joins. False when still running.
    bool WaitFor(int64_t timeoutMs);

    // The name the system shows for the thread (ps -T), given before Start(); the kernel keeps
    // its first 15 characters.
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Name() const { return name_; }

    // Threads whose Execute() runs now in this process, all or those of one name.
    static int Running();
    static int Running(std::string_view name);

protected:
    virtual void Execute() = 0;
    // Runs call on the main thread and waits for it; runs it directly on the main thread or
    // when no main-thread runner is installed. Once the stop byte is raised, before or while
    // waiting for the main thread, it returns without running the call, so that a main thread
    // that stops this thread never waits for a call it cannot run.
    void Synchronize(const std::function<void()>& call);
    // Blocks until Wake() or Terminate(), at most timeoutMs: the loop's wait for its next event,
    // bounded so that its periodic duties stay on time. On a clock other than the system's (a
    // test's scripted clock) it sleeps pollMs on that clock instead, as a polling loop would.
    void WaitWake(Clock& clock, int64_t timeoutMs, int64_t pollMs);
    // The same wait that also ends when `fd` has bytes to read, its end or an error: 1 then (the
    // wake, if one came, stays pending for the next wait), 0 on a wake or at the timeout, -1 for
    // a negative fd. On a scripted clock it waits pollMs of real time for fd alone, as a polling
    // loop would (the scripted clock cannot time a socket).
    int WaitReadableWake(int fd, Clock& clock, int64_t timeoutMs, int64_t pollMs);

private:
    void run();

    std::thread thread_;
    std::atomic<bool> terminated_{false};
    bool started_ = false;
    std::string name_;
    mutable std::mutex mutex_;
    std::condition_variable finishedSignal_;
    bool finished_ = false;
    int wakeFd_ = -1; // an eventfd: readable while a wake is pending
};

// Installs how calls reach the main thread (the Qt programs post them to their event loop).
// The runner hands the call to the main thread and returns at once; the main thread runs it
// later, in order.
using MainThreadRunner = std::function<void(std::function<void()>)>;
void setMainThreadRunner(MainThreadRunner runner, std::thread::id mainThread);

} // namespace zr8
