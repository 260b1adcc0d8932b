#pragma once
// Times of day of the camera clients in whole seconds: seconds of the process's steady clock,
// so intervals between them never jump with the wall time.
#include <cstdint>

#include "platform/clock.h"

inline int32_t HeureSecondes()
{
    return static_cast<int32_t>(zr8::clock().nowMs() / 1000);
}
