#include "platform/fichier_octets.h"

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

} // namespace zr8
