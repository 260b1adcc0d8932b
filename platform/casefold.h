#pragma once
// Comparisons "without regard to case" over Windows-1252 bytes, the same in every program:
// A-Z and the accented capitals C0-DE (but D7, the multiplication sign) fold to their small forms.
#include <string>
#include <string_view>

namespace zr8 {

constexpr unsigned char foldByte(unsigned char b)
{
    if (b >= 'A' && b <= 'Z')
        return b + 32;
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7)
        return b + 32;
    return b;
}

// The inverse: the small forms of those letters to their capitals; every other byte stays.
constexpr unsigned char upperByte(unsigned char b)
{
    if (b >= 'a' && b <= 'z')
        return b - 32;
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7)
        return b - 32;
    return b;
}

std::string foldCase(std::string_view s);
// <0, 0, >0 like strcmp over folded bytes (unsigned).
int compareNoCase(std::string_view a, std::string_view b);
bool equalsNoCase(std::string_view a, std::string_view b);

} // namespace zr8
