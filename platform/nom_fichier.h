#pragma once
// File names made from labels ("label.bmp", "label.ref"), the same in every program. The name
// keeps the label's Windows-1252 bytes but can never leave its folder.
#include <optional>
#include <string>
#include <string_view>

namespace zr8 {

// The label followed by the extension, with every path separator ('\\', '/') and NUL byte
// replaced by '_'; nullopt when the name would be empty, "." or "..".
std::optional<std::string> fileNameFromLabel(std::string_view label, std::string_view extension = {});

// True for a name that stays in its folder: not empty, not "." or "..", no separator, no NUL.
bool isPlainFileName(std::string_view name);

} // namespace zr8
