#pragma once
// ffmpeg's outputs kept once for the whole build tree. Many test programs make the same small
// test-pattern streams in the process of every test case, and each start of ffmpeg costs most of
// a processor second. A run given the same arguments over the same inputs (lavfi sources, or
// files of the same bytes) takes the kept output instead.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace codec_test {

using LanceurFfmpeg = std::function<bool(const std::vector<std::string>& arguments)>;

// The key of a run whose last argument is its only output, a file, and whose inputs are lavfi
// sources or files; none for any other run (a stream or pipe output, another file named).
std::optional<std::string> CleFfmpeg(const std::vector<std::string>& arguments);

// Makes `fichier` with `lance` (ffmpeg's `arguments`, whose last one, the output, is replaced)
// unless it is there: under a name of this process's own first, then renamed, so that a program
// reading it meanwhile sees it whole. true when it is there.
bool FichierUneFois(const std::vector<std::string>& arguments, const std::filesystem::path& fichier,
                    const LanceurFfmpeg& lance);

// The output of `arguments` (ffmpeg's arguments, the output file last) at that last path: copied
// from the cache folder, or made there by `lance` first. A run without a key is launched as is.
// true when the output is there.
bool FfmpegEnCache(const std::vector<std::string>& arguments, const std::filesystem::path& dossierCache,
                   const LanceurFfmpeg& lance);

} // namespace codec_test
