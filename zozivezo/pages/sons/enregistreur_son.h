#pragma once
// The outside sound recorder "sndrec32.exe", started on a sound file and not waited for.
#include <filesystem>
#include <string>

// Starts the recorder found beside the executable or in PATH with `fichier` as its one
// argument, in `dossierTravail`. Whether it could be started is not reported.
void LanceEnregistreurSon(const std::string& fichier, const std::filesystem::path& dossierTravail);
