#pragma once
// The main window's side of talk-back and of the joystick: the "Parler" item of the pane popup
// wired to its handler, and what the joystick thread asks of the window (label marks,
// single-pane view, recording on demand, zoom steps).
#include "viewer/live/th_joystick.h"

class TLecteurPrincipale;

// Wires "MenuParler" to the talk-back handler on the selected pane.
void BrancheParler(TLecteurPrincipale& form);

// The joystick's actions on this window. Zoom hands its step to the main thread by a queued call.
ActionsJoystick ActionsFenetreJoystick(TLecteurPrincipale& form);

// Marks title-bar label "P<n+1>" of pane `voieMarquee` (bold red on white) and unmarks the others.
void MarqueLabelsJoystick(TLecteurPrincipale& form, int voieMarquee);
