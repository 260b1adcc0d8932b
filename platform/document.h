#pragma once
// Opening a document with the desktop's opener, "xdg-open", started with the file as its only
// argument, never through a shell.
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/process.h"

namespace zr8 {

// Starts the opener (looked up in `beside`, the executable's folder unless given, then in PATH)
// on `document` in `workFolder`. None when the opener is missing or could not be started.
std::unique_ptr<ChildProgram> openDocument(const std::filesystem::path& document,
                                           const std::optional<std::filesystem::path>& beside = std::nullopt,
                                           const std::filesystem::path& workFolder = {});

} // namespace zr8
