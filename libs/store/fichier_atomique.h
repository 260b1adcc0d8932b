#pragma once
// Replacing a file that other programs read (see remplace_par_renommage.h): the bytes go to a
// temporary file with a unique name in the same folder, are flushed to disk, and the temporary
// file is renamed over the old one.
// A reader sees the old file or the new one, never a part; on failure the old file is untouched.
#include <filesystem>
#include <string>

// False (and no temporary file left) when any step failed.
bool RemplaceFichier(const std::filesystem::path& fichier, const std::string& contenu);

// Copies a file the same way; false when the source cannot be read or the copy failed.
bool CopieFichierRemplace(const std::filesystem::path& source, const std::filesystem::path& destination);
