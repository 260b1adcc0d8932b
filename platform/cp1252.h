#pragma once
// Windows-1252 texts (records, files, datagrams) to and from UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace zr8 {

// Every byte maps; the five bytes Windows leaves undefined map to U+0081 and its siblings.
std::string cp1252ToUtf8(std::string_view bytes);
// Characters with no Windows-1252 byte become '?'; invalid UTF-8 bytes become '?'.
std::string utf8ToCp1252(std::string_view utf8);
// The first character of `utf8` that has no Windows-1252 byte (U+FFFD for an invalid sequence);
// nothing when utf8ToCp1252 would keep every character.
std::optional<char32_t> firstWithoutCp1252(std::string_view utf8);
// True when `bytes` is well-formed UTF-8 (no overlong form, no surrogate, nothing past U+10FFFF).
bool isUtf8(std::string_view bytes);
// Text for people (a journal) read back from a file written now in UTF-8 or by an earlier
// version in Windows-1252, as UTF-8: each line that is well-formed UTF-8 is kept, any other is
// read as Windows-1252, so that old and new lines of one file are each read right.
std::string utf8OrCp1252ToUtf8(std::string_view bytes);
// A literal of the source (UTF-8) as the Windows-1252 text the programs keep: ansi("Début").
inline std::string ansi(std::string_view utf8) { return utf8ToCp1252(utf8); }

} // namespace zr8
