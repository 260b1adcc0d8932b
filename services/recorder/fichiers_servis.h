#pragma once
// Which files the stand-in hands out on a one-shot request: a recorder path (Windows text) that
// lies below the storage root of one of its cameras, compared without regard to case, mapped
// under its drives folder, and naming a regular file there. A path with a ".." part, relative,
// or outside every root is refused; so is a root that is a whole drive or share.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FichierServi {
    std::optional<std::filesystem::path> local; // nothing: refused or missing
    std::string motif;                          // why not, for the log
};

// True when the recorder path lies below (or is) one of the roots, none of them a whole drive
// or share, and holds no ".." part.
bool SousUneRacineServie(std::string_view cheminEnregistreur, const std::vector<std::string>& racines);

FichierServi TrouveFichierServi(std::string_view cheminEnregistreur, const std::vector<std::string>& racines,
                                const std::filesystem::path& disques);

// True for a recorded minute's video (".mp4", ".mjp", ".264", ".364", in any case).
bool EstFichierMinute(const std::filesystem::path& fichier);
