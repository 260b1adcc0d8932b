/*
 * Tests and splits path text character by character, without asking the file system.
 */
#include "platform/windows_path.h"

namespace zr8 {

bool isWindowsSeparator(char c) { return c == '\\' || c == '/'; }

bool startsWithDrive(std::string_view path)
{
    return path.size() >= 2 && ((path[0] >= 'a' && path[0] <= 'z') || (path[0] >= 'A' && path[0] <= 'Z')) &&
           path[1] == ':';
}

bool startsWithShare(std::string_view path)
{
    return path.size() >= 2 && isWindowsSeparator(path[0]) && isWindowsSeparator(path[1]);
}

bool isWindowsName(std::string_view part)
{
    if (part.empty() || part == "." || part == "..")
        return false;
    for (char c : part)
        if (static_cast<unsigned char>(c) < 32 || std::string_view("<>:\"|?*").find(c) != std::string_view::npos)
            return false;
    return true;
}

std::vector<std::string_view> windowsPathParts(std::string_view path)
{
    // The views point into the caller's text and are valid only as long as it is. "c:\stock\\cam1"
    // gives "c:", "stock" and "cam1".
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !isWindowsSeparator(path[end]))
            ++end;
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        // Steps over the separator; after the last part it gives size + 1, which ends the loop.
        start = end + 1;
    }
    return parts;
}

} // namespace zr8
