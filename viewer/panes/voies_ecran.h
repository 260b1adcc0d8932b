#pragma once
// What the mode switch asks of the panes on screen: the mosaic, the pane restarts, the title
// bars, the logo and the thumbnail. The operations on the pane groups reach the main window
// through the mosaic surface (mosaiques.h); without one they change the pane records only.
#include <cstdint>
#include <functional>

namespace zr8::bus {
class Bus;
}

inline constexpr int NombreMosaiques = 18;

// Restarts the panes of the mosaic: the 17 pane records idle, a wait of `attenteMs`, the logo and
// a reset on panes 0 to 15 (which also clears their plan unless `garderPlans`), the layout, then
// each shown pane back on its camera or its plan, and the title texts.
void RelanceVoies(int garderPlans, int64_t attenteMs = 150);
// Resets pane `voie`: the window's part first (its plan controls freed, its title bar), then
// under its lock the display state, overlay counts, fault and recording marks, and its plan with
// effacePlan.
void ReinitialiseVoie(int voie, bool effacePlan);
// The main window's part of the reset, set while the window lives; empty: none.
std::function<void(int voie)>& ReinitialisationFenetre();
// Puts pane 0 to 15 back on its logo: its picture is no longer shown.
void AfficheLogoVoie(int voie);
// Shows the "not connected" picture on a shown pane that has a camera.
void AfficheImageNonConnectee(int voie);
// The title bars: their icons and data labels, the camera names of the shown panes (each
// setting its pane's playback reset), the alarm marks.
void AfficheIconesTitres();
void AfficheTitresVoies();
void EffaceAlarmesTitres();
// Clears the thumbnail flag and broadcasts QuelvoZr8WM_FIN_DE_VIGNETTE on `bus` when given.
void FermeVignette(zr8::bus::Bus* bus);
