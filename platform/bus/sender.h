#pragma once
// Sends one datagram to every endpoint of the bus folder, as listed by an EndpointList. A peer
// whose socket is full gets a bounded wait for room, then that copy is dropped and traced; a
// peer that stayed full is skipped without waiting until it accepts again, so one stuck
// process never slows the others. An endpoint whose socket is gone (connection refused) is
// stale: its file is removed. The copy for the process's own endpoint is handed over in the
// process.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/bus/endpoint_list.h"

namespace zr8::bus {

using Trace = std::function<void(const std::string& line)>;
// Hands a datagram to an endpoint of this process.
using LocalDelivery = std::function<void(std::string_view datagram)>;

struct SenderStats {
    uint64_t delivered = 0;    // copies taken by a peer
    uint64_t timedOut = 0;     // bounded waits that ran out (each drops one copy)
    uint64_t skipped = 0;      // copies dropped without waiting, for a peer that stayed full
    uint64_t staleRemoved = 0; // endpoint files removed
};

class Sender {
public:
    Sender(std::filesystem::path folder, int64_t fullPeerWaitMs, Trace trace);
    ~Sender();
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;

    // Sends to every endpoint whose socket is in the folder now; returns how many took the
    // datagram. Thread-safe.
    int broadcast(std::string_view datagram);
    SenderStats stats() const;
    // The process's own endpoint (its file name in the folder) takes its copies through
    // deliver instead of its socket; an empty name ends that.
    void setOwnEndpoint(std::string name, LocalDelivery deliver);

private:
    struct Peer {
        int fd = -1;
        bool full = false;
        uint64_t skippedSinceFull = 0;
    };
    enum class Result { Delivered, Dropped, Gone };

    Result sendTo(const std::string& name, Peer& peer, std::string_view datagram);
    bool connectPeer(const std::string& name, Peer& peer);
    bool waitForRoom(int fd, int64_t deadlineMs);
    void forget(Peer& peer);
    void trace(const std::string& line) const;

    std::filesystem::path folder_;
    int64_t fullPeerWaitMs_;
    Trace trace_;
    mutable std::mutex mutex_;
    EndpointList endpoints_;
    std::map<std::string, Peer> peers_; // by file name in the folder
    std::string ownName_;
    LocalDelivery ownDelivery_;
    SenderStats stats_;
};

} // namespace zr8::bus
