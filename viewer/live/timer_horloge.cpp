/*
 * Counts ticks and checks the schedule every 1,250 ms (5 x 250); the functions must be set by
 * then, since calling an empty std::function throws.
 */
#include "viewer/live/timer_horloge.h"

void HorlogeLecteur::Tick()
{
    if (++ticks_ < TicksParVerification)
        return;
    ticks_ = 0;
    if (PlanningApplicable() && !DansPlageHoraire())
        BasculeLogon();
}
