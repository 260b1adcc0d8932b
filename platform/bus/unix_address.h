#pragma once
// The address of an endpoint's socket file.
#include <filesystem>
#include <sys/un.h>

namespace zr8::bus {

// False when the path does not fit in a socket address.
bool unixAddress(const std::filesystem::path& file, sockaddr_un& address);

} // namespace zr8::bus
