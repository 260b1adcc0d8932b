#pragma once
// The removable volumes a look is imported from and exported to: the mounted volumes whose block
// device the kernel marks removable. Each volume's folder stands for a drive's root.
#include <filesystem>
#include <string>
#include <vector>

struct VolumeAmovible {
    std::filesystem::path Dossier; // the mount point
    std::string Libelle;           // "<mount point> (<volume name>)", Windows-1252
};

// The mounted removable volumes, in the order the system lists them.
std::vector<VolumeAmovible> VolumesAmovibles();
// "<dossier> (<name cut to 100>)".
std::string LibelleVolume(const std::filesystem::path& dossier, const std::string& nom);
