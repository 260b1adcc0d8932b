#pragma once
// The version block a program file carries (the build embeds it, see cmake/BlocVersion.cmake):
// a list of entries, each a path ("\StringFileInfo\040c04e4\FileVersion") and its text, both
// ending with a NUL. Texts are Windows-1252.
#include <optional>
#include <string>
#include <string_view>

namespace zr8 {

// The running program's block; empty when the program carries none.
std::string_view blocVersionProgramme();

// The text stored under `chemin` in `bloc`; nothing when no entry has that path. An entry cut
// short by the end of the block is not an entry.
std::optional<std::string> valeurBlocVersion(std::string_view bloc, std::string_view chemin);

} // namespace zr8
