#pragma once
// Pictures of a video made or decoded by ffmpeg, as the detector takes them: ffmpeg writes
// BGR frames top-down (rawvideo, bgr24); each becomes a bottom-up 24-bit picture behind its
// BMP header.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zr8::test {

using ImageBmp = std::vector<uint8_t>;

// The first nbImages pictures (every picture when nbImages is 0) of the input that the ffmpeg
// arguments name ({"-i", file} or {"-f", "lavfi", "-i", graph}), scaled to largeur x hauteur;
// the work file goes to dossier. Empty when ffmpeg is missing or fails.
std::vector<ImageBmp> ImagesClip(const std::vector<std::string>& entree, int largeur, int hauteur, int nbImages,
                                 const std::filesystem::path& dossier);

// Width and height of the first video stream of a file (ffprobe); nothing when unknown.
std::optional<std::pair<int, int>> TailleClip(const std::filesystem::path& clip, const std::filesystem::path& dossier);

} // namespace zr8::test
