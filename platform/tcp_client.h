#pragma once
// A TCP client socket for worker threads: blocking use with bounded waits, closed on destruction.
#include <cstdint>
#include <string>

namespace zr8 {

class TcpClient {
public:
    TcpClient() = default;
    ~TcpClient() { close(); }
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Connects to a dotted IPv4 address within timeoutMs; false (reason in *error) otherwise.
    bool connect(const std::string& address, uint16_t port, int64_t timeoutMs, std::string* error = nullptr);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // True when the peer has closed the connection or it failed (looked at without waiting);
    // data waiting to be read is left in place.
    bool closedByPeer() const;

private:
    int fd_ = -1;
};

} // namespace zr8
