#include "platform/bus/endpoint_list.h"

#include <cerrno>
#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zr8::bus {

namespace {

constexpr uint32_t WatchedEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// A name starting with '.' is an endpoint still being set up.
bool visible(const char* name)
{
    return name[0] != '\0' && name[0] != '.';
}

bool isSocket(const fs::path& file)
{
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

std::set<std::string> listEndpoints(const fs::path& folder)
{
    std::set<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return names;
    while (dirent* entry = readdir(dir)) {
        if (!visible(entry->d_name))
            continue;
        if (entry->d_type == DT_SOCK || (entry->d_type == DT_UNKNOWN && isSocket(folder / entry->d_name)))
            names.insert(entry->d_name);
    }
    closedir(dir);
    return names;
}

} // namespace

EndpointList::EndpointList(fs::path folder, Mode mode, Clock& clock) : folder_(std::move(folder)), clock_(clock)
{
    if (mode == Mode::Watch) {
        inotifyFd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (inotifyFd_ >= 0)
            startWatch();
    }
}

EndpointList::~EndpointList()
{
    stopWatching();
}

const std::set<std::string>& EndpointList::current()
{
    if (inotifyFd_ >= 0) {
        readEvents();
        // The folder went away: watch it again once it has been made again.
        if (watch_ < 0 && startWatch())
            stale_ = true;
    } else if (clock_.nowMs() - lastScanMs_ >= RescanPeriodMs) {
        stale_ = true;
    }
    if (stale_)
        rescan();
    return names_;
}

void EndpointList::rescan()
{
    names_ = listEndpoints(folder_);
    lastScanMs_ = clock_.nowMs();
    stale_ = false;
}

bool EndpointList::startWatch()
{
    watch_ = ::inotify_add_watch(inotifyFd_, folder_.c_str(), WatchedEvents);
    if (watch_ >= 0)
        return true;
    // A missing folder may come back; any other failure means no watch: scan at intervals.
    if (errno != ENOENT && errno != ENOTDIR)
        stopWatching();
    return false;
}

void EndpointList::stopWatching()
{
    if (inotifyFd_ >= 0)
        ::close(inotifyFd_);
    inotifyFd_ = -1;
    watch_ = -1;
}

void EndpointList::readEvents()
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        ssize_t n = ::read(inotifyFd_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // EAGAIN: nothing more has changed
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Events of a watch given up earlier are left aside.
            if (event->wd == watch_ || (event->mask & IN_Q_OVERFLOW) != 0)
                apply(event->mask, event->len > 0 ? event->name : "");
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}

void EndpointList::apply(uint32_t mask, const char* name)
{
    if ((mask & IN_Q_OVERFLOW) != 0) {
        stale_ = true; // events were lost: read the whole folder
    } else if ((mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) != 0) {
        // The folder was removed or moved away: its endpoints are no longer on the bus.
        ::inotify_rm_watch(inotifyFd_, watch_);
        watch_ = -1;
        names_.clear();
    } else if (!visible(name)) {
        return;
    } else if ((mask & (IN_CREATE | IN_MOVED_TO)) != 0) {
        if (isSocket(folder_ / name))
            names_.insert(name);
    } else if ((mask & (IN_DELETE | IN_MOVED_FROM)) != 0) {
        names_.erase(name);
    }
}

} // namespace zr8::bus
