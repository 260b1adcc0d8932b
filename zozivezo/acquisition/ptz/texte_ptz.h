#pragma once
// printf-style formatting of the PTZ paths and bodies into a std::string.
#include <string>

// The text of a format filled with its arguments (at most 511 characters).
std::string FormatePtz(const char* format, ...) __attribute__((format(printf, 1, 2)));
