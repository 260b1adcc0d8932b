/*
 * Connects through a non-blocking socket, so that poll can bound the wait, and switches it to
 * blocking mode once connected. The descriptor stays local until then: fd_ is set on success alone
 * and is -1 after a failed connect.
 */
#include "platform/tcp_client.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zr8 {

namespace {

bool fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

bool TcpClient::connect(const std::string& address, uint16_t port, int64_t timeoutMs, std::string* error)
{
    close();
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1)
        return fail(error, "invalid address " + address);
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return fail(error, std::strerror(errno));
    int result = ::connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
    if (result != 0 && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        int n;
        do {
            n = ::poll(&p, 1, int(timeoutMs));
        } while (n < 0 && errno == EINTR);
        // ETIMEDOUT stands unless poll reports the socket ready; SO_ERROR then replaces it with
        // the outcome of the connection, 0 on success.
        int cause = ETIMEDOUT;
        socklen_t size = sizeof cause;
        if (n == 1)
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &cause, &size);
        result = cause == 0 ? 0 : -1;
        errno = cause;
    }
    if (result != 0) {
        // The text is taken before the socket is closed, since close may change errno.
        std::string text = std::strerror(errno);
        ::close(fd);
        return fail(error, text);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    return true;
}

void TcpClient::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool TcpClient::closedByPeer() const
{
    if (fd_ < 0)
        return true;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0)
        return false;
    if (p.revents & (POLLERR | POLLNVAL))
        return true;
    char byte;
    // MSG_PEEK leaves the byte queued. A result of 0 is the peer's orderly end, while EAGAIN,
    // EWOULDBLOCK and EINTR say nothing about the connection, which then counts as open.
    ssize_t n = ::recv(fd_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

} // namespace zr8
