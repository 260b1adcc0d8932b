#pragma once
// Paths stored in records are the recorder's Windows text ("c:\zr8\general.csv",
// "\\serveur\partage\general.csv"), kept as written. This is the one place where such a text
// becomes a path of this machine: the recorder's drives and shares live under one root folder,
//   "x:\a\b"               -> <root>/x/a/b      (the drive letter in lower case)
//   "\\server\share\a\b"   -> <root>/unc/server/share/a/b
// and a mapped path can never leave that root. The recorder's file system ignores case: a part
// that names an existing entry of its folder without regard to case (Windows-1252 folding) is
// taken with the entry's own spelling, so "C:\ZR8\General.csv" and "c:\zr8\general.csv" reach
// the same file. Parts are Windows-1252 bytes; on this machine they are named in UTF-8
// (platform/nom_disque.h: an entry of an earlier version's Windows-1252 name is renamed once).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zr8 {

// $ZR8_DRIVES when set, else <program folder>/drives.
std::filesystem::path recorderDrivesRoot();

// The local path of a recorder path under `root`. Nothing for a path that is relative, has no
// drive or share, or holds a ".." part, a control character or a character Windows refuses in
// a name. Empty and "." parts are skipped; both separators are accepted.
std::optional<std::filesystem::path> localPathOfRecorderPath(
    std::string_view recorderPath, const std::filesystem::path& root);
// The same under recorderDrivesRoot().
std::optional<std::filesystem::path> localPathOfRecorderPath(std::string_view recorderPath);

// The inverse: the recorder text of a local path under `root` ("<root>/c/zr8/a.csv" ->
// "c:\zr8\a.csv", "<root>/unc/srv/share/a" -> "\\srv\share\a"). Nothing for a path outside
// the root, under no drive letter or share, or with a part that Windows refuses in a name.
std::optional<std::string> recorderPathOfLocalPath(const std::filesystem::path& local,
                                                   const std::filesystem::path& root);
// The same under recorderDrivesRoot().
std::optional<std::string> recorderPathOfLocalPath(const std::filesystem::path& local);

// A relative recorder text ("sous-dossier\fichier.txt") as a path under `base`, each part found
// without regard to case as above. Nothing when a part is refused (as above) or the text has
// no part at all.
std::optional<std::filesystem::path> localPathUnder(const std::filesystem::path& base, std::string_view relative);

// The entry of `folder` named `name` (Windows-1252) exactly, else the first one whose name is
// the same without regard to case, else folder/name as given. `name` must be a plain name.
std::filesystem::path entryNoCase(const std::filesystem::path& folder, std::string_view name);

} // namespace zr8
