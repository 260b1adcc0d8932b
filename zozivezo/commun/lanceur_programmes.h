#pragma once
// The settings program's launcher of other programs (links, tools, a device's test sound), for
// the window and its pages. Programs start with an argument vector, never through a shell.
#include <functional>
#include <string>
#include <vector>

// Starts argv[0] (looked up beside the executable, then in PATH) with the other words as its
// arguments, in the program's work folder; false when it could not be started.
using LanceurProgramme = std::function<bool(const std::vector<std::string>& argv)>;
// The launcher of the links and tools; tests replace it. Set back to the default with nullptr.
void FixeLanceurLiens(LanceurProgramme lanceur);
// Starts argv through that launcher, without waiting; false when it could not be started.
bool LanceProgramme(const std::vector<std::string>& argv);
