#pragma once
// The thumbnail of a hit: the first picture of the hit's minute, "root\dd-mm-yyyy\HH\dd-mm-yyyy-HH-MM.jpg",
// and the event's second within its minute, two ASCII digits in the ".dct" beside it.
#include <filesystem>
#include <optional>
#include <string>

inline constexpr std::size_t TailleMaxVignette = 500000;

// The recorder's path of the thumbnail (root cut to 200 characters).
std::string CheminVignette(const std::string& racine, const std::string& date, int heure, int minute);

// The picture's bytes (at most 500,000) read from this machine: through the drives folder when
// `disques` is given, else the usual drives root. Nothing when the path maps nowhere or the file
// cannot be read.
std::optional<std::string> LitVignette(const std::string& chemin, const std::filesystem::path& disques = {});

// The number spelt by the first two bytes of the ".dct" beside the picture, when that file is there.
std::optional<int> SecondeEvenement(const std::string& chemin, const std::filesystem::path& disques = {});
