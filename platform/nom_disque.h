#pragma once
// Names on this disk. Records and peers keep names in Windows-1252 ("CAF\xC9"); a file or folder
// this machine makes from such a name is named in UTF-8 ("CAFÉ"), so that listings and file
// managers show it. Every program goes through these functions, so they all find the same entry.
// Earlier versions named entries with the Windows-1252 bytes themselves: such an entry is found
// and renamed once to its UTF-8 name.
#include <filesystem>
#include <string>
#include <string_view>

namespace zr8 {

// The name on this disk of a Windows-1252 name (a plain name, no separator).
std::filesystem::path nameOnDisk(std::string_view name);

// folder / nameOnDisk(name). When that entry is missing and one named with the Windows-1252
// bytes of `name` is there, that one is first renamed to the UTF-8 name (never over an existing
// entry); when it cannot be renamed, its own path is returned so that it is still found.
std::filesystem::path entryOnDisk(const std::filesystem::path& folder, std::string_view name);

// The Windows-1252 name of an entry found on disk: a UTF-8 name converted, a name of an earlier
// version (not UTF-8) kept as its bytes.
std::string windowsNameOfEntry(const std::filesystem::path& entryName);

} // namespace zr8
