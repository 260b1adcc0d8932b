#pragma once
// What the main window's display timer reads and clears in the pane records on each tick,
// without widgets: the timed zooms, the plan icons' alarm marks, the thumbnail picture of the
// tree preview pane and the restart asked by a decode thread.
#include <cstdint>
#include <functional>
#include <vector>

struct FichePlan;

// Ends the timed zoom of pane `voie` when `maintenant` (seconds) is DureeZoom or more after its
// start; a zoom drawn by hand never ends. Read and changed in one go under the pane lock.
void FinZoomTemporise(int voie, int64_t maintenant);

// A plan icon whose drawn state must change: its index and whether it shows an alarm.
struct ChangementIcone {
    int Icone = 0;
    bool Alarme = false;
};
// Clears the marks of icons 0..nombre-1 set more than 5 s before `heureMarques` (their own alarm
// time; both on the marks' clock, horloge_marques.h), then notes the drawn state of each icon
// whose mark differs and returns those.
std::vector<ChangementIcone> ChangementsIconesPlan(FichePlan& plan, int nombre, int32_t heureMarques);

// Takes the tree preview's new picture from the pane's hand-off: when one waited and the pane is
// live, its bytes are copied into `image` while it is held, then it is let go, so the decode
// thread may write into its buffer again. True when a picture was taken.
bool PrendImageVignette(std::vector<uint8_t>& image);

// A restart asked by a decode thread: every pane 0..15 drops its stream (VoieActive 0), a wait
// of 500 ms, the waiting picture on the panes that were live, their state back, 1000 ms, and
// their state back once more. False when no pane asked.
bool RelanceDemandee(const std::function<void(int64_t)>& attente,
                     const std::function<void(int)>& imageNonConnectee);
