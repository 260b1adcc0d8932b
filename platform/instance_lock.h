#pragma once
// A lock held by one process of the machine at a time, in place of a named mutex: flock on
// "<name>.lock" in the runtime folder. The system releases it when the process ends.
#include <memory>
#include <string>

namespace zr8 {

class InstanceLock {
public:
    enum class Result { Acquired, HeldElsewhere, Failed };

    // Tries once, without waiting.
    static std::unique_ptr<InstanceLock> tryAcquire(const std::string& name, Result& result, std::string* error = nullptr);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace zr8
