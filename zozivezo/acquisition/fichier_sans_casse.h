#pragma once
// Files shipped from Windows are named without regard to case: finds a file of a folder
// by its name folded the Windows-1252 way.
#include <filesystem>
#include <string>

// The exact path when it exists, else the first entry of the folder whose name equals nom
// without regard to case, else the exact path (which then fails to open).
// A name that is not a plain file name (a separator, "." or "..") gives an empty path.
std::filesystem::path FichierSansCasse(const std::filesystem::path& dossier, const std::string& nom);
