/*
 * Converts between Windows-1252 and UTF-8 one character at a time. One table serves both
 * directions. A single lenient decoder feeds the conversion to bytes, the search for an unmappable
 * character and the strict check, which adds its own tests for the forms that the decoder lets
 * through.
 */
#include "platform/cp1252.h"

#include <algorithm>
#include <cstdint>

namespace zr8 {

namespace {

// Code points of bytes 0x80 to 0x9F; the others equal their byte value.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t codePoint(unsigned char b)
{
    return (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char32_t(b);
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        // Three bytes are enough, as the largest code point in the table is 0x2122. The euro sign
        // 0x20AC becomes E2 82 AC.
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::optional<char> byteOf(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // U+0081 is found in the table and gives byte 0x81 back, but U+0080 is not there, since byte
    // 0x80 is the euro sign.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return char(0x80 + i);
    return std::nullopt;
}

char toByte(char32_t c) { return byteOf(c).value_or('?'); }

// Decodes one UTF-8 sequence at s[i]; advances i. Returns U+FFFD for invalid input.
char32_t decodeUtf8(std::string_view s, size_t& i)
{
    unsigned char b = s[i++];
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0)
        return 0xFFFD;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so it starts the next one: C3 41
        // gives U+FFFD and then 'A'.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) >> 6) != 2)
            return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

} // namespace

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (unsigned char b : bytes)
        appendUtf8(out, codePoint(b));
    return out;
}

std::string utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();)
        out += toByte(decodeUtf8(utf8, i));
    return out;
}

std::optional<char32_t> firstWithoutCp1252(std::string_view utf8)
{
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = decodeUtf8(utf8, i);
        if (!byteOf(c))
            return c;
    }
    return std::nullopt;
}

bool isUtf8(std::string_view bytes)
{
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000}; // below: an overlong form
    for (size_t i = 0; i < bytes.size();) {
        const unsigned char b = bytes[i];
        // C0 and C1 could only begin overlong forms, and F5 and above only values past U+10FFFF,
        // so they are refused as lead bytes.
        const int extra = b < 0x80 ? 0 : (b >= 0xC2 && b <= 0xDF) ? 1 : (b >= 0xE0 && b <= 0xEF) ? 2
                                                                     : (b >= 0xF0 && b <= 0xF4) ? 3 : -1;
        if (extra < 0 || bytes.size() - i <= size_t(extra))
            return false;
        const size_t start = i;
        const char32_t c = decodeUtf8(bytes, i);
        // The decoder advances less than the full length when it stops early, which tells a broken
        // sequence from a real U+FFFD, written EF BF BD.
        if (i - start != size_t(extra) + 1 || c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
    }
    return true;
}

std::string utf8OrCp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        // For a last line without '\n', find gives npos and min picks the last byte: "ab" gives 1
        // + 1 = 2. The loop condition keeps size() - 1 from wrapping.
        const size_t end = std::min(bytes.find('\n'), bytes.size() - 1) + 1; // the line end included
        const std::string_view line = bytes.substr(0, end);
        out += isUtf8(line) ? std::string(line) : cp1252ToUtf8(line);
        bytes.remove_prefix(end);
    }
    return out;
}

} // namespace zr8
