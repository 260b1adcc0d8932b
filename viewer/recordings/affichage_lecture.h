#pragma once
// The playback duty of the display timer, every 200 ms: the panes' new-picture flags are taken,
// a reference pane moves the position's second, and the minute advance runs once every named
// pane that plays has finished its minute (a pane whose minute file is missing reports it done
// at once, so it never holds the others).

class ControleMagneto;

// The second of the minute a pane's progress (percent, 0..100) stands for, truncated, 0..59. A
// progress made from a whole second (second x 100 / 60) gives that second back.
int SecondeAvancement(double avancement);

// What the panes' new-picture flags of one tick say, each flag taken and cleared: the first pane
// that plays and showed a new picture, and the last pane that plays without a new picture (or
// while not active), which the forced update after a start or a minute change reads; -1 none.
struct ImagesDuTop {
    int Premiere = -1;
    int Forcee = -1;
};
ImagesDuTop PrendImagesAffichees();

// Both steps with the controls of the main window (nothing more than the flag taking without
// them, nor in live mode). The reference pane is kept from tick to tick: the forced update after
// a start or a minute change lets the next pane with a new picture become it, and a reference
// that no longer plays gives way the same. Panes that play at different paces (an MJPEG pane
// keeps its minute's speed) report different progress: the second shown while playing never goes
// back within its minute, whichever pane gives it.
void EtapesLectureAffichage();
void EtapesLectureAffichage(ControleMagneto& controle, bool modeMagneto);
