/*
 * Sends a datagram to each endpoint in the bus folder over connected sockets kept from one
 * broadcast to the next. broadcast brings the peer map in line with EndpointList, serves the
 * process's own endpoint by a direct call, and leaves connecting, sending, waiting and
 * reconnecting for the others to sendTo. The mutex is held throughout, so broadcasts run one after
 * another, and a full peer can hold up other callers too.
 */
#include "platform/bus/sender.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/bus/unix_address.h"

namespace fs = std::filesystem;

namespace zr8::bus {

namespace {

int64_t steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

ssize_t sendOnce(int fd, std::string_view datagram)
{
    ssize_t n;
    do {
        // The socket itself is blocking, so MSG_DONTWAIT is what makes a full peer show as EAGAIN.
        // MSG_NOSIGNAL turns a SIGPIPE into an error code.
        n = ::send(fd, datagram.data(), datagram.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n;
}

bool peerGone(int error)
{
    return error == ECONNREFUSED || error == ENOTCONN || error == EPIPE || error == ECONNRESET;
}

} // namespace

Sender::Sender(fs::path folder, int64_t fullPeerWaitMs, Trace trace)
    : folder_(std::move(folder)), fullPeerWaitMs_(fullPeerWaitMs), trace_(std::move(trace)),
      endpoints_(folder_, EndpointList::Mode::Watch, clock())
{
}

Sender::~Sender()
{
    for (auto& [name, peer] : peers_)
        forget(peer);
}

SenderStats Sender::stats() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return stats_;
}

void Sender::setOwnEndpoint(std::string name, LocalDelivery deliver)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // An empty name matches no listed endpoint, which is how direct delivery is switched off. The
    // callback runs under this mutex, so it must not call back into the sender.
    ownName_ = std::move(name);
    ownDelivery_ = std::move(deliver);
}

void Sender::trace(const std::string& line) const
{
    if (trace_)
        trace_(line);
}

void Sender::forget(Peer& peer)
{
    if (peer.fd >= 0)
        ::close(peer.fd);
    peer.fd = -1;
}

int Sender::broadcast(std::string_view datagram)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const std::set<std::string>& present = endpoints_.current();
    // Closes the sockets of endpoints that have left the folder; their full state and skip count
    // go with them.
    for (auto it = peers_.begin(); it != peers_.end();) {
        if (present.count(it->first) == 0) {
            forget(it->second);
            it = peers_.erase(it);
        } else {
            ++it;
        }
    }
    int delivered = 0;
    for (const std::string& name : present) {
        if (name == ownName_) {
            ownDelivery_(datagram);
            ++delivered;
            ++stats_.delivered;
            continue;
        }
        Peer& peer = peers_[name];
        Result result = sendTo(name, peer, datagram);
        if (result == Result::Delivered) {
            ++delivered;
            ++stats_.delivered;
        } else if (result == Result::Gone) {
            forget(peer);
            peers_.erase(name);
            // Only marks the list for a new scan at the next broadcast; the set this loop walks
            // stays unchanged.
            endpoints_.invalidate();
        }
    }
    return delivered;
}

bool Sender::connectPeer(const std::string& name, Peer& peer)
{
    const fs::path file = folder_ / name;
    sockaddr_un address;
    if (!unixAddress(file, address))
        return false;
    int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        peer.fd = fd;
        return true;
    }
    // Kept at once, because close may overwrite errno.
    int error = errno;
    ::close(fd);
    if (error == ECONNREFUSED) {
        // Nobody is bound to the file any more: a process that ended without removing it.
        if (::unlink(file.c_str()) == 0) {
            ++stats_.staleRemoved;
            trace("bus: stale endpoint " + name + " removed");
        }
    } else if (error != ENOENT) {
        // ENOENT is passed over in silence: the endpoint removed its file after the list was read.
        trace("bus: cannot reach endpoint " + name + ": " + std::strerror(error));
    }
    return false;
}

// Works out the time left on every turn, so interrupted polls do not lengthen the wait. True can
// also mean an error on the socket, which the caller's next send then reports.
bool Sender::waitForRoom(int fd, int64_t deadlineMs)
{
    for (;;) {
        int64_t left = deadlineMs - steadyMs();
        if (left <= 0)
            return false;
        pollfd p{fd, POLLOUT, 0};
        int n = ::poll(&p, 1, int(left));
        if (n > 0)
            return true;
        if (n < 0 && errno != EINTR)
            return false;
    }
}

Sender::Result Sender::sendTo(const std::string& name, Peer& peer, std::string_view datagram)
{
    if (peer.fd < 0 && !connectPeer(name, peer))
        return Result::Gone;
    bool reconnected = false;
    // Set at the first full result and kept for the whole call: with a 100 ms limit, a retry that
    // fails after 40 ms leaves 60.
    int64_t deadline = -1;
    for (;;) {
        if (sendOnce(peer.fd, datagram) >= 0) {
            if (peer.full) {
                trace("bus: endpoint " + name + " accepts again after " + std::to_string(peer.skippedSinceFull) +
                      " skipped message(s)");
                peer.full = false;
                peer.skippedSinceFull = 0;
            }
            return Result::Delivered;
        }
        int error = errno;
        if (error == EAGAIN || error == EWOULDBLOCK) {
            // Only the first message to a full peer waits; later ones get a single try until one
            // goes through. If one message times out and the next two are skipped, the following
            // success traces 2 skipped messages.
            if (peer.full) {
                ++stats_.skipped;
                ++peer.skippedSinceFull;
                return Result::Dropped;
            }
            if (deadline < 0)
                deadline = steadyMs() + fullPeerWaitMs_;
            if (waitForRoom(peer.fd, deadline))
                continue;
            ++stats_.timedOut;
            peer.full = true;
            trace("bus: endpoint " + name + " stays full, message dropped: " + std::string(datagram));
            return Result::Dropped;
        }
        if (peerGone(error) && !reconnected) {
            // The socket behind the file was replaced or closed: look again once.
            forget(peer);
            // Allows one reconnection per message, so a peer that keeps failing cannot hold the
            // loop.
            reconnected = true;
            if (!connectPeer(name, peer))
                return Result::Gone;
            continue;
        }
        trace("bus: sending to endpoint " + name + " failed: " + std::strerror(error));
        return Result::Dropped;
    }
}

} // namespace zr8::bus
