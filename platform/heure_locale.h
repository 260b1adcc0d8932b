#pragma once
// The current local time as text, formatted as strftime formats it ("%d/%m/%Y %H:%M:%S").
#include <string>

namespace zr8 {

std::string localTimeText(const char* format);

} // namespace zr8
