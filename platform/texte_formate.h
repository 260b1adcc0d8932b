#pragma once
// printf-style formatting into a std::string, for the protocol texts built from fixed formats.
#include <cstdarg>
#include <string>

namespace zr8 {

// The text of a format filled with its arguments (at most 511 characters); empty on a bad format.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatTextV(const char* format, va_list arguments);

} // namespace zr8
