/*
 * Builds a recursive lock on a timed mutex that is not recursive: owner_ tells a thread whether it
 * already holds the mutex, and depth_ counts its levels.
 */
#include "platform/timed_lock.h"

#include <chrono>

namespace zr8 {

TimedLock::TimedLock(std::string name) : name_(std::move(name)) {}

bool TimedLock::heldByCurrentThread() const
{
    // A thread's id is stored and cleared only by that thread, so the answer cannot change under
    // the caller.
    return owner_.load() == std::this_thread::get_id();
}

bool TimedLock::tryLockFor(int64_t timeoutMs)
{
    if (heldByCurrentThread()) {
        ++depth_;
        return true;
    }
    if (!mutex_.try_lock_for(std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs)))
        return false;
    owner_.store(std::this_thread::get_id());
    depth_ = 1;
    return true;
}

void TimedLock::lockPatiently(int64_t sliceMs, const std::function<void(const std::string&)>& onTimeout)
{
    while (!tryLockFor(sliceMs)) {
        if (onTimeout)
            onTimeout(name_);
    }
}

bool TimedLock::unlock()
{
    if (!heldByCurrentThread())
        return false;
    if (--depth_ == 0) {
        // Cleared before the mutex is released; afterwards, it could wipe the id of the next
        // holder.
        owner_.store(std::thread::id{});
        mutex_.unlock();
    }
    return true;
}

TimedLockGuard::TimedLockGuard(TimedLock& lock, int64_t sliceMs,
                               const std::function<void(const std::string&)>& onTimeout)
    : lock_(lock)
{
    lock_.lockPatiently(sliceMs, onTimeout);
}

TimedLockGuard::~TimedLockGuard() { lock_.unlock(); }

} // namespace zr8
