/*
 * Wraps one IPv4 datagram descriptor, with -1 in fd_ for a closed socket. open comes first, as the
 * other operations fail without a descriptor; address reuse is set before bind. Text addresses
 * pass through toAddress, and moving a socket hands its descriptor over, so that one object closes
 * it.
 */
#include "platform/udp_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zr8 {
namespace {

// Empty text gives INADDR_ANY, which suits a local address or interface. sendTo and joinMulticast
// refuse an empty destination or group themselves before calling this.
bool toAddress(const std::string& address, uint16_t port, sockaddr_in& out)
{
    out = {};
    out.sin_family = AF_INET;
    out.sin_port = htons(port);
    if (address.empty()) {
        out.sin_addr.s_addr = htonl(INADDR_ANY);
        return true;
    }
    return inet_pton(AF_INET, address.c_str(), &out.sin_addr) == 1;
}

} // namespace

// The source is left at -1, so its destructor does not close the descriptor that has moved here.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept
{
    // Without this test, a move onto itself would close the socket it is meant to keep.
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

bool UdpSocket::open()
{
    // Opening again drops the earlier socket together with its binding, options and group
    // memberships.
    close();
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    return fd_ >= 0;
}

bool UdpSocket::bind(const std::string& address, uint16_t port)
{
    sockaddr_in local;
    if (fd_ < 0 || !toAddress(address, port, local))
        return false;
    return ::bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0;
}

bool UdpSocket::sendTo(const std::string& address, uint16_t port, const void* data, std::size_t size)
{
    sockaddr_in peer;
    if (fd_ < 0 || address.empty() || !toAddress(address, port, peer))
        return false;
    ssize_t sent;
    do {
        sent = ::sendto(fd_, data, size, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
    } while (sent < 0 && errno == EINTR);
    // An empty datagram counts as sent: size 0 gives sent 0.
    return sent == static_cast<ssize_t>(size);
}

long UdpSocket::receive(void* buffer, std::size_t capacity, int timeoutMs, std::string* from, uint16_t* fromPort)
{
    if (fd_ < 0)
        return -1;
    pollfd waiting{fd_, POLLIN, 0};
    int ready;
    do {
        // A negative timeout would make poll wait without limit, so it is taken as 0.
        ready = ::poll(&waiting, 1, timeoutMs < 0 ? 0 : timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0)
        return -1;
    if (ready == 0)
        return 0;
    sockaddr_in peer{};
    socklen_t peerSize = sizeof peer;
    // A ready poll does not guarantee a datagram: Linux may still discard one with a bad checksum.
    // MSG_DONTWAIT keeps the call from blocking then, and the result is 0, as on a time-out.
    const ssize_t got = ::recvfrom(fd_, buffer, capacity, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&peer), &peerSize);
    if (got < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
    if (from) {
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
        *from = text;
    }
    if (fromPort)
        *fromPort = ntohs(peer.sin_port);
    return static_cast<long>(got);
}

bool UdpSocket::setBroadcast(bool on)
{
    const int value = on ? 1 : 0;
    return fd_ >= 0 && ::setsockopt(fd_, SOL_SOCKET, SO_BROADCAST, &value, sizeof value) == 0;
}

bool UdpSocket::setReuseAddress(bool on)
{
    const int value = on ? 1 : 0;
    return fd_ >= 0 && ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &value, sizeof value) == 0;
}

bool UdpSocket::joinMulticast(const std::string& group, const std::string& interfaceAddress)
{
    sockaddr_in groupAddress;
    sockaddr_in local;
    // Only the address halves are used below, hence port 0. An empty interfaceAddress becomes
    // INADDR_ANY, which leaves the choice of interface to the system.
    if (fd_ < 0 || group.empty() || !toAddress(group, 0, groupAddress) || !toAddress(interfaceAddress, 0, local))
        return false;
    ip_mreq request{};
    request.imr_multiaddr = groupAddress.sin_addr;
    request.imr_interface = local.sin_addr;
    return ::setsockopt(fd_, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request) == 0;
}

bool UdpSocket::setMulticastInterface(const std::string& interfaceAddress)
{
    sockaddr_in local;
    if (fd_ < 0 || !toAddress(interfaceAddress, 0, local))
        return false;
    return ::setsockopt(fd_, IPPROTO_IP, IP_MULTICAST_IF, &local.sin_addr, sizeof local.sin_addr) == 0;
}

uint16_t UdpSocket::localPort() const
{
    sockaddr_in local{};
    socklen_t size = sizeof local;
    // After a bind to port 0, this is how the port picked by the system becomes known.
    if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &size) != 0)
        return 0;
    return ntohs(local.sin_port);
}

void UdpSocket::close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        // Without the reset, a second close, such as the destructor's, could hit a descriptor
        // number already given to something else.
        fd_ = -1;
    }
}

} // namespace zr8
