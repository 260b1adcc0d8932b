#pragma once
// The handler of the main window's clock TimerHorloge, every 250 ms: every fifth tick it logs
// the user off once their schedule has ended. No Qt: the window's timer calls Tick().
#include <functional>

struct HorlogeLecteur {
    static constexpr int IntervalleMs = 250;
    static constexpr int TicksParVerification = 5;

    // True when a user is logged on, outside open access, and their schedule applies.
    std::function<bool()> PlanningApplicable;
    std::function<bool()> DansPlageHoraire;
    std::function<void()> BasculeLogon; // the log-off

    void Tick();

private:
    int ticks_ = 0;
};
