#pragma once
// The ports the programs use by default on this machine: those of a new recorder record (the
// demo's recorder keeps them), the viewer's, the settings program's and the demo's own. A test
// that reaches one of them would reach a user's running program.
#include <cstdint>
#include <string>
#include <vector>

namespace zr8::test {

struct PortSurveille {
    uint16_t port;
    std::string usage;
};

std::vector<PortSurveille> PortsSurveilles();

} // namespace zr8::test
