#pragma once
// What the mode switch asks of the panes on screen: the mosaic, the pane restarts, the title
// bars, the logo and the thumbnail. The pane groups and title bars of the main window do not
// exist yet: the operations on them change the pane records and shared state only.
#include <cstdint>

namespace zr8::bus {
class Bus;
}

inline constexpr int NombreMosaiques = 18;

// Selects mosaic `code` 0 to 17 as the current one; another code changes nothing.
void ChoisitMosaique(int code, int a, int b);
// Clears the active flag of the 17 pane records under their pane locks, waits `attenteMs`
// (150 ms), shows the logo on panes 0 to 15 and resets each pane's display; mode 0 also clears
// its plan.
void RelanceVoies(int mode, int64_t attenteMs = 150);
// Resets the display state of pane record `voie` under its lock, and its plan with effacePlan.
void ReinitialiseVoie(int voie, bool effacePlan);
// Puts pane 0 to 15 back on its logo: its picture is no longer shown.
void AfficheLogoVoie(int voie);
// The title bars: their icons and data labels, the camera names, the alarm marks.
void AfficheIconesTitres();
void AfficheTitresVoies();
void EffaceAlarmesTitres();
// Clears the thumbnail flag and broadcasts QuelvoZr8WM_FIN_DE_VIGNETTE on `bus` when given.
void FermeVignette(zr8::bus::Bus* bus);
