#include "platform/recorder_path.h"

#include <cstdlib>

#include "platform/casefold.h"
#include "platform/cp1252.h"
#include "platform/folders.h"

namespace fs = std::filesystem;

namespace zr8 {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool isDriveLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A part that Windows would take as a name of its folder.
bool admittedPart(std::string_view part)
{
    if (part == "..")
        return false;
    for (char c : part) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 32 || std::string_view("<>:\"|?*").find(c) != std::string_view::npos)
            return false;
    }
    return true;
}

// `base` followed by the parts between separators, each found without regard to case; empty
// and "." parts are left out. Nothing when a part is refused.
std::optional<fs::path> appendParts(fs::path base, std::string_view text, std::size_t* count)
{
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = start;
        while (end < text.size() && !isSeparator(text[end]))
            ++end;
        const std::string_view part = text.substr(start, end - start);
        if (!part.empty() && part != ".") {
            if (!admittedPart(part))
                return std::nullopt;
            base = entryNoCase(base, part);
            ++*count;
        }
        start = end + 1;
    }
    return base;
}

} // namespace

fs::path recorderDrivesRoot()
{
    const char* own = std::getenv("ZR8_DRIVES");
    if (own && *own)
        return fs::path(own);
    return programFolder() / "drives";
}

fs::path entryNoCase(const fs::path& folder, std::string_view name)
{
    const fs::path exact = folder / cp1252ToUtf8(name);
    std::error_code error;
    if (fs::exists(fs::symlink_status(exact, error)))
        return exact;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error))
        if (equalsNoCase(utf8ToCp1252(it->path().filename().string()), name))
            return it->path();
    return exact;
}

std::optional<fs::path> localPathOfRecorderPath(std::string_view recorderPath, const fs::path& root)
{
    std::string mount;
    std::string_view rest;
    const std::string_view p = recorderPath;
    if (p.size() >= 2 && isDriveLetter(p[0]) && p[1] == ':') {
        if (p.size() > 2 && !isSeparator(p[2]))
            return std::nullopt; // "c:name" is relative to the drive's current folder
        mount.assign(1, static_cast<char>(foldByte(static_cast<unsigned char>(p[0]))));
        rest = p.substr(2);
    } else if (p.size() >= 2 && isSeparator(p[0]) && isSeparator(p[1])) {
        mount = "unc";
        rest = p.substr(2);
    } else {
        return std::nullopt;
    }
    std::size_t count = 0;
    auto local = appendParts(entryNoCase(root, mount), rest, &count);
    if (mount == "unc" && count < 2) // a share needs its server and its name
        return std::nullopt;
    return local;
}

std::optional<fs::path> localPathOfRecorderPath(std::string_view recorderPath)
{
    return localPathOfRecorderPath(recorderPath, recorderDrivesRoot());
}

std::optional<fs::path> localPathUnder(const fs::path& base, std::string_view relative)
{
    std::size_t count = 0;
    auto local = appendParts(base, relative, &count);
    if (count == 0)
        return std::nullopt;
    return local;
}

} // namespace zr8
