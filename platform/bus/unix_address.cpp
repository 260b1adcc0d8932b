/*
 * Turns a file path into an AF_UNIX socket address, refusing an empty path and one that leaves no
 * room for the terminating zero.
 */
#include "platform/bus/unix_address.h"

#include <cstring>
#include <sys/socket.h>

namespace zr8::bus {

bool unixAddress(const std::filesystem::path& file, sockaddr_un& address)
{
    const std::string& text = file.native();
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (text.empty() || text.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, text.data(), text.size());
    return true;
}

} // namespace zr8::bus
