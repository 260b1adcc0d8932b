#pragma once
// Number parsing with the 32-bit behaviour of the original platform.
#include <cstdint>
#include <optional>
#include <string_view>

namespace zr8 {

// Like atol on a 32-bit long: leading blanks, optional sign, digits up to the first other
// character; 0 when there are none; saturates at the 32-bit limits instead of overflowing.
int32_t atol32(std::string_view s);
// A whole text holding a decimal integer (optional sign); nullopt when it is anything else
// or does not fit in 32 bits.
std::optional<int32_t> parseInt32(std::string_view s);

} // namespace zr8
