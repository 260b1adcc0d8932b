#pragma once
// Where the dispatcher posts its messages: every top-level window of the PC, through the
// message bus in the program, through a recorder in tests.
#include <cstdint>

class Diffuseur {
public:
    virtual ~Diffuseur() = default;
    // Posts the message with the id this process registered; never waits for a handler.
    virtual void DiffuseMessage(uint32_t id, uint32_t wParam, uint32_t lParam) = 0;
};
