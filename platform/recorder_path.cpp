/*
 * Maps Windows path texts onto a local folder tree and back. The forward way takes off the drive
 * or share prefix, then appendParts checks each remaining part and entryNoCase looks it up in the
 * folder reached so far. The reverse way compares the two paths as text and rebuilds the prefix
 * from the first parts below the root.
 */
#include "platform/recorder_path.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "platform/casefold.h"
#include "platform/folders.h"
#include "platform/nom_disque.h"
#include "platform/windows_path.h"

namespace fs = std::filesystem;

namespace zr8 {

namespace {

// `base` followed by the parts between separators, each found without regard to case; empty
// and "." parts are left out. Nothing when a part is refused.
std::optional<fs::path> appendParts(fs::path base, std::string_view text, std::size_t* count)
{
    for (std::string_view part : windowsPathParts(text)) {
        if (part == ".")
            continue;
        // Checked before the part is joined to base: the refusal of ".." rests on this.
        if (!isWindowsName(part))
            return std::nullopt;
        base = entryNoCase(base, part);
        ++*count;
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
    const fs::path exact = entryOnDisk(folder, name);
    std::error_code error;
    // symlink_status does not follow links, so a dangling link still counts as an existing entry.
    if (fs::exists(fs::symlink_status(exact, error)))
        return exact;
    // A missing or unreadable folder sets error and skips the loop, so a path that does not exist
    // yet still maps to its exact spelling.
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error))
        if (equalsNoCase(windowsNameOfEntry(it->path().filename()), name))
            return it->path();
    return exact;
}

std::optional<fs::path> localPathOfRecorderPath(std::string_view recorderPath, const fs::path& root)
{
    std::string mount;
    std::string_view rest;
    const std::string_view p = recorderPath;
    if (startsWithDrive(p)) {
        if (p.size() > 2 && !isWindowsSeparator(p[2]))
            return std::nullopt; // "c:name" is relative to the drive's current folder
        mount.assign(1, static_cast<char>(foldByte(static_cast<unsigned char>(p[0]))));
        rest = p.substr(2);
    } else if (startsWithShare(p)) {
        mount = "unc";
        // "\\srv\share\a" leaves "srv\share\a", which counts 3 parts; "\\srv" counts 1 and is
        // refused below.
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

std::optional<std::string> recorderPathOfLocalPath(const fs::path& local, const fs::path& root)
{
    // Normalised as text, without resolving links. A path outside the root then starts with ".."
    // and the root itself gives ".", both refused in the loop.
    const fs::path relative = fs::absolute(local).lexically_normal().lexically_relative(
        fs::absolute(root).lexically_normal());
    std::vector<std::string> parts;
    for (const fs::path& part : relative) {
        std::string name = windowsNameOfEntry(part);
        if (name.empty() || name == "." || name == ".." || !isWindowsName(name))
            return std::nullopt;
        parts.push_back(std::move(name));
    }
    if (parts.empty())
        return std::nullopt;
    std::string text;
    // Index of the first part not yet in the prefix: 1 after a drive letter, 3 after "unc", server
    // and share.
    std::size_t first = 1;
    if (parts[0].size() == 1 && std::isalpha(static_cast<unsigned char>(parts[0][0]))) {
        text = parts[0] + ":";
    } else if (parts[0] == "unc" && parts.size() >= 3) {
        text = "\\\\" + parts[1] + "\\" + parts[2];
        first = 3;
    } else {
        return std::nullopt;
    }
    // <root>/c has a single part; a bare "c:" would mean the drive's current folder, so the text
    // becomes "c:\".
    if (first == parts.size() && first == 1)
        return text + "\\";
    for (std::size_t i = first; i < parts.size(); ++i)
        text += "\\" + parts[i];
    return text;
}

std::optional<std::string> recorderPathOfLocalPath(const fs::path& local)
{
    return recorderPathOfLocalPath(local, recorderDrivesRoot());
}

} // namespace zr8
