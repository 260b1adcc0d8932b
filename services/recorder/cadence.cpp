/*
 * Turns clock time into a count of due units and back, each result computed afresh from the start
 * time so that rounding never accumulates.
 */
#include "services/recorder/cadence.h"

Cadence::Cadence(zr8::Clock& horloge, int64_t debutMs, int64_t parSeconde)
    : horloge_(horloge), debutMs_(debutMs), parSeconde_(parSeconde > 0 ? parSeconde : 1)
{
}

int64_t Cadence::Position() const
{
    const int64_t ecoule = horloge_.nowMs() - debutMs_;
    // At 30 per second, 33 ms gives 1 unit and 34 ms gives 2, agreeing with the rounding up in
    // AttenteMs.
    return ecoule < 0 ? 0 : ecoule * parSeconde_ / 1000 + 1;
}

int64_t Cadence::AttenteMs(int64_t position) const
{
    // Unit n (from 0) falls due at start + ceil(n * 1000 / rate).
    const int64_t echeance = debutMs_ + (position * 1000 + parSeconde_ - 1) / parSeconde_;
    const int64_t reste = echeance - horloge_.nowMs();
    return reste > 0 ? reste : 0;
}
