#pragma once
// The streams of the scanner benchmark, encoded once by ffmpeg and kept in the build folder.
#include <filesystem>

#include "tests/support/ffmpeg/fixtures_ffmpeg.h"

// A camera-like stream (720p test pattern with sensor noise, one key picture a second, no B
// pictures) of the given codec arguments and container; empty when ffmpeg failed.
codec_test::Octets FluxCamera(const char* nom, const std::vector<std::string>& codec, const std::string& format);

// A 1080p H.264 camera stream of ten seconds, as a file for ffmpeg to read too.
std::filesystem::path FluxH264_1080p();
