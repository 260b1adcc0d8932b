#pragma once
// The program's parameters, without the program's name and the options the application object
// has taken, as the programs' texts are kept (Windows-1252).
#include <string>
#include <vector>

namespace zr8 {

std::vector<std::string> argumentsProgramme();

} // namespace zr8
