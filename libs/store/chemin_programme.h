#pragma once
// A file named by a user in the program's own settings (the INI), as a path of this machine:
//   "x:\dir\file" or "\\server\share\file"  -> through the recorder-path mapping (drives root)
//   "/dir/file"                             -> this machine's absolute path, as written
//   anything else                           -> relative to the program's folder
// A relative text can never leave the program's folder: a ".." part, a control character or a
// character Windows refuses in a name gives nothing. Texts are Windows-1252 bytes.
#include <filesystem>
#include <optional>
#include <string_view>

// The path, or nothing when the text is empty or refused.
std::optional<std::filesystem::path> CheminFichierProgramme(std::string_view texte,
                                                            const std::filesystem::path& repProgramme);
