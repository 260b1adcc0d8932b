#pragma once
// A whole file read as bytes, the same way in every program.
#include <filesystem>
#include <optional>
#include <string>

namespace zr8 {

// The file's bytes; nothing when it cannot be opened or read whole (a folder, a read error).
std::optional<std::string> readFileBytes(const std::filesystem::path& file);

} // namespace zr8
