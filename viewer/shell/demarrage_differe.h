#pragma once
// The main window's deferred start (TimerInit): the joystick option, the data-source windows,
// the log-on (automatic, else the dialog), the first live display, the local checks and the
// keypad companions.
class TLecteurPrincipale;

void DemarrageDiffere(TLecteurPrincipale& form);
