#pragma once
// The user's settings file, where values that a Windows program keeps in the registry go: one
// INI file in the user's configuration folder, one section per registry key.
#include <filesystem>
#include <optional>

namespace zr8 {

// $XDG_CONFIG_HOME/zr8/zr8.ini, else $HOME/.config/zr8/zr8.ini; nullopt when neither variable
// holds an absolute path. The folder is not created here.
std::optional<std::filesystem::path> userSettingsFile();

} // namespace zr8
