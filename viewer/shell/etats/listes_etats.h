#pragma once
// The state list under the panes, without widgets: the recording rate of every camera as the
// recorder reports it, or the picture rate each pane of the layout actually displays.
#include <cstdint>
#include <string>
#include <vector>

struct EtatsListes {
    bool ModeEtatsAffichage = false; // set: displayed rates; clear: recording rates
    bool ListeEtatsVisible = false;  // the state list is the visible one
};

EtatsListes& ListesEtats();

// "%.20s : rec %d fps" per camera of TableCameras whose rate is above 0, an empty line and
// "TOTAL : %d fps" (Windows-1252).
std::vector<std::string> LignesEtatsEnreg();

// Pictures a second to the nearest unit (halves up) between two times of the steady clock in
// milliseconds; 0 when no time has passed.
uint32_t DebitAffiche(uint32_t images, int64_t debutMs, int64_t maintenantMs);

// For panes 0 .. nombreVoies - 1 with a camera name whose counting began before `maintenantMs`
// (HorlogeComptageMs): the rate, stored in the pane, and "%.20s : %d fps"; then an empty line
// and "TOTAL : %d fps", the sum of the rates listed. A pane's rate is taken over the last five
// seconds or more of its count as the earlier lists saw it (from its counting start while no
// list has seen it yet, or since its camera or counting start changed): a steady camera reads
// steady whatever the bursts of its pictures and however close two lists come.
std::vector<std::string> LignesEtatsAffichage(int nombreVoies, int64_t maintenantMs);

// Counting starts again on panes 0 .. nombreVoies - 1: start = maintenantMs, count and rate 0.
void RedemarreComptages(int nombreVoies, int64_t maintenantMs);

// The clock of the panes' counting start (FicheVoie::DebutComptage): the process's steady clock
// in milliseconds, the decode thread's own, in 64 bits so that it never wraps.
int64_t HorlogeComptageMs();

// Clears the zone crossing count of panes 0 .. nombreVoies - 1.
void EffaceMarquesZones(int nombreVoies);
