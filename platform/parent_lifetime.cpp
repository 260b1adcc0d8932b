#include "platform/parent_lifetime.h"

#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <unistd.h>

#include "platform/numbers.h"

namespace zr8 {

namespace {

constexpr const char* Name = "ZR8_PARENT_PID";

} // namespace

std::string parentLifetimeEntry(pid_t parent)
{
    return std::string(Name) + "=" + std::to_string(parent);
}

bool followParentLifetime()
{
    const char* text = std::getenv(Name);
    if (!text)
        return true;
    const auto parent = parseInt32(text);
    ::unsetenv(Name);
    if (!parent || *parent <= 0)
        return true;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The parent may have ended before the request was made: it would never come then.
    return ::getppid() == *parent;
}

} // namespace zr8
