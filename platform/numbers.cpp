/*
 * Two decimal parsers that accumulate in 64 bits and narrow only once the value is known to fit:
 * atol32 clamps and stops at the first other character, parseInt32 refuses the text.
 */
#include "platform/numbers.h"

#include <cctype>

namespace zr8 {

int32_t atol32(std::string_view s)
{
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    int64_t value = 0;
    // The negative side reaches one further, as -2147483648 fits in 32 bits.
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = value * 10 + (s[i] - '0');
        // Clamping at each digit also keeps the 64-bit product from overflowing, however long the
        // text.
        if (value > limit)
            value = limit;
    }
    return int32_t(negative ? -value : value);
}

std::optional<int32_t> parseInt32(std::string_view s)
{
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    if (i == s.size())
        return std::nullopt;
    int64_t value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return std::nullopt;
        value = value * 10 + (s[i] - '0');
        // 2147483648 passes here because a minus sign makes it valid; without one, the check after
        // the loop refuses it.
        if (value > 2147483648LL)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        return std::nullopt;
    return int32_t(value);
}

} // namespace zr8
