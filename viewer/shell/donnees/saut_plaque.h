#pragma once
// The jump from a plate reading to playback: the viewer switches to playback with pane 0 alone,
// the camera named by the plate window in it, from four seconds before the reading (never
// before the start of its minute). Main thread.
#include <string>

#include "viewer/shell/donnees/lectures_plaques.h"

class TLecteurPrincipale;

// Pane 0's camera is kept over the switch and put back; an invalid date ends the jump after the
// switch and the layout change. The camera is the first of the camera table named exactly
// `nomCamera`, else the first of the table.
void SautLecturePlaque(TLecteurPrincipale& form, const MomentLecture& moment, const std::string& nomCamera);
