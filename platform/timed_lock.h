#pragma once
// A recursive lock with bounded waits that knows its owner, in place of an unnamed
// Win32 mutex. A thread that does not hold it can never release it.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace zr8 {

class TimedLock {
public:
    explicit TimedLock(std::string name);
    TimedLock(const TimedLock&) = delete;
    TimedLock& operator=(const TimedLock&) = delete;

    // Takes the lock within timeoutMs; true when the calling thread holds it on return.
    bool tryLockFor(int64_t timeoutMs);
    // Takes the lock, however long it takes: each time a wait of sliceMs runs out,
    // onTimeout is called (for a trace line) and the wait goes on.
    void lockPatiently(int64_t sliceMs, const std::function<void(const std::string& name)>& onTimeout);
    // Releases one level; false (and nothing released) when the caller does not hold it.
    bool unlock();
    bool heldByCurrentThread() const;
    const std::string& name() const { return name_; }

private:
    std::string name_;
    std::timed_mutex mutex_;
    std::atomic<std::thread::id> owner_{};
    int depth_ = 0; // touched only by the owner
};

// Holds a TimedLock for a scope, taken with lockPatiently.
class TimedLockGuard {
public:
    TimedLockGuard(TimedLock& lock, int64_t sliceMs,
                   const std::function<void(const std::string&)>& onTimeout = {});
    ~TimedLockGuard();
    TimedLockGuard(const TimedLockGuard&) = delete;
    TimedLockGuard& operator=(const TimedLockGuard&) = delete;

private:
    TimedLock& lock_;
};

} // namespace zr8
