#pragma once
// A live source's clock: units (pictures, sound bytes) fall due at a fixed rate from a start,
// whether or not anyone takes them, as a live camera runs.
#include <cstdint>

#include "platform/clock.h"

class Cadence {
public:
    Cadence(zr8::Clock& horloge, int64_t debutMs, int64_t parSeconde);
    // Units due since the start (the first is due at the start).
    int64_t Position() const;
    // Milliseconds until unit `position` falls due; 0 when it is due.
    int64_t AttenteMs(int64_t position) const;
    zr8::Clock& Horloge() const { return horloge_; }

private:
    zr8::Clock& horloge_;
    int64_t debutMs_;
    int64_t parSeconde_;
};
