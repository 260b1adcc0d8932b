#pragma once
// The handler of the main window's clock TimerHorloge, every 250 ms: every fifth tick it logs
// the user off once their schedule has ended. No Qt: the window's timer calls Tick(). Beside it,
// the rules of the clock's plan and fault work.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "viewer/shell/alarmes/alarmes_peripheriques.h"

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

// The state of the first queued event of input `entree` of device `peripherique`, taken out of
// the queue (the later ones move up); none, and the queue unchanged, when there is none.
std::optional<int32_t> ConsommeEtat(std::vector<EtatEntreeSortie>& file, int32_t peripherique, int32_t entree);
// A pulse output started at `debut` (seconds) has lasted more than `duree` seconds.
bool ImpulsionTerminee(uint8_t enCours, int32_t debut, int32_t duree, int64_t maintenant);
// The fault picture of a pane in the program's Skins folder.
const char* ImageDefautVoie(bool cameraEnDefaut, bool dejaAffichee);
