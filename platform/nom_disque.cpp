/*
 * Converts names between Windows-1252 and their UTF-8 form on disk. A lookup through entryOnDisk
 * can itself change the folder, because an entry found under its old bytes is renamed on the way.
 */
#include "platform/nom_disque.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

#include "platform/cp1252.h"

namespace fs = std::filesystem;

namespace zr8 {

namespace {

bool present(const fs::path& entry)
{
    // The link itself is examined, not its target, so a dangling symbolic link still counts as an
    // entry.
    std::error_code error;
    return fs::exists(fs::symlink_status(entry, error));
}

// Renames without ever replacing an entry that appeared meanwhile (another program migrating too).
bool renameNoReplace(const fs::path& from, const fs::path& to)
{
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

bool isAscii(std::string_view name)
{
    for (char c : name)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

fs::path nameOnDisk(std::string_view name) { return fs::path(cp1252ToUtf8(name)); }

fs::path entryOnDisk(const fs::path& folder, std::string_view name)
{
    const fs::path entry = folder / nameOnDisk(name);
    if (isAscii(name))
        return entry; // both spellings are the same
    if (present(entry))
        return entry;
    const fs::path legacy = folder / fs::path(std::string(name));
    // The last check covers a rename that failed because another program had just made the UTF-8
    // entry; the old path is returned only while that entry is still missing.
    if (!present(legacy) || renameNoReplace(legacy, entry) || present(entry))
        return entry;
    return legacy;
}

std::string windowsNameOfEntry(const fs::path& entryName)
{
    const std::string bytes = entryName.string();
    return isUtf8(bytes) ? utf8ToCp1252(bytes) : bytes;
}

} // namespace zr8
