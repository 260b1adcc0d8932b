/*
 * Takes an exclusive flock on a file named after the lock. The descriptor carries the lock: the
 * InstanceLock owns it and closes it on destruction. The file stays behind, so its presence does
 * not mean that the lock is held.
 */
#include "platform/instance_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/folders.h"

namespace zr8 {

std::unique_ptr<InstanceLock> InstanceLock::tryAcquire(const std::string& name, Result& result, std::string* error)
{
    // Set first, so that each early return below reports a failure unless it says otherwise.
    result = Result::Failed;
    auto folder = runtimeFolder(error);
    if (!folder)
        return nullptr;
    const std::string file = (*folder / (name + ".lock")).string();
    // Close-on-exec: a program started later must not keep the lock after this process ends.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        if (error)
            *error = file + ": " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may change errno.
        int cause = errno;
        ::close(fd);
        if (cause == EWOULDBLOCK) {
            result = Result::HeldElsewhere;
        } else if (error) {
            *error = file + ": " + std::strerror(cause);
        }
        return nullptr;
    }
    result = Result::Acquired;
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock() { ::close(fd_); }

} // namespace zr8
