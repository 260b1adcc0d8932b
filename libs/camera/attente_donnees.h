#pragma once
// The wait of the camera clients' blocking connections for something to read.
#include <cstdint>

#include "platform/tcp_client.h"

// Waits at most ms of the process clock for something to read: 1 ready (data or the end of
// the connection), 0 nothing came, -1 the socket is closed or failed.
int AttendDonnees(const zr8::TcpClient& socket, int64_t ms);
