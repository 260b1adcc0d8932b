/*
 * Reads a whole file through a stream and writes a whole buffer to a raw descriptor. Reading gives
 * all or nothing, but a failed write may leave the first bytes already written.
 */
#include "platform/fichier_octets.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <ios>
#include <iterator>

namespace zr8 {

std::optional<std::string> readFileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes;
    try {
        // A read error (a folder opens but cannot be read) is thrown by the stream buffer.
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
    if (in.bad())
        return std::nullopt;
    return bytes;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = fd < 0 ? -1 : ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        // After a short write the loop resumes at the first byte not taken: 3 of 10 written leaves
        // 7.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace zr8
