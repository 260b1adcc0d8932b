#pragma once
// A program root for tests that run the settings program on the demo: the demo folder and the
// shipped language file copied into it (the demo configuration itself is written by the test).
// Header only: ZR8_SOURCE_DIR and ZR8_TEST_BIN_DIR are the test program's own definitions.
#include <filesystem>

namespace zr8::test {

inline void CopieRacineDemo(const std::filesystem::path& racine)
{
    namespace fs = std::filesystem;
    fs::copy(fs::path(ZR8_SOURCE_DIR) / "demo", racine, fs::copy_options::recursive);
    fs::create_directories(racine / "langue");
    fs::copy_file(fs::path(ZR8_TEST_BIN_DIR) / "langue" / "multilingue.xml", racine / "langue" / "multilingue.xml");
}

} // namespace zr8::test
