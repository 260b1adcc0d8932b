#pragma once
// The playback duty of the display timer, every 200 ms: the panes' new-picture flags are taken,
// a reference pane moves the position's second, and the minute advance runs once every named
// pane that plays has finished its minute (a pane whose minute file is missing reports it done
// at once, so it never holds the others).

class ControleMagneto;

// The reference pane of this tick, -1 none. Takes and clears every pane's new-picture flag;
// `force` (the start flag of the controls) picks the last playing pane that had no new picture
// or is not active, else the first playing pane with a new picture is the reference.
int VoieReferenceLecture(bool force);
// Both steps with the controls of the main window (nothing more than the flag taking without
// them, nor in live mode).
void EtapesLectureAffichage();
void EtapesLectureAffichage(ControleMagneto& controle, bool modeMagneto);
