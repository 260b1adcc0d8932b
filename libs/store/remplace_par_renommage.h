#pragma once
// Replacing a file that other programs read, with a rename step that callers can choose: the new
// content goes to a temporary file with a unique name in the same folder, is flushed to disk,
// then renamed over the old file. The old file is never deleted first, so a reader sees either
// the old or the new content, and a failed rename leaves the old file whole.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The rename step (std::rename when empty); tests give one that fails.
using Renommage = std::function<int(const char* de, const char* vers)>;

// Writes `octets` as the new content of `cible`. The new file keeps the mode of the old one
// (read and write for everyone, less the umask, when there was none). False on any failure,
// with errno set; the old file is then untouched and no temporary file remains.
bool RemplaceParRenommage(const std::filesystem::path& cible, std::string_view octets,
                          const Renommage& renomme = {});

// Writes `octets` into a new temporary file beside `cible` (flushed, with the mode the target
// would get) without putting it in place; its path, or nothing (errno set).
std::optional<std::string> EcritTemporaire(const std::filesystem::path& cible, std::string_view octets);

// Flushes a folder's entries (the renames and removals made in it) to disk; false on failure.
bool SynchroniseDossier(const std::filesystem::path& dossier);
