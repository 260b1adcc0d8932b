#pragma once
// A wait of a viewer thread that ends early on its stop bytes: the clock's sleep in steps of at
// most 10 ms, the stop test looked at between steps.
#include <algorithm>
#include <cstdint>

#include "platform/clock.h"

inline constexpr int64_t PasAttenteArretMs = 10;

// Sleeps ms on the clock; false as soon as arret() holds (then the rest is not slept).
template <class Arret> bool AttendSaufArret(zr8::Clock& horloge, int64_t ms, Arret arret)
{
    while (ms > 0) {
        if (arret())
            return false;
        const int64_t pas = std::min(ms, PasAttenteArretMs);
        horloge.sleepMs(pas);
        ms -= pas;
    }
    return !arret();
}
