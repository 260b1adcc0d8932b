/*
 * Folds and compares byte strings through foldByte alone, so the locale of the process has no
 * effect.
 */
#include "platform/casefold.h"

namespace zr8 {

std::string foldCase(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = char(foldByte(static_cast<unsigned char>(c)));
    return out;
}

int compareNoCase(std::string_view a, std::string_view b)
{
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        // Without the unsigned cast, accented bytes could sort before ASCII: 0xE9 must count as
        // 233, not -23.
        int x = foldByte(static_cast<unsigned char>(a[i]));
        int y = foldByte(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && compareNoCase(a, b) == 0;
}

} // namespace zr8
