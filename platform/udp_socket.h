#pragma once
// A POSIX UDP socket (IPv4) owned by one object, closed with it; used from worker threads.
#include <cstddef>
#include <cstdint>
#include <string>

namespace zr8 {

class UdpSocket {
public:
    UdpSocket() = default;
    ~UdpSocket() { close(); }
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;

    // Creates the socket (unbound); false when the system refuses.
    bool open();
    // Binds to a dotted IPv4 address ("" or "0.0.0.0": any) and port (0: any free port).
    bool bind(const std::string& address, uint16_t port);
    // Sends one datagram to a dotted IPv4 address; false when it was not sent whole.
    bool sendTo(const std::string& address, uint16_t port, const void* data, std::size_t size);
    // Waits at most timeoutMs for one datagram; its size, 0 on time-out, -1 on error.
    // A datagram longer than capacity is cut. from/fromPort receive the sender when given.
    long receive(void* buffer, std::size_t capacity, int timeoutMs,
                 std::string* from = nullptr, uint16_t* fromPort = nullptr);
    // Socket options, each false when the system refuses: broadcast sends allowed, the local
    // address shared with other sockets (set before bind), membership of a multicast group on
    // the interface of a dotted address ("" any), and the interface multicast leaves by.
    bool setBroadcast(bool on);
    bool setReuseAddress(bool on);
    bool joinMulticast(const std::string& group, const std::string& interfaceAddress = {});
    bool setMulticastInterface(const std::string& interfaceAddress);
    // Port the socket is bound to (0 when unbound or closed).
    uint16_t localPort() const;
    void close();
    bool valid() const { return fd_ >= 0; }
    int handle() const { return fd_; }

private:
    int fd_ = -1;
};

} // namespace zr8
