#pragma once
// The endpoint names of the bus folder, kept between broadcasts so that a message costs its
// sends and not a scan of the folder. An inotify watch on the folder says which socket names
// appear and go; it is read without blocking each time the list is asked for, so an endpoint
// whose socket appeared before a broadcast is in the list for it. A folder removed and made
// again is watched again. Where no watch can be had, the folder is scanned again at most every
// RescanPeriodMs, and at the next look after invalidate().
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "platform/clock.h"

namespace zr8::bus {

class EndpointList {
public:
    static constexpr int64_t RescanPeriodMs = 250;
    enum class Mode { Watch, Rescan };

    // Watch falls back to Rescan where inotify cannot be had.
    EndpointList(std::filesystem::path folder, Mode mode, Clock& clock);
    ~EndpointList();
    EndpointList(const EndpointList&) = delete;
    EndpointList& operator=(const EndpointList&) = delete;

    // The endpoints as far as known now; never waits on the folder.
    const std::set<std::string>& current();
    // A send found the list out of date (a peer gone): the folder is read again at the next look.
    void invalidate() { stale_ = true; }
    bool watching() const { return inotifyFd_ >= 0; }

private:
    void rescan();
    bool startWatch();
    void stopWatching();
    void readEvents();
    void apply(uint32_t mask, const char* name);

    std::filesystem::path folder_;
    Clock& clock_;
    int inotifyFd_ = -1;
    int watch_ = -1; // -1 while the folder is not watched (gone, or not made again yet)
    bool stale_ = true;
    int64_t lastScanMs_ = 0;
    std::set<std::string> names_;
};

} // namespace zr8::bus
