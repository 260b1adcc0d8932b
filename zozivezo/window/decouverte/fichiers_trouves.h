#pragma once
// The files other finders leave in the work folder, merged into the discovery list:
// "huatu.txt" (written by the multicast probe thread, deleted after each merge) and
// "Trovalux.txt" (written by the side tool, kept).
#include <filesystem>
#include <functional>
#include <string>

// Tells whether a MAC text is listed already; adds a line to the list.
struct ListeCible {
    std::function<bool(const std::string& mac)> dejaListee;
    std::function<void(const std::string& ligne)> ajoute;
};

// Lines of at least 79 characters (after their line end) whose 17 characters at the MAC
// column are not listed are added; then the file is deleted. The number of lines added.
int FusionneHuatu(const std::filesystem::path& fichier, const ListeCible& liste);
// Non-empty lines whose MAC column (cut at its first blank) is not listed are added; the file
// is kept. The number of lines added (0 without the file).
int FusionneTrovalux(const std::filesystem::path& fichier, const ListeCible& liste);
