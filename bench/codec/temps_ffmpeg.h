#pragma once
// Timings of reference programs for the benchmarks: ffmpeg's own decode of a stream.
#include <filesystem>
#include <string>
#include <vector>

namespace zr8::bench {

// True in ctest's smoke run of a benchmark (ZR8_BENCH_SHORT=1), which only shows that it runs.
bool Courte();

// Each timing is the best of this many runs: three, one in the smoke run.
int Essais();

// Runs a program found in PATH and waits for it; true on exit 0.
bool Lance(const std::string& programme, const std::vector<std::string>& arguments);

// Seconds ffmpeg -threads 1 takes to decode the stream's first images pictures (0: all) to BGR
// frames written nowhere.
double TempsFfmpeg(const std::filesystem::path& fichier, int images);

} // namespace zr8::bench
