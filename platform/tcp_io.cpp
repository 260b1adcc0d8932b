/*
 * Moves bytes over a TcpClient with non-blocking send and recv calls, leaving the waiting to
 * pollOne. sendNotice chains connect, sendAll and a pause on a local socket, which its destructor
 * closes on every way out.
 */
#include "platform/tcp_io.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include "platform/clock.h"

namespace zr8 {

namespace {

int pollOne(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    int n;
    do {
        // poll takes a negative timeout as no limit, so it becomes 0 here.
        n = ::poll(&p, 1, timeoutMs < 0 ? 0 : timeoutMs);
    } while (n < 0 && errno == EINTR);
    // poll counts an invalid descriptor as ready, so without this test it would pass for a usable
    // socket.
    if (n > 0 && (p.revents & POLLNVAL))
        return -1;
    return n;
}

} // namespace

bool sendAll(TcpClient& socket, const void* data, std::size_t size, int64_t timeoutMs)
{
    const auto* bytes = static_cast<const char*>(data);
    // One deadline covers all the partial sends: with timeoutMs 500 and 200 ms already spent, the
    // next poll gets 300.
    const int64_t end = clock().nowMs() + timeoutMs;
    while (size > 0) {
        if (!socket.isOpen())
            return false;
        const ssize_t sent = ::send(socket.fd(), bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            bytes += sent;
            size -= std::size_t(sent);
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        // EAGAIN and EWOULDBLOCK mean a full send buffer, the case that goes on to wait for room.
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        const int64_t left = end - clock().nowMs();
        if (left <= 0 || pollOne(socket.fd(), POLLOUT, int(left)) <= 0)
            return false;
    }
    return true;
}

int waitReadable(const TcpClient& socket, int timeoutMs)
{
    if (!socket.isOpen())
        return -1;
    const int n = pollOne(socket.fd(), POLLIN, timeoutMs);
    return n < 0 ? -1 : n;
}

long receiveSome(TcpClient& socket, void* buffer, std::size_t capacity)
{
    if (!socket.isOpen())
        return -1;
    ssize_t got;
    do {
        got = ::recv(socket.fd(), buffer, capacity, MSG_DONTWAIT);
    } while (got < 0 && errno == EINTR);
    return got < 0 ? -1 : long(got);
}

bool sendNotice(const std::string& host, int32_t port, std::string_view text, int64_t timeoutMs, int64_t lingerMs,
                Clock& clock)
{
    // Checked before the cast to uint16_t, which would turn 65537 into port 1.
    if (port <= 0 || port > 65535)
        return false;
    TcpClient socket;
    if (!socket.connect(host, uint16_t(port), timeoutMs) || !sendAll(socket, text.data(), text.size(), timeoutMs))
        return false;
    clock.sleepMs(lingerMs);
    return true;
}

} // namespace zr8
