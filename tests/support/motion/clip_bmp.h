#pragma once
// Pictures of a video made or decoded by ffmpeg, as the detector takes them: ffmpeg writes
// BGR frames top-down (rawvideo, bgr24); each becomes a bottom-up 24-bit picture behind its
// BMP header.
#include <cstdint>
#include <filesystem>
#include <functional>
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

// The same pictures handed one at a time to parImage, which may change them and answers false
// to stop; false when ffmpeg is missing or fails.
bool ParcourtClip(const std::vector<std::string>& entree, int largeur, int hauteur, int nbImages,
                  const std::filesystem::path& dossier, const std::function<bool(ImageBmp&)>& parImage);

// Runs a program to its end: a bare name is looked up beside the executable, then in PATH.
// False when it cannot be started.
bool ExecuteJusquAuBout(const std::filesystem::path& programme, const std::vector<std::string>& arguments);

// Width and height of the first video stream of a file (ffprobe); nothing when unknown.
std::optional<std::pair<int, int>> TailleClip(const std::filesystem::path& clip, const std::filesystem::path& dossier);

} // namespace zr8::test
