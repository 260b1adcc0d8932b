/*
 * Compares two labels and returns -1, 0 or 1. One template walks both texts and passes each byte
 * through a fold: the identity for the exact order, a capitals table built at compile time for the
 * other.
 */
#include "libs/store/tables/comparaison_textes.h"

#include <array>
#include <cstdint>

#include "platform/casefold.h"

namespace zr8 {

namespace {

// The capital of a small letter (the byte 32 below it that folds to it), any other byte as is.
constexpr std::array<uint8_t, 256> tableMajuscules()
{
    std::array<uint8_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
        t[b] = uint8_t(b);
        // Bytes below 0x60 stay as they are, and b - 32 is not computed for them. Above, 'a'
        // (0x61) becomes 0x41, while 0xF7 stays because 0xD7 does not fold to it.
        if (b >= 0x60 && b != foldByte(uint8_t(b - 32)))
            continue;
        if (b >= 0x60)
            t[b] = uint8_t(b - 32);
    }
    return t;
}

constexpr std::array<uint8_t, 256> Majuscules = tableMajuscules();
static_assert(Majuscules['a'] == 'A' && Majuscules[0xE9] == 0xC9 && Majuscules['`'] == '`');
static_assert(Majuscules[0xF7] == 0xF7 && Majuscules[0xFF] == 0xFF && Majuscules['_'] == '_');

template <class Pli> int compare(std::string_view a, std::string_view b, Pli pli)
{
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        int x = pli(uint8_t(a[i]));
        int y = pli(uint8_t(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    // With an equal common part the shorter text comes first: "Cam" before "Cam1".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

int compareTexte(std::string_view a, std::string_view b)
{
    return compare(a, b, [](uint8_t c) { return c; });
}

int compareTexteSansCasse(std::string_view a, std::string_view b)
{
    return compare(a, b, [](uint8_t c) { return Majuscules[c]; });
}

} // namespace zr8
