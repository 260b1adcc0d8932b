#pragma once
// The live child processes of a process, found in /proc by their command name.
#include <string>
#include <sys/types.h>
#include <vector>

namespace zr8::test {

struct ProcessusEnfant {
    pid_t pid;
    std::vector<std::string> arguments; // its command line, the program first
};

// The live (not zombie) children of `parent` whose command name is `nom`. A process takes its new
// name during exec before its arguments are in place (its command line reads empty until then):
// it counts once both are there.
std::vector<ProcessusEnfant> enfantsNommes(pid_t parent, const std::string& nom);

// True while the process runs (a zombie has ended).
bool processusVivant(pid_t pid);

} // namespace zr8::test
