#pragma once
// Transfers on a connected TcpClient: bounded writes, waits for data and single reads.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/tcp_client.h"

namespace zr8 {

// Writes every byte within timeoutMs (no SIGPIPE); false when the socket is closed, fails
// or stays full for longer.
bool sendAll(TcpClient& socket, const void* data, std::size_t size, int64_t timeoutMs);

// Waits at most timeoutMs (0: just looks) for something to read: 1 when a read will not
// block (data, or the end of the connection), 0 on time-out, -1 on a closed or failed socket.
int waitReadable(const TcpClient& socket, int timeoutMs);

// One read of at most capacity bytes without waiting: the count read, 0 when the peer has
// closed the connection, -1 on failure (nothing to read counts as a failure).
long receiveSome(TcpClient& socket, void* buffer, std::size_t capacity);

// A one-way notice on a connection of its own: connects to host:port and writes the text
// within timeoutMs, leaves the peer lingerMs of the clock to read it, then closes. Nothing is
// read back; false when it could not be connected or written.
bool sendNotice(const std::string& host, int32_t port, std::string_view text, int64_t timeoutMs, int64_t lingerMs,
                Clock& clock);

} // namespace zr8
