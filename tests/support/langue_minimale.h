#pragma once
// The smallest language file the settings window loads ("langue/multilingue.xml" of a root):
// tests of the window that do not look at its texts give it this one.
#include <filesystem>

#include "support/temp_folder.h"

namespace zr8::test {

inline void EcritLangueMinimale(const std::filesystem::path& racine)
{
    std::filesystem::create_directories(racine / "langue");
    writeFile(racine / "langue" / "multilingue.xml", "<langues/>");
}

} // namespace zr8::test
