#pragma once
// The program behind a loopback socket, found through /proc: its process id and command line
// (a test case's program names the case in its --gtest_filter argument).
#include <cstdint>
#include <string>
#include <sys/types.h>

namespace zr8::test {

// The command line of the process holding the socket bound to 127.0.0.1:`port` (`udp` or TCP),
// or "" once that socket is gone.
std::string ProgrammeDuSocket(uint16_t port, bool udp);
// The command lines of the processes whose parent is `parent` (the tests ctest runs at the
// moment), "; "-separated: the suspects of a sender already gone.
std::string ProgrammesEnfants(pid_t parent);

} // namespace zr8::test
