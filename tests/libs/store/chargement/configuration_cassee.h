#pragma once
// A configuration with one broken reference of every kind that the load repairs, written byte by
// byte: the tests load it, and the generator program writes it under a demo root.
#include <array>
#include <cstdint>
#include <filesystem>

namespace zr8::test {

// Writes the 14 parameter files, a committed "filemanager.txt" and one thumbnail into `donnees`.
void EcritConfigurationCassee(const std::filesystem::path& donnees);

// The repairs the load makes on it, in the order of the journal report.
inline constexpr std::array<int32_t, 12> CorrectionsConfigurationCassee = {1, 1, 1, 3, 1, 1, 2, 1, 1, 1, 1, 1};

} // namespace zr8::test
