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

// Pictures a second to the nearest unit, in unsigned 32-bit arithmetic as the clock wraps.
uint32_t DebitAffiche(uint32_t images, uint32_t debutMs, uint32_t maintenantMs);

// For panes 0 .. nombreVoies - 1 with a camera name whose counting began before `maintenantMs`
// (the steady clock cut to 32 bits): the rate, stored in the pane, and "%.20s : %d img/s"; then
// an empty line and "TOTAL : %d fps".
std::vector<std::string> LignesEtatsAffichage(int nombreVoies, uint32_t maintenantMs);

// Counting starts again on panes 0 .. nombreVoies - 1: start = maintenantMs, count and rate 0.
void RedemarreComptages(int nombreVoies, uint32_t maintenantMs);

// The steady clock in milliseconds cut to 32 bits, as the panes' counting start holds it.
uint32_t HorlogeComptageMs();

// Clears the zone crossing count of panes 0 .. nombreVoies - 1.
void EffaceMarquesZones(int nombreVoies);
