#pragma once
// Orders of the record labels: byte by byte as unsigned characters, to the first difference or
// the end of the shorter text (the end being a NUL, the smallest byte).
#include <string_view>

namespace zr8 {

// Exact bytes (plate texts).
int compareTexte(std::string_view a, std::string_view b);
// Without regard to case: both characters are taken in their capital form first, with the
// letters of platform/casefold.h (A-Z and the accented letters of Windows-1252), so that
// "Cam_1" sorts after "CamA" as it does with capitals.
int compareTexteSansCasse(std::string_view a, std::string_view b);

} // namespace zr8
