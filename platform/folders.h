#pragma once
// Where the programs find their files: the program's folder (DONNEES, DEVICES, traces),
// the runtime folder (locks, the message bus) and the private work folder.
#include <filesystem>
#include <optional>
#include <string>

namespace zr8 {

// Name of the running executable without its folder ("zozivezo").
std::string programName();
// $ZR8_ROOT when set, else the folder of the executable.
std::filesystem::path programFolder();
// $ZR8_RUNTIME_DIR, else $XDG_RUNTIME_DIR/zr8, else /tmp/zr8-<uid>; created with mode 0700.
// Empty (with the reason in *error) when it cannot be created or another user owns it.
std::optional<std::filesystem::path> runtimeFolder(std::string* error = nullptr);
// <runtime folder>/work, created when missing; the working directory of started programs.
std::optional<std::filesystem::path> workFolder(std::string* error = nullptr);
// Creates a private folder (mode 0700); refuses one that another user owns.
bool ensurePrivateFolder(const std::filesystem::path& folder, std::string* error = nullptr);

} // namespace zr8
