#pragma once
// The one time base of the event marks of a pane and of a plan's icons (motion, external alarm,
// objects, zones, counter, plan icon): whole seconds of the steady clock. The alarm hook and the
// playback re-analysis stamp them, the overlay thread and the display timer expire them, all
// through this function, so a mark's age is never taken between two clocks. The wall clock would
// not do: a mark stamped with time() never ages against a steady clock, and a clock step (NTP, a
// change of the date) would keep a mark for hours or drop it at once.
#include <cstdint>

#include "platform/clock.h"

// Seconds of the steady clock whose milliseconds are `horlogeMs`.
inline int32_t SecondesMarques(int64_t horlogeMs)
{
    return static_cast<int32_t>(horlogeMs / 1000);
}

inline int32_t SecondesMarques(zr8::Clock& horloge = zr8::clock())
{
    return SecondesMarques(horloge.nowMs());
}

// A mark fades when more than this many seconds have passed since its time.
inline constexpr int32_t DureeMarque = 5;
