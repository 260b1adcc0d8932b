#pragma once
// A whole file read as bytes, the same way in every program.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zr8 {

// The file's bytes; nothing when it cannot be opened or read whole (a folder, a read error).
std::optional<std::string> readFileBytes(const std::filesystem::path& file);

// Writes every byte to the descriptor, going on after an interrupted or partial write; false on
// an error (a negative descriptor included) or a write that writes nothing.
bool writeAll(int fd, std::string_view bytes);

} // namespace zr8
